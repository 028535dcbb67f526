#pragma once
// Small helpers every screen uses: twips, colour texts, plain-text controls, the symbol font,
// pictures from the program folder and the program's fonts.
#include "common/rules/colour_text.h"

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QWidget;
class QLabel;
class QPushButton;

namespace Ui {
// 1440 twips per logical inch.
int twips(int value);
QRect twipsRect(int left, int top, int width, int height);

// A colour text converted to a colour ("&H" + BGR hex, decimal BGR, &H8000xxxx system colours).
QColor colour(const QString& text);
// Sets the background colour of a widget (and lets it paint it).
void setBackground(QWidget* widget, const QColor& colour);
void setForeground(QWidget* widget, const QColor& colour);

// A label that shows its text as plain text, named for the tests.
QLabel* label(QWidget* parent, const QString& objectName, const QString& text = {});
// A button whose caption shows "&" literally.
QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption);
QString buttonCaption(const QString& text);

// "Comic Sans MS" with Comic Neue as the fallback.
QFont comicFont(double pointSize, bool bold = false);
// Symbol-font texts keep their letters in the state; on screen "J" and "L" become faces (a group
// of faces held together by word joiners).
QString symbolText(const QString& letters);

// A picture from the program folder: case-free name, ".wmf" also found as ".png" / ".svg".
// A picture that cannot be loaded gives an empty pixmap.
QPixmap picture(const QString& fileName);

// The mouse pointer over buttons that start something for the child: the pencil "zeiger.png"
// (its tip at the top left is the hot spot), or the system's hand without the picture.
QCursor clickPointer();
}
