/*
 * Creates the start screen's panels and labels in one call each, with object name, place and look
 * set, so the areas need not repeat these steps.
 */
#include "start_screen/screens/design_controls.h"

#include "common/screens/ui.h"

#include <QFrame>
#include <QLabel>

namespace StartDesign {
QFrame* panel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
{
    // The parent widget owns the panel and deletes it; callers keep a plain pointer.
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(2);
    f->setGeometry(geometry);
    Ui::setBackground(f, colour);
    return f;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, const QFont& font)
{
    QLabel* l = Ui::label(parent, name, text);
    l->setGeometry(geometry);
    l->setFont(font);
    return l;
}
}
