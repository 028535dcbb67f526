#pragma once
// The evaluation screen's lists on a real SQLite file: one mode table with rows that sit on the
// thresholds' edges (29/30, 59/60, 119/120, 269/270), a negative score, first names that begin
// alike or differ only in case (Anna, Annabell, anna), umlauts, a quote, a 1999 date, and rows of
// today and of an earlier day. Helpers open the screen in view mode for a player and read what
// the grid shows.
#include "common/rules/game_state.h"
#include "common/screens/screen_registry.h"
#include "results/store/result_database.h"
#include "results/store/result_grid_model.h"
#include "results/screens/auswert.h"
#include "tests/result_db_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace ListsFixture {
inline const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0, 0));  // day key "17.12.26"
inline const QString kTable = QStringLiteral("nopp");

struct Row {
    const char* vorname;
    const char* name;
    const char* klasse;
    int punkte;
    QDateTime when;
};

inline QDateTime earlier(int minute) { return QDateTime(QDate(2026, 12, 10), QTime(8, minute, 0)); }
inline QDateTime today(int hour, int minute) { return QDateTime(QDate(2026, 12, 17), QTime(hour, minute, 0)); }

// In this order (IDs 1 to 13).
inline const QList<Row>& standardRows()
{
    static const QList<Row> rows{
        {"Anna", "Berg", "5a", 29, earlier(1)},
        {"Anna", "Berg", "5a", 30, earlier(2)},
        {"Annabell", "Berg", "5b", 59, earlier(3)},
        {"anna", "berg", "5a", 60, earlier(4)},
        {"Anna", "Berg", "5a", -5, earlier(5)},
        {"Ben", "O'Brien", "6c", 119, earlier(6)},
        {"Jürgen", "Müller", "5a", 270, earlier(7)},
        {"Anna", "Berg", "5a", 120, today(9, 0)},
        {"Anna", "Berg", "5a", 269, today(9, 10)},
        {"Annabell", "Berg", "5b", 90, today(9, 20)},
        {"Zoë", "Öz", "5a", 149, today(9, 30)},
        {"Ben", "O'Brien", "6c", 240, today(9, 40)},
        {"Jürgen", "Müller", "6b", 0, QDateTime(QDate(1999, 12, 11), QTime(14, 3, 22))},
    };
    return rows;
}

inline void store(const QString& table, const QString& vorname, const QString& name, const QString& klasse, int punkte,
                  const QDateTime& when)
{
    QVERIFY(resultDatabase().append(table, resultEntry(vorname, name, klasse, punkte, when)));
}

inline void storeStandardRows()
{
    for (const Row& r : standardRows())
        store(kTable, QString::fromUtf8(r.vorname), QString::fromUtf8(r.name), QString::fromUtf8(r.klasse), r.punkte, r.when);
}

// The shared state of a list opener (Punkte 0: view mode) for the player "Vorname|Name|Klasse".
inline void asPlayer(const QString& player)
{
    const QStringList p = player.split(u'|');
    GameState& s = state();
    s.Vorname = p.value(0);
    s.Familienname = p.value(1);
    s.Klasse = p.value(2);
    s.Punkte = 0;
    s.Liste = kTable;
    s.Farbe = QStringLiteral("&H80FFFF");
    s.Titel = QStringLiteral("Auswertung");
    s.SoundBefehl = QStringLiteral("play");
    s.Farben[4] = QStringLiteral("49152");
    s.Farben[11] = QStringLiteral("16761087");
    s.Farben[21] = QStringLiteral("&HC0C0C0");
}

inline Auswert* openFor(const QString& player)
{
    asPlayer(player);
    auto* a = dynamic_cast<Auswert*>(ScreenRegistry::show(QStringLiteral("Auswert")));
    if (a && !QTest::qWaitForWindowExposed(a)) return nullptr;
    return a;
}

// Runs a button (found by its objectName) or a menu entry (QAction by objectName).
inline bool trigger(Auswert* a, const QString& objectName)
{
    if (auto* b = a->findChild<QPushButton*>(objectName)) {
        if (!b->isVisible()) return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    if (QAction* e = a->entry(objectName)) {
        e->trigger();
        return true;
    }
    return false;
}

inline QString cell(Auswert* a, int row, ResultColumn column)
{
    const ListRow* r = a->view->model->row(row);
    return r ? ResultGridModel::cellText(*r, column) : QString();
}

// What the grid shows, one word per row: "Vorname:Punkte", the class, or the first name in lower case.
enum class Shown { NamePunkte, Klasse, LowerName };
inline QString gridRows(Auswert* a, Shown what)
{
    QStringList out;
    for (int i = 0; i < a->view->model->rowCount(); ++i) {
        switch (what) {
        case Shown::NamePunkte: out << cell(a, i, ResultColumn::Vorname) + u':' + cell(a, i, ResultColumn::Punkte); break;
        case Shown::Klasse: out << cell(a, i, ResultColumn::Klasse); break;
        case Shown::LowerName: out << cell(a, i, ResultColumn::Vorname).toLower(); break;
        }
    }
    return out.join(u' ');
}

// The screen's own background colour.
inline QColor background(QWidget* w) { return w->palette().color(w->backgroundRole()); }
}
