#pragma once
// The signed-number screens by name, the state the start screen's "Solt 99" leaves for
// frmRechnenMinus, and the rows of the way back, which the rules and the screens tests share.
#include "quiz/rules/signed_tasks.h"
#include "tests/support/nopp_game.h"

#include <QtTest>

Q_DECLARE_METATYPE(SignedLayout)

inline QString signedScreenName(SignedLayout layout)
{
    switch (layout) {
    case SignedLayout::frmRechnenMinus: return QStringLiteral("frmRechnenMinus");
    case SignedLayout::frmRechnenMinus1: return QStringLiteral("frmRechnenMinus1");
    case SignedLayout::frmRechnenMinus2: return QStringLiteral("frmRechnenMinus2");
    case SignedLayout::frmRechnenMinus3: return QStringLiteral("frmRechnenMinus3");
    }
    return {};
}

inline constexpr SignedLayout allSignedLayouts[] = {SignedLayout::frmRechnenMinus, SignedLayout::frmRechnenMinus1,
                                                    SignedLayout::frmRechnenMinus2, SignedLayout::frmRechnenMinus3};

// The launcher's state for "Solt 99": the small times table from -100 to 100, 180 seconds.
inline void setSoltGame(const QString& vorname = QStringLiteral("Anna"), const QString& familienname = QStringLiteral("Muster"),
                        const QString& klasse = QStringLiteral("2b"))
{
    setPlayer(vorname, familienname, klasse);
    GameState& s = state();
    s.Spielmodus = QStringLiteral("Solt99");
    s.Rechenart = QStringLiteral("Mal");
    s.Zahlenraum = 100;
    s.PunkteProRechnung = 2;
    s.Spieldauer = 180;
    s.Farbe = s.Farben[9];
    s.Liste = QStringLiteral("solt");
    s.Titel = QStringLiteral("Solt 99: ") + vorname + u' ' + familienname + u' ' + klasse;
}

// The way back from a game opened with Uebungsart 2: the practice kind it leaves.
inline void addWayBackRows()
{
    QTest::addColumn<SignedLayout>("layout");
    QTest::addColumn<int>("uebungsart");
    QTest::newRow("frmRechnenMinus keeps the practice kind") << SignedLayout::frmRechnenMinus << 2;
    QTest::newRow("frmRechnenMinus1") << SignedLayout::frmRechnenMinus1 << 0;
    QTest::newRow("frmRechnenMinus2") << SignedLayout::frmRechnenMinus2 << 0;
    QTest::newRow("frmRechnenMinus3") << SignedLayout::frmRechnenMinus3 << 0;
}
