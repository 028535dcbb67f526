#pragma once
// Controls of a start screen's design: a coloured raised panel and a plain-text label at a place
// with a font, named for the tests.
#include <QString>

class QColor;
class QFont;
class QFrame;
class QLabel;
class QRect;
class QWidget;

namespace StartDesign {
QFrame* panel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour);
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, const QFont& font);
}
