#include "common/screens/button_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace ButtonKeys {
bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

void press(QAbstractButton& button, const QKeyEvent& key)
{
    if (!key.isAutoRepeat()) button.click();
}
}
