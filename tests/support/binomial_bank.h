#pragma once
// Question banks for the binomial quiz's tests: small fixture banks written as SQLite files, and
// the bank the build puts beside the programs.
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "tests/support/nopp_game.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <vector>

struct BankRow {
    int nummer;
    QString frage;
    QStringList antworten;  // four
    QVariant antwort;       // a null QVariant writes NULL
};

inline const QString kBankTable = QStringLiteral(
    "CREATE TABLE binomische (Nummer INTEGER PRIMARY KEY, Frage TEXT, Antwort1 TEXT, Antwort2 TEXT, Antwort3 TEXT, "
    "Antwort4 TEXT, Antwort TEXT)");

// Writes a bank file: `create` makes the table(s), then the rows go into `binomische`.
inline bool writeBank(const QString& path, const std::vector<BankRow>& rows, const QString& create = kBankTable)
{
    bool ok = true;
    const QString name = QStringLiteral("fixture-bank");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec(create);
        for (const BankRow& r : rows) {
            q.prepare(QStringLiteral("INSERT INTO binomische VALUES (?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(r.nummer);
            q.addBindValue(r.frage);
            for (const QString& a : r.antworten) q.addBindValue(a);
            q.addBindValue(r.antwort.isNull() ? QVariant(QMetaType(QMetaType::QString)) : r.antwort);
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Four questions, one of each kind, the right answer at a different place in each.
inline std::vector<BankRow> fixtureRows()
{
    return {
        {1, QStringLiteral("(x+1)² = ?"), {"x²+2x+1", "x²+1", "x²+x+1", "2x+2"}, QStringLiteral("x²+2x+1")},
        {2, QStringLiteral("(a-2)² = ?"), {"a²-4", "a²-4a+4", "a²+4", "a²-2a+4"}, QStringLiteral("a²-4a+4")},
        {3, QStringLiteral("(y+3)(y-3) = ?"), {"y²+9", "y²-6y+9", "y²-9", "y²-3"}, QStringLiteral("y²-9")},
        {4, QStringLiteral("11² = (10+1)² = ?"), {"101", "111", "122", "121"}, QStringLiteral("121")},
    };
}

inline QString programBankPath() { return QDir(Paths::programFolder()).filePath(QStringLiteral("bino.mdb")); }

// The bank the build makes beside the programs.
inline QString shippedBankPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/programs/bino.mdb");
}

// The state the start screen's launcher leaves for "Wendo99" or "Welo99" after a game of Nopp.
inline void setBinomialGame(const QString& spielmodus, const QString& vorname = QStringLiteral("Anna"))
{
    setNoppGame(vorname, QStringLiteral("Muster"), QStringLiteral("8a"));
    GameState& s = state();
    s.Spielmodus = spielmodus;
    s.Spieldauer = 180;
    s.PunkteProRechnung = 2;
}
