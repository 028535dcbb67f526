// What storing a game costs for a player with 10 rows and for one with 100,000, in a file of
// 100,000 further rows: the whole append (share lock, transaction, commit) and the INSERT with its
// triggers alone; and, for information, the teacher's deletion of a row in the middle of the
// player's rows and of the player's latest row (which makes the groups look up their last row).
//
//   bench_storing_cost [folder]     (default: a temporary folder under /tmp)
//
// Goal: the append and the INSERT cost the same for both players (ratio about 1).
#include "bench/school_file.h"
#include "bench/timing.h"
#include "tests/result_db_fixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int runs = 200;

// `rows` rows of one player in one class, scores and dates spread, with their keys.
void fillPlayer(const QString& path, const QString& vorname, const QString& name, int rows)
{
    withFile(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA cache_size = -400000"));
        q.exec(QStringLiteral("BEGIN"));
        q.prepare(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                 "VALUES (?, ?, '5a', ?, ?, ?, ?, '5a')"));
        const QDateTime start(QDate(2003, 8, 1), QTime(8, 0));
        for (int i = 0; i < rows; ++i) {
            for (const QVariant& v : {QVariant(vorname), QVariant(name), QVariant(i * 37 % 300), QVariant(datumText(start.addSecs(i * 600LL))),
                                      QVariant(PrefixMatch::key(vorname)), QVariant(PrefixMatch::key(name))})
                q.addBindValue(v);
            q.exec();
        }
        q.exec(QStringLiteral("COMMIT"));
    });
}

double median(const std::function<void()>& call, int n = runs)
{
    const QList<double> ms = sortedTimesMs(call, n);
    return ms[n / 2];
}

// The INSERT with its triggers alone, on a connection of its own, each undone again.
double insertAlone(const QString& path, const QString& vorname, const QString& name)
{
    QList<double> times;
    withFile(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA cache_size = -32000"));
        q.prepare(QStringLiteral("INSERT INTO nopp (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                 "VALUES (?, ?, '5a', 150, '17.12.26 10:00:00', ?, ?, '5a')"));
        for (int i = 0; i < runs; ++i) {
            db.transaction();
            for (const QString& v : {vorname, name, PrefixMatch::key(vorname), PrefixMatch::key(name)}) q.addBindValue(v);
            QElapsedTimer t;
            t.start();
            q.exec();
            times << t.nsecsElapsed() / 1e6;
            db.rollback();
        }
    });
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}

qint64 idOf(const QString& path, const QString& vorname, const char* which)
{
    return scalar(path, QStringLiteral("SELECT %1(ID) FROM nopp WHERE Vorname = '%2'").arg(QLatin1String(which), vorname)).toLongLong();
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const QString path = SchoolFile::create(folder);
    if (path.isEmpty()) return 1;
    SchoolFile::fill(path, QStringLiteral("nopp"), 100'000, 3);
    const QString few = QStringLiteral("Wenig"), many = QStringLiteral("Viel"), name = QStringLiteral("Spieler");
    fillPlayer(path, few, name, 10);
    fillPlayer(path, many, name, 100'000);
    std::printf("file: 100,000 rows of 2,000 players, %s %s with 10 rows, %s %s with 100,000 rows\n\n", qPrintable(few),
                qPrintable(name), qPrintable(many), qPrintable(name));

    ResultDatabase db;
    auto entry = [&](const QString& vorname) {
        return ResultEntry{vorname, name, QStringLiteral("5a"), 150, QDateTime(QDate(2026, 12, 17), QTime(10, 0))};
    };
    const double appendFew = median([&] { db.append(QStringLiteral("nopp"), entry(few)); });
    const double appendMany = median([&] { db.append(QStringLiteral("nopp"), entry(many)); });
    const double aloneFew = insertAlone(path, few, name), aloneMany = insertAlone(path, many, name);
    const double appendRatio = appendMany / appendFew, aloneRatio = aloneMany / aloneFew;
    std::printf("%-44s 10 rows: %7.3f ms | 100,000 rows: %7.3f ms | ratio %.2f\n", "storing a game (append, median)", appendFew, appendMany,
                appendRatio);
    std::printf("%-44s 10 rows: %7.3f ms | 100,000 rows: %7.3f ms | ratio %.2f\n", "the INSERT with its triggers alone (median)", aloneFew,
                aloneMany, aloneRatio);

    // The teacher's deletions, for information: a row in the middle of the player's rows, then the latest.
    auto deleteTimes = [&](const char* which) {
        QList<double> ms;
        for (const QString& vorname : {few, many}) {
            const qint64 id = which == QByteArray("MIN") ? idOf(path, vorname, "MIN") + 1 : idOf(path, vorname, "MAX");
            QElapsedTimer t;
            t.start();
            db.deleteRow(QStringLiteral("nopp"), id);
            ms << t.nsecsElapsed() / 1e6;
        }
        return ms;
    };
    const QList<double> middle = deleteTimes("MIN"), latest = deleteTimes("MAX");
    std::printf("%-44s 10 rows: %7.3f ms | 100,000 rows: %7.3f ms\n", "deleting a row in the middle (one run)", middle[0], middle[1]);
    std::printf("%-44s 10 rows: %7.3f ms | 100,000 rows: %7.3f ms\n", "deleting the player's latest row (one run)", latest[0], latest[1]);
    const bool good = appendRatio < 1.3 && aloneRatio < 1.3;
    std::printf("\n%s\n", good ? "goal met: storing costs the same" : "goal MISSED");
    db.close();
    return 0;
}
