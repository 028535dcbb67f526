#pragma once
// A result table as a school's file holds it after many years, for the benchmarks: rows of about
// 2,000 players (30 first names, 70 family names, umlauts and a quote among them) in 18 classes
// over 28 school years, points from -20 to 299; the last `todayRows` rows are of today.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "results/store/prefix_match.h"
#include "results/store/result_database.h"
#include "results/store/result_row.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>

namespace SchoolFile {
inline const QStringList firstNames{"Anna", "Ben", "Cara", "David", "Emil", "Frieda", "Görkem", "Hanna", "Ilse", "Jürgen", "Klara",
                                    "Lukas", "Marie", "Nils", "Özlem", "Paul", "Quirin", "Rosa", "Sören", "Tim", "Ümit", "Vera",
                                    "Willi", "Xaver", "Yasemin", "Zoë", "Ännchen", "Lea", "Leon", "Mia"};
inline const QStringList familyNames{"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
                                     "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann",
                                     "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt",
                                     "Werner", "Krause", "Meier", "Lehmann", "Groß", "Öztürk", "Yılmaz", "Köhler", "Maier",
                                     "Jung", "Hahn", "Keller", "Vogel", "Frank", "Berger", "Kaiser", "Fuchs", "Peters", "Lang",
                                     "Scholz", "Möller", "Weiß", "Jäger", "Roth", "Beck", "Lorenz", "Baumann", "Franke",
                                     "Albrecht", "Ludwig", "Winter", "Simon", "Kraus", "Böhm", "Vogt", "Schuster", "Martin",
                                     "Stein", "Jansen", "Otto", "Sommer", "Groß", "Engel", "Horn", "O'Brien"};

// Fills `table` of the file at `path` (made by the program, so with its keys and indexes) in one
// transaction.
inline void fill(const QString& path, const QString& table, int rows, quint32 seed, int todayRows = 0)
{
    QRandomGenerator rnd(seed);
    const QString name = QStringLiteral("fill");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        // Room for every index's pages while the rows go in: a million rows would otherwise spill
        // the small default cache to the file again and again.
        q.exec(QStringLiteral("PRAGMA cache_size = -400000"));
        q.exec(QStringLiteral("BEGIN"));
        q.prepare(QStringLiteral("INSERT INTO \"%1\" (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                      .arg(table));
        const QDateTime start(QDate(1998, 8, 1), QTime(8, 0));
        const QDateTime todayStart(QDate::currentDate(), QTime(7, 0));
        for (int i = 0; i < rows; ++i) {
            const QString v = firstNames[rnd.bounded(firstNames.size())];
            const QString n = familyNames[rnd.bounded(familyNames.size())];
            const QString k = QStringLiteral("%1%2").arg(5 + rnd.bounded(6)).arg(QChar(u'a' + rnd.bounded(3)));
            const int ofToday = i - (rows - todayRows);
            const QDateTime when = ofToday >= 0 ? todayStart.addSecs(ofToday) : start.addSecs(qint64(i) * (28LL * 365 * 86400 / rows));
            q.addBindValue(v);
            q.addBindValue(n);
            q.addBindValue(k);
            q.addBindValue(int(rnd.bounded(320)) - 20);
            q.addBindValue(datumText(when));
            q.addBindValue(PrefixMatch::key(v));
            q.addBindValue(PrefixMatch::key(n));
            q.addBindValue(PrefixMatch::key(k));
            q.exec();
        }
        q.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// A new, empty result file of Morla99 in `folder`, which becomes the working folder; its path,
// or an empty text (the reason on standard error).
inline QString create(const QString& folder)
{
    Paths::setWorkingFolder(folder);
    setEdition(morlaEdition());
    state().Datenbankpfad.clear();
    const QString path = ResultDatabase::filePath();
    QFile::remove(path);
    ResultDatabase db;
    if (const DbStatus s = db.open(); !s) {
        std::fprintf(stderr, "%s\n", qPrintable(s.message));
        return {};
    }
    return path;
}
}
