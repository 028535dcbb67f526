#include "common/screens/button_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

namespace {
// X sends a repeat of a held key as a release and a press stamped in the same millisecond, or the
// next, and Qt does not always mark them as a repeat. A person who lets go of a key and strikes it
// again takes tens of milliseconds at the very least. A press that follows the key's release by no
// more than this is the window system's repeat.
constexpr quint64 repeatGapMs = 15;

// The time of each key's last release, on the window system's clock. Events the program or a
// test makes itself carry no time (0) and are left out.
QHash<int, quint64>& releases()
{
    static QHash<int, quint64> times;
    return times;
}

bool isUnmarkedRepeat(const QKeyEvent& key)
{
    const quint64 pressed = key.timestamp();
    const auto released = releases().constFind(key.key());
    return pressed && released != releases().cend() && pressed >= *released && pressed - *released <= repeatGapMs;
}

class ReleaseWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The release may reach the grid, a message box or another screen than the press did.
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->timestamp()) releases().insert(key->key(), key->timestamp());
        }
        return false;
    }
};
}

namespace ButtonKeys {
bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

void install()
{
    static QPointer<QObject> watch;
    if (watch || !qApp) return;
    watch = new ReleaseWatch(qApp);
    qApp->installEventFilter(watch);
}

void press(QAbstractButton& button, const QKeyEvent& key)
{
    // Only a press presses: a lost release leaves nothing behind that could swallow the next one.
    if (!key.isAutoRepeat() && !isUnmarkedRepeat(key)) button.click();
}
}
