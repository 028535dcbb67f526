/*
 * Qt's table view and label with optional callbacks, and a label that fits a picture to its box.
 * Input goes to the Qt base class first, then to the callback if one is set. A new picture and a
 * resize share one scaling step.
 */
#include "results/screens/list_widgets.h"

#include "common/screens/ui.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

ResultGrid::ResultGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
}

void ResultGrid::keyPressEvent(QKeyEvent* event)
{
    QTableView::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Runs even when the row could not move, such as Up on the first row.
        if (onArrowKey) onArrowKey();
        break;
    default: break;
    }
}

ClickLabel::ClickLabel(QWidget* parent, const QString& objectName) : QLabel(parent)
{
    setObjectName(objectName);
    // Otherwise QLabel guesses the format and could render text containing tags as markup.
    setTextFormat(Qt::PlainText);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && onClick) onClick();
}

PictureBox::PictureBox(QWidget* parent, const QString& objectName) : QLabel(parent)
{
    setObjectName(objectName);
    setAlignment(Qt::AlignCenter);
}

void PictureBox::load(const QString& fileName)
{
    if (fileName == fileName_) return;  // shown already (a list loads its pictures with every click)
    // Kept even when loading fails, so repeating the same name does not try again.
    fileName_ = fileName;
    picture_ = Ui::picture(fileName);
    place();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    place();
}

void PictureBox::place()
{
    if (picture_.isNull()) {
        clear();
        return;
    }
    // Scaled from the unscaled picture, so repeated resizing loses no detail; 400x200 in a 100x100
    // box becomes 100x50.
    setPixmap(picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
