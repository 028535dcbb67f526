#pragma once
// The number-range chooser's signed ranges as the state they leave (the practice routes of
// fill_in_games.h), and whether the equation a signed screen shows holds with the expected
// number in the box.
#include "tests/support/fill_in_games.h"
#include "tests/support/signed_games.h"

// The number-range chooser's signed range -N to N for a layout (Uebungsart 0 to 3).
inline PracticeRoute signedRoute(SignedLayout layout, const QString& rechenart, int n, int spieldauer = 180)
{
    const bool big = n > 90;
    return PracticeRoute{QStringLiteral("Üben"), rechenart, 0, n, n == 200 ? 3 : 2, spieldauer,
                         big ? QStringLiteral("&H8080FF") : QStringLiteral("&HC0FFC0"),
                         big ? QStringLiteral("fortgeschrittene") : QStringLiteral("anfänger"),
                         QStringLiteral("-%1 bis %1, ").arg(n) + rechenart + QStringLiteral(", %1 %2"), int(layout)};
}

// A number of the task line as shown: "(-7)" is -7.
inline long long shownNumber(QString text, bool* ok)
{
    if (text.startsWith(u'(') && text.endsWith(u')')) text = text.mid(1, text.size() - 2);
    return text.toLongLong(ok);
}

// Whether the equation on screen holds with the expected number in the box; negatives stand in
// brackets, the expected number never does.
inline bool signedTaskHolds(const QuizDriver& quiz)
{
    const QString expected = quiz.expected();
    if (expected.contains(u'(')) return false;
    QStringList w = taskLineAsRead(quiz).replace(QStringLiteral("[?]"), expected).split(u' ');
    if (w.size() != 5) return false;
    if (w[1] == QStringLiteral("=")) w = QStringList{w[2], w[3], w[4], w[1], w[0]};  // c = a op b
    bool okA = false, okB = false, okC = false;
    const long long a = shownNumber(w[0], &okA), b = shownNumber(w[2], &okB), c = shownNumber(w[4], &okC);
    if (!okA || !okB || !okC || w[3] != QStringLiteral("=")) return false;
    if (w[1] == QStringLiteral("+")) return a + b == c;
    if (w[1] == QStringLiteral("-")) return a - b == c;
    if (w[1] == QStringLiteral(".")) return a * b == c;
    if (w[1] == QStringLiteral(":")) return b != 0 && a % b == 0 && a / b == c;
    return false;
}
