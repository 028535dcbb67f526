// The evaluation screen's entry step on a large result file: 100,000 rows in the mode's table and
// 50,000 in the green list. Measures the whole step (league and today counts, the append, the
// player's list) once through the rules alone and once through the screen's timer with its
// widgets, and the three parts of the step on their own. Goal: under 50 ms.
//
//   ./bench_auswert_entry [runs]
//   TMPDIR=/dev/shm ./bench_auswert_entry    (the file in memory: the work without the disk's syncs)
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/rules/timer.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "programs/editions/screens/screen_tables.h"
#include "results/rules/auswert_views.h"
#include "results/rules/entry_step.h"
#include "results/store/prefix_match.h"
#include "results/store/result_database.h"
#include "results/screens/auswert.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// The fixed moment of the whole run: the dates in the file, the manual clock and the day key of
// the counts are all taken from it, so "today" is the same day on every run of the program.
const QDateTime kNow(QDate(2026, 12, 17), QTime(10, 0, 0));
// 100,000 rows over 2000 players give each player 50 rows in the mode table; 50,000 give 25 in the
// green list.
constexpr int kPlayers = 2000;

// Fills `table` with `rows` rows spread over kPlayers players and 60 days; player 0 is Anna Berg.
void fill(QSqlDatabase& db, const QString& table, int rows)
{
    // The table must exist already. The key columns are written here along with the plain ones, so
    // each row goes in complete.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO \"%1\" (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(table));
    for (int i = 0; i < rows; ++i) {
        const int player = i % kPlayers;
        const QString vorname = player == 0 ? QStringLiteral("Anna") : QStringLiteral("Kind%1").arg(player);
        const QString name = player == 0 ? QStringLiteral("Berg") : QStringLiteral("Familie%1").arg(player % 300);
        const QString klasse = QStringLiteral("%1%2").arg(5 + player % 6).arg(QChar(u'a' + player % 4));
        // The first 2000 rows fall on the day of kNow, one per player, the next 2000 on the day
        // before. Row 4001, for example, belongs to player 1 and lies 2 days and 401 seconds back:
        // 15.12. at 09:53:19. The seconds stay under an hour, so from 10:00 they never cross into
        // another day.
        const QDateTime when = kNow.addDays(-(i / kPlayers) % 60).addSecs(-(i % 3600));
        // Values are bound by position, so their order must stay that of the column list above.
        for (const QVariant& v : {QVariant(vorname), QVariant(name), QVariant(klasse), QVariant((i * 37) % 300),
                                  QVariant(datumText(when)), QVariant(PrefixMatch::key(vorname)), QVariant(PrefixMatch::key(name)),
                                  QVariant(PrefixMatch::key(klasse))})
            q.addBindValue(v);
        q.exec();
    }
}

