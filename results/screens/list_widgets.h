#pragma once
// Small widgets of the list screens: the results grid with its arrow-key hook, a plain-text label
// that reacts to a click, and a picture box.
#include <QLabel>
#include <QTableView>
#include <functional>

// The results grid DBGrid1: whole rows, read only; arrow keys move the current row and then
// run onArrowKey (the grid's key handler reads the row it moved to).
class ResultGrid : public QTableView {
public:
    explicit ResultGrid(QWidget* parent);
    std::function<void()> onArrowKey;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A plain-text label with a click handler.
class ClickLabel : public QLabel {
public:
    ClickLabel(QWidget* parent, const QString& objectName);
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A picture box: shows a picture from the program folder scaled into its box, keeping its
// shape; a picture that cannot be loaded leaves the box empty. fileName() tells what was asked.
class PictureBox : public QLabel {
public:
    PictureBox(QWidget* parent, const QString& objectName);
    void load(const QString& fileName);
    QString fileName() const { return fileName_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    QString fileName_;
    QPixmap picture_;
};
