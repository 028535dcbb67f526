/*
 * Lets the style draw the button without text and then paints the caption over it with word wrap,
 * so the button keeps its native look.
 */
#include "quiz/screens/wrap_button.h"

#include "common/screens/ui.h"

#include <QPainter>
#include <QStyleOptionButton>

WrapButton::WrapButton(QWidget* parent, const QString& objectName, const QString& caption)
    : QPushButton(Ui::buttonCaption(caption), parent)
{
    setObjectName(objectName);
    setAutoDefault(false);
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Left in place, the text would also be drawn by the style, on one line beneath the wrapped
    // caption.
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
    QString shown = caption;
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap, shown);
}
