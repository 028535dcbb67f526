/*
 * The style draws the button with no text, then the caption is painted on top with word wrap,
 * clear of the stored inset.
 */
#include "common/screens/wrapping_button.h"

#include "common/screens/ui.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingButton::WrappingButton(QWidget* parent, const QString& objectName, const QString& caption)
    : QPushButton(Ui::buttonCaption(caption), parent)
{
    setObjectName(objectName);
    setAutoDefault(false);
}

void WrappingButton::setCaptionInset(int pixels)
{
    inset_ = pixels;
    update();
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Otherwise the style would draw its own unwrapped caption beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Only the left edge moves, so centring shifts right: width 100 with inset 20 leaves 26 to 94.
    painter.drawText(rect().adjusted(6 + inset_, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}
