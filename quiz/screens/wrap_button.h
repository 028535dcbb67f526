#pragma once
// A push button whose caption wraps onto several lines, as the long captions of the quiz screens
// need ("Ich möchte das Ergebnis eintragen!"). text() stays the caption.
#include <QPushButton>

class WrapButton : public QPushButton {
public:
    // The caption is shown literally ("&" is no mnemonic).
    WrapButton(QWidget* parent, const QString& objectName, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};
