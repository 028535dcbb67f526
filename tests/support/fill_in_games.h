#pragma once
// The fill-in screens as their openers leave the game state: the start screen's "Nobe 99" and
// "Kimpa 99", and the practice choosers' routes into the three layouts. And the equation a
// fill-in screen shows, read from its widgets in the order the child reads it.
#include "common/rules/game_state.h"
#include "quiz/rules/equation_shapes.h"
#include "tests/support/nopp_game.h"
#include "tests/support/quiz_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <vector>

inline QString fillInScreenName(FillInLayout layout)
{
    switch (layout) {
    case FillInLayout::frmEinsetzen: return QStringLiteral("frmEinsetzen");
    case FillInLayout::frmEinsetzen2: return QStringLiteral("frmEinsetzen2");
    case FillInLayout::frmEinsetzen3: return QStringLiteral("frmEinsetzen3");
    }
    return {};
}

// The launcher's state for "Nobe 99" (or "Kimpa 99"), 180 seconds.
inline void setContestGame(const QString& spielmodus, const QString& vorname = QStringLiteral("Anna"),
                           const QString& familienname = QStringLiteral("Muster"), const QString& klasse = QStringLiteral("2b"))
{
    setPlayer(vorname, familienname, klasse);
    GameState& s = state();
    const bool nobe = spielmodus == QStringLiteral("Nobe99");
    s.Spielmodus = spielmodus;
    s.Rechenart = nobe ? QStringLiteral("Mal") : QStringLiteral("PlusMinus");
    s.Zahlenraum = 100;
    s.PunkteProRechnung = nobe ? 1 : 4;
    s.Spieldauer = 180;
    s.Farbe = s.Farben[nobe ? 6 : 12];
    s.Liste = nobe ? QStringLiteral("nobe") : QStringLiteral("kimpa");
    s.Titel = (nobe ? QStringLiteral("Nobe 99 : ") : QStringLiteral("Kimpa 99 : ")) + vorname + u' ' + familienname +
              QStringLiteral(", ") + klasse;
}

// What a practice chooser leaves before it opens a fill-in screen (one row of the openers' table).
struct PracticeRoute {
    QString spielmodus;
    QString rechenart;
    int einmaleinsreihe = 0;
    int zahlenraum = 0;
    int punkteProRechnung = 2;
    int spieldauer = 180;
    QString farbe;
    QString liste;
    QString titel;  // the names follow, as the chooser writes them
    int uebungsart = 1;
};

inline void setPracticeRoute(const PracticeRoute& r, const QString& vorname = QStringLiteral("Anna"),
                             const QString& familienname = QStringLiteral("Muster"))
{
    setPlayer(vorname, familienname, QStringLiteral("2b"));
    GameState& s = state();
    s.Spielmodus = r.spielmodus;
    s.Rechenart = r.rechenart;
    s.Einmaleinsreihe = static_cast<qint16>(r.einmaleinsreihe);
    s.Zahlenraum = static_cast<qint16>(r.zahlenraum);
    s.PunkteProRechnung = static_cast<qint16>(r.punkteProRechnung);
    s.Spieldauer = static_cast<qint16>(r.spieldauer);
    s.Farbe = r.farbe;
    s.Liste = r.liste;
    s.Titel = r.titel.arg(vorname, familienname);
    s.Uebungsart = static_cast<qint16>(r.uebungsart);
}

// The task line as the child reads it from left to right, the answer box as "[?]":
// "7 - [?] = 4". Controls are ordered by their middle.
inline QString taskLineAsRead(const QuizDriver& quiz)
{
    std::vector<std::pair<int, QString>> parts;
    for (const char* name : {"LblZahl1", "LblRechnung", "LblMal", "LblErgebnis", "LblZahl2"}) {
        auto* l = quiz.control<QLabel>(QString::fromLatin1(name));
        if (l->isVisible() && !l->text().isEmpty()) parts.push_back({l->geometry().center().x(), l->text()});
    }
    QLineEdit* box = quiz.answerBox();
    if (box->isVisible()) parts.push_back({box->geometry().center().x(), QStringLiteral("[?]")});
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList words;
    for (const auto& p : parts) words << p.second;
    return words.join(u' ');
}

// Whether the equation on screen holds with the expected number in the box, and that number is
// a whole number of at least 1.
inline bool taskHolds(const QuizDriver& quiz)
{
    const QString read = taskLineAsRead(quiz);
    const QString expected = quiz.expected();
    QStringList w = QString(read).replace(QStringLiteral("[?]"), expected).split(u' ');
    if (w.size() != 5 || expected.toLongLong() < 1) return false;
    // a op b = c or c = a op b
    if (w[1] == QStringLiteral("=")) w = QStringList{w[2], w[3], w[4], w[1], w[0]};
    const long long a = w[0].toLongLong(), b = w[2].toLongLong(), c = w[4].toLongLong();
    if (w[1] == QStringLiteral("+")) return a + b == c;
    if (w[1] == QStringLiteral("-")) return a - b == c;
    if (w[1] == QStringLiteral(".")) return a * b == c;
    if (w[1] == QStringLiteral(":")) return b != 0 && a % b == 0 && a / b == c;
    return false;
}