void prepareFile()
{
    // The program itself makes the file with its tables, then lets go of it before the second
    // connection writes to it.
    resultDatabase().open();
    resultDatabase().close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(ResultDatabase::filePath());
        db.open();
        // One transaction for both tables; otherwise SQLite would commit, and sync to the disk,
        // after each of the 150,000 inserts.
        db.transaction();
        fill(db, QStringLiteral("nopp"), 100000);
        fill(db, QStringLiteral("sieger"), 50000);
        db.commit();
        // Gives SQLite's query planner statistics on the filled tables, so it has to come after
        // the rows.
        QSqlQuery(db).exec(QStringLiteral("ANALYZE"));
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection left when it is removed, hence the
    // block around their use.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// The finished game that the step stores. Name and class are those of player 0 in fill(), so the
// counts and the list find rows. Set anew before each full step, so that each starts from the same
// values.
void setGame()
{
    GameState& s = state();
    s.Vorname = QStringLiteral("Anna");
    s.Familienname = QStringLiteral("Berg");
    s.Klasse = QStringLiteral("5a");
    s.Punkte = 150;
    s.Startzeit = kNow.addSecs(-120);
    s.Liste = QStringLiteral("nopp");
    s.Zahlenraum = 100;
    s.Farbe = QStringLiteral("&H80FFFF");
    s.Titel = QStringLiteral("Auswertung");
    s.SoundBefehl = QStringLiteral("stop");
}

// Takes the times by value: the sort stays in here. The list must not be empty.
void report(const char* what, std::vector<double> ms)
{
    // Read before the sort, while the front is still the first run and not the fastest one.
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s first %6.2f ms   median %6.2f ms   min %6.2f ms   max %6.2f ms   (%zu runs)\n", what, first,
                ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
}
}

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so this comes first. A value set by
    // the caller is kept, for a run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenRegistry::useTable(morlaScreens());
    // Text that is no number gives 0 from atoi and so becomes 1 run; report() needs at least one
    // time.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryDir dir;
    setEdition(morlaEdition());
    Paths::setWorkingFolder(dir.path());
    Paths::setProgramFolder(dir.path());
    // From here the screen's timers wait for ManualTime::advance() and do not fire on their own.
    ManualTime::start(kNow);
    // Answers at once, so that a message cannot stop the run to wait for a click; the text is
    // printed instead.
    MessageBox::setResponder([](const MessageBox::Request& r) {
        std::printf("message box: %s\n", qPrintable(r.text));
        return MessageBox::Answer::Ok;
    });

    QElapsedTimer clock;
    clock.start();
    prepareFile();
    std::printf("file with 100000 mode rows and 50000 green-list rows made in %lld ms\n", clock.elapsed());

    // The rules alone: counts, append, the player's list.
    std::vector<double> rules;
    resultDatabase().close();  // the first run opens the file
    for (int i = 0; i < runs; ++i) {
        setGame();
        EntryInput in;
        in.lblVorname = state().Vorname;
        in.lblName = state().Familienname;
        in.dayKey = dayKey(kNow.date());
        in.greenList = edition().greenList;
        in.liste = state().Liste;
        in.row = ResultEntry::fromState();
        in.zahlenraum = state().Zahlenraum;
        // The input is ready by now; the time covers the step, the building of the query and the
        // reading of the list.
        clock.restart();
        const EntryOutcome out = runEntryStep(resultDatabase(), in);
        ListContext c{state().Liste, edition().greenList, in.lblVorname, in.lblName, {}, in.dayKey};
        const auto list = resultDatabase().list(buildQuery(AuswertViews::allMyRows().rows, c));
        rules.push_back(clock.nsecsElapsed() / 1e6);
        if (!out.stored() || !list) std::printf("failure: %s\n", qPrintable(out.failureMessage()));
    }
    report("entry step, rules (counts, append, list):", rules);
    {
        std::vector<double> c, a, l;
        for (int i = 0; i < runs; ++i) {
            clock.restart();
            // Over all days, then for the one day: fill() gave Anna Berg 25 green-list rows, one
            // of them on the day of kNow.
            resultDatabase().countPlayerRows(QStringLiteral("sieger"), QStringLiteral("Anna"), QStringLiteral("Berg"));
            resultDatabase().countPlayerRows(QStringLiteral("sieger"), QStringLiteral("Anna"), QStringLiteral("Berg"), dayKey(kNow.date()));
            c.push_back(clock.nsecsElapsed() / 1e6);
            clock.restart();
            resultDatabase().append(QStringLiteral("nopp"), ResultEntry::fromState());
            a.push_back(clock.nsecsElapsed() / 1e6);
            clock.restart();
            ListContext ctx{state().Liste, edition().greenList, QStringLiteral("Anna"), QStringLiteral("Berg"), {}, {}};
            resultDatabase().list(buildQuery(AuswertViews::allMyRows().rows, ctx));
            l.push_back(clock.nsecsElapsed() / 1e6);
        }
        report("  the two counts:", c);
        report("  the append:", a);
        report("  the player's list:", l);
    }

    // Through the screen: TmrAddnew_Timer with its widgets, the list in the grid.
    std::vector<double> screen;
    for (int i = 0; i < runs; ++i) {
        setGame();
        // Opening the screen is not timed; the entry step waits for its timer.
        Screen* a = ScreenRegistry::show(QStringLiteral("Auswert"));
        clock.restart();
        // Moves the clock on by 10 ms, which makes the timer due and runs the step inside this
        // call.
        ManualTime::advance(10);
        screen.push_back(clock.nsecsElapsed() / 1e6);
        a->closeScreen();
        // No event loop runs here, so objects marked for later deletion would otherwise pile up
        // from run to run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    report("entry step, screen (TmrAddnew_Timer):", screen);
    // Each of the three loops adds a row per run: with 30 runs and every row stored, 50 + 3 * 30 =
    // 140.
    std::printf("player's rows in the mode table now: %d\n",
                resultDatabase().countPlayerRows(QStringLiteral("nopp"), QStringLiteral("Anna"), QStringLiteral("Berg")).value);
    return 0;
}
