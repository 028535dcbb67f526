#pragma once
// A push button whose caption wraps onto several lines when it is wider than the button, as the
// old toolkit's buttons did. The caption stays the button's text ("&" shown literally).
#include <QPushButton>

class WrappingButton : public QPushButton {
public:
    WrappingButton(QWidget* parent, const QString& objectName, const QString& caption);

    // The caption keeps clear of the left `pixels` of the button (a part that another control covers).
    void setCaptionInset(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int inset_ = 0;
};
