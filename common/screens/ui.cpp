/*
 * Builds and colours widgets from sizes in twips, colour texts and picture file names. The helpers
 * keep no state of their own. Colour changes start from the widget's present palette, so its other
 * roles stay as they are.
 */
#include "common/screens/ui.h"

#include "common/rules/paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>

namespace Ui {
// 1440 twips make 96 pixels, so 15 twips are one pixel. Multiplying first keeps the precision, and
// the division cuts toward zero: 1000 gives 66, -100 gives -6.
int twips(int value) { return value * 96 / 1440; }

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is cut by itself: left 100 and width 100 end at 6 + 6 = 12, while an edge at 200
    // converts to 13.
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

QColor colour(const QString& text)
{
    const ColourValue c = parseColourText(text);
    const QPalette pal = QApplication::palette();
    switch (c.kind) {
    case ColourValue::Rgb:
        return QColor(c.red, c.green, c.blue);
    case ColourValue::System:
        switch (c.systemIndex) {
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x08: return pal.color(QPalette::WindowText);
        case 0x05: return pal.color(QPalette::Base);
        default: return pal.color(QPalette::Window);
        }
    case ColourValue::WindowDefault:
        break;
    }
    return pal.color(QPalette::Window);
}

void setBackground(QWidget* widget, const QColor& c)
{
    QPalette pal = widget->palette();
    // Buttons take their face from Button and plain widgets from Window, so both are set. Without
    // the auto-fill below a plain child widget would not paint the colour.
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Button, c);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, const QColor& c)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::ButtonText, c);
    widget->setPalette(pal);
}

QLabel* label(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    return l;
}

QString buttonCaption(const QString& text)
{
    QString t = text;
    // Qt reads a single & as a shortcut mark: "A&B" would lose the sign and underline the B, while
    // "A&&B" shows as A&B.
    t.replace(u'&', QStringLiteral("&&"));
    return t;
}

QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(buttonCaption(caption), parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

QFont comicFont(double pointSize, bool bold)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

QString symbolText(const QString& letters)
{
    // Faces are ideographs to the line breaker, which would split a group of them anywhere: a
    // word joiner between two faces lets a row of faces wrap only at its blanks.
    QString s;
    // "JJ L" becomes two smiling faces with a joiner between them, a blank, then the sad face
    // without a joiner, as the character before it is no face.
    for (QChar c : letters) {
        const QChar face = c == u'J' ? QChar(0x263A) : c == u'L' ? QChar(0x2639) : c;
        if (face != c && !s.isEmpty() && (s.back() == QChar(0x263A) || s.back() == QChar(0x2639))) s += QChar(0x2060);
        s += face;
    }
    return s;
}

QPixmap picture(const QString& fileName)
{
    QStringList names{fileName};
    const QFileInfo info(fileName);
    if (info.suffix().compare(QStringLiteral("wmf"), Qt::CaseInsensitive) == 0) {
        // The base name drops the folder but keeps inner dots: "x/a.b.wmf" also looks for
        // "a.b.png" and "a.b.svg".
        const QString base = info.completeBaseName();
        names << base + QStringLiteral(".png") << base + QStringLiteral(".svg");
    }
    const QString path = Paths::findProgramFileAny(names);
    if (path.isEmpty()) return {};
    // A file that fails to load leaves the pixmap null, the same result as a file not found, so
    // callers need only one test, as in clickPointer.
    QPixmap p;
    p.load(path);
    return p;
}

QCursor clickPointer()
{
    const QPixmap pencil = picture(QStringLiteral("zeiger.png"));
    return pencil.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(pencil, 1, 1);
}
}
