#pragma once
// Work a person waits for, told to whoever shows it: the screens show the wait cursor at once and,
// while the work goes on, a German progress window with a bar (common/screens/busy_window.h).
// The rules only say what they do; without screens (tests of the rules, tools) nothing is shown.
//
//     BusyScope busy(QStringLiteral("Die Ergebnisliste wird vorbereitet …"));
//     for (int i = 0; i < n; ++i) { ...; busy.progress(i + 1, n); }
//
// Scopes nest: the outermost one's window stays, an inner one changes its text while it lasts.
#include <QString>

class BusyNotice {
public:
    virtual ~BusyNotice() = default;
    // Work begins (or an inner step of it, with its own text).
    virtual void begin(const QString& text) = 0;
    // How far it is: `done` of `total` steps (total 0: not known); also a sign of life that lets
    // the window repaint.
    virtual void progress(qint64 done, qint64 total) = 0;
    // The work (or the inner step begun last) is over.
    virtual void end() = 0;
};

// The one that shows what the program waits for; the screens set theirs at start, nullptr: none.
void setBusyNotice(BusyNotice* notice);

// Begins on construction and ends on destruction, so an early return ends the notice as well.
class BusyScope {
public:
    explicit BusyScope(const QString& text);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    void progress(qint64 done, qint64 total = 0) const;

private:
    BusyNotice* notice_;
};
