#pragma once
// Tibo99's evaluation screen and green list in a test: the edition with its own screens (the start
// screen a stand-in), a finished game in the shared state, and rows stored in "vsalle.mdb".
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "programs/editions/screens/screen_tables.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"
#include "results/screens/frm_alle.h"
#include "tests/result_db_fixture.h"

#include <QtTest>

namespace TiboResults {
inline const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0, 0));
inline const QDateTime kStart(QDate(2026, 12, 17), QTime(9, 58, 0));
inline const QColor kLightGreen(0x80, 0xFF, 0x80);
inline const QColor kOrange(0xFF, 0x80, 0x00);

class StartStub : public Screen {
public:
    StartStub() : Screen(QStringLiteral("Begrüßung")) {}
};

// Tibo99 with its own screens, inside a test world.
inline void useTiboResults()
{
    setEdition(tiboEdition());
    QVERIFY(ScreenRegistry::useTable(tiboScreens()));
    ScreenRegistry::standIn(QStringLiteral("Begrüßung"), [] { return static_cast<Screen*>(new StartStub); });
}

// Tim Kolb of the 2a has just finished a game of the mode whose table is `liste`.
inline void playedGame(int punkte, const QString& liste = QStringLiteral("vstibo"), int zahlenraum = 10)
{
    GameState& s = state();
    s.Vorname = QStringLiteral("Tim");
    s.Familienname = QStringLiteral("Kolb");
    s.Klasse = QStringLiteral("2a");
    s.Punkte = qint16(punkte);
    s.Startzeit = kStart;
    s.Liste = liste;
    s.Zahlenraum = qint16(zahlenraum);
    s.Farbe = QStringLiteral("&H80FFFF");
    s.Farben[3] = QStringLiteral("8454016");
    s.Titel = QStringLiteral("Auswertung: Plus bis 10:  Tim");
    s.SoundBefehl = QStringLiteral("play");
    s.MitNamen = 0;
}

inline void store(const QString& table, const QString& vorname, int punkte, const QDateTime& when,
                  const QString& name = QStringLiteral("Kolb"), const QString& klasse = QStringLiteral("2a"))
{
    QVERIFY(resultDatabase().append(table, resultEntry(vorname, name, klasse, punkte, when)));
}

inline int rowsIn(const QString& table) { return resultDatabase().countPlayerRows(table, {}, {}).value; }

inline Auswert* evaluation() { return ScreenRegistry::findAs<Auswert>(QStringLiteral("Auswert")); }
inline frmAlle* greenList() { return ScreenRegistry::findAs<frmAlle>(QStringLiteral("frmAlle")); }

inline QColor background(QWidget* w) { return w->palette().color(w->backgroundRole()); }
}
