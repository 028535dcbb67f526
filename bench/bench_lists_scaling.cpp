// How the evaluation screen's lists scale: school files of 10,000, 100,000 and 1,000,000 rows in
// the mode table (about 2,000 players, 300 rows of today). Per list and size:
//   screen  a click through the screen (query, grid, texts), median;
//   data    the same list's reads alone (first page and count, or the whole grouped list), median;
//   batch   the same reads measured as the tool is: the mean of a run of many reads, the best of
//           three runs (the reads include the program's lock on the share, the transaction and
//           the look for rows without keys);
//   tool    the statements the data layer ran, values written in, in the sqlite3 tool on the
//           file: a script of many repetitions less one without them (so without the start of
//           the process and the reading of the schema), the best of three (sqlite_tool.h);
//   ratio   batch / tool;
//   unlocked  batch / tool, the batch read without the program's lock on the share (a lock file
//           made and removed around every read, for the workstations that share the file: no SQL,
//           and nothing the tool does);
//   end     a long list: Ctrl+End in the grid to the last row, and page by page to the end
//           (every page read after the one before), with the process's peak memory meanwhile.
// At the end, per list, the growth exponent of the screen time from the smallest to the largest
// file (1 = linear, 0 = independent of the table's size).
//
//   bench_lists_scaling [folder [rows ...]]     (default: /tmp/morla-lists-scaling, 10000 100000 1000000)
//   bench_lists_scaling --plans folder rows     the statements of each list's first read and the tool's plan of each
//   bench_lists_scaling --repeat folder rows control n     one list's reads n times (to run under a profiler)
//
// The files are kept in the folder and used again when they hold the rows asked for: building the
// million-row file takes a while (one transaction, one prepared insert). Run by hand, not by ctest.
// Goals: every click under 16 ms at 1M rows; the data layer at most 1.5x the tool from 100k rows
// on; the end of any list under 100 ms; peak memory while scrolling under 100 MB.
#include "bench/evaluation_screen.h"
#include "bench/school_file.h"
#include "bench/sqlite_tool.h"
#include "bench/timing.h"
#include "common/rules/edition.h"
#include "common/rules/paths.h"
#include "results/rules/auswert_views.h"
#include "results/rules/day_winner_views.h"
#include "results/rules/keyset_pages.h"
#include "results/rules/ranking_views.h"
#include "results/rules/result_database.h"
#include "results/rules/threshold_views.h"
#include "results/rules/whole_table_views.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {
constexpr int todayRows = 300;
constexpr int runs = 15;

// The lists measured: the control that shows it and what it shows.
struct List {
    const char* control;
    ListViewSpec spec;
};
QList<List> lists()
{
    const ListTable t = ListTable::Current;
    return {
        {"BtnPersönlichAlle", AuswertViews::allMyRows(t)},        // the player's rows by date, with their count
        {"MnuMeine30", ThresholdViews::myRowsEntry(30, t)},       // the player's rows over 30, best first
        {"MnuAllesHeute", DayWinnerViews::todaysRows(t)},         // today's rows
        {"BtnNormal", WholeTableViews::everyone(t)},              // the whole table as stored
        {"BtnSortDatum", WholeTableViews::sortedByDatum(t)},      // the whole table by date
        {"BtnSortKlasse", WholeTableViews::sortedByKlasse(t)},    // ... by class
        {"BtnSortName", WholeTableViews::sortedByName(t)},        // ... by name
        {"MnuAlle120", ThresholdViews::everyonesEntry(120, t)},   // every row over 120, best first
        {"btnRangliste", RankingViews::rankedList(t)},            // one row per player, best first
        {"MnuAlleVornamen", RankingViews::rankedByName(t)},       // ... by name
        {"BtnKlassenrangliste", RankingViews::classRanking(t)},   // the class's players, best first
        {"BtnAlleKlasse", RankingViews::classRows(t)},            // the class's rows, best first
    };
}

double medianMs(const std::function<void()>& run) { return sortedTimesMs(run, runs)[runs / 2]; }

// As the tool's time is taken: as many repetitions as fit in about a second, their mean, the
// best of three such runs.
double batchMs(const std::function<void()>& run)
{
    const double probe = std::max(0.01, sortedTimesMs(run, 3)[1]);
    const int repetitions = std::clamp(int(1000 / probe), 3, 400);
    double best = 1e9;
    for (int trial = 0; trial < 3; ++trial) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < repetitions; ++i) run();
        best = std::min(best, t.nsecsElapsed() / 1e6 / repetitions);
    }
    return best;
}

double elapsedMs(const std::function<void()>& run)
{
    QElapsedTimer t;
    t.start();
    run();
    return t.nsecsElapsed() / 1e6;
}

// The process's memory from /proc (kB); the peak is set back to the current size first.
long statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

int rowsIn(const QString& path)
{
    if (!QFile::exists(path)) return -1;
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT COUNT(*) FROM nopp")) && q.next()) n = q.value(0).toInt();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return n;
}

// The school file of `rows` rows in its own folder, built unless it is there already. A child
// process builds it, so that its memory does not count for the lists.
QString schoolFile(const QString& folder, int rows)
{
    const QString dir = QDir(folder).filePath(QString::number(rows));
    QDir().mkpath(dir);
    resultDatabase().close();
    Paths::setWorkingFolder(dir);
    Paths::setProgramFolder(dir);
    const QString path = ResultDatabase::filePath();
    if (rowsIn(path) == rows) return path;
    QFile::remove(path);
    const double ms = elapsedMs([&] {
        QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("--build"), dir, QString::number(rows)});
    });
    if (rowsIn(path) != rows) return {};
    std::printf("built %s: %d rows in %.1f s (%.1f MB)\n", qPrintable(path), rows, ms / 1000, QFileInfo(path).size() / 1e6);
    return path;
}

// The child: the program makes the file with its tables, indexes and triggers, then the rows go in
// with one prepared insert in one transaction.
int build(const QString& dir, int rows)
{
    Paths::setWorkingFolder(dir);
    if (const DbStatus s = resultDatabase().open(); !s) {
        std::fprintf(stderr, "%s\n", qPrintable(s.message));
        return 1;
    }
    resultDatabase().close();
    SchoolFile::fill(ResultDatabase::filePath(), QStringLiteral("nopp"), rows, 7, todayRows);
    return 0;
}

// The tool's time for the statements a read runs.
double toolMs(const QString& path, const std::function<void()>& read)
{
    QList<std::pair<QString, QVariantList>> statements;
    resultDatabase().setReadObserver([&](const QString& sql, const QVariantList& binds) { statements.append({sql, binds}); });
    read();
    resultDatabase().setReadObserver({});
    double sum = 0;
    for (const auto& [sql, binds] : statements) sum += SqliteTool::perStatementAdaptive(path, SqliteTool::literal(sql, binds));
    return sum;
}

// The statements a read runs, with their bound values written in.
QStringList statementsOf(const std::function<void()>& read)
{
    QStringList out;
    resultDatabase().setReadObserver([&](const QString& sql, const QVariantList& binds) { out << SqliteTool::literal(sql, binds); });
    read();
    resultDatabase().setReadObserver({});
    return out;
}

int printPlans(const QString& folder, int rows)
{
    const QString path = schoolFile(folder, rows);
    if (path.isEmpty()) return 1;
    Auswert* a = EvaluationScreen::open();
    const ListContext context = a->view->context();
    for (const List& l : lists()) {
        const ResultQuery query = buildQuery(l.spec.rows, context);
        std::printf("\n%s\n", l.control);
        for (const QString& sql : statementsOf([&] { readFirstPage(query, ResultGridModel::pageSize); }))
            std::printf("  %s\n      %s\n", qPrintable(sql), qPrintable(SqliteTool::plan(path, sql)));
    }
    return 0;
}

int repeatReads(const QString& folder, int rows, const QString& control, int n)
{
    if (schoolFile(folder, rows).isEmpty()) return 1;
    Auswert* a = EvaluationScreen::open();
    for (const List& l : lists()) {
        if (QString::fromUtf8(l.control) != control) continue;
        const ResultQuery query = buildQuery(l.spec.rows, a->view->context());
        const double ms = elapsedMs([&] {
            for (int i = 0; i < n; ++i) readFirstPage(query, ResultGridModel::pageSize);
        });
        std::printf("%s: %.3f ms a read\n", l.control, ms / n);
        return 0;
    }
    return 1;
}

struct EndFigures {
    double jumpMs = -1, pagesMs = -1;
    long peakMb = -1;
    int held = 0;
};

// Ctrl+End in the grid (the last rows shown), then page by page from the top to the end.
EndFigures scrollToEnd(Auswert* a, const std::function<void()>& click)
{
    EndFigures f;
    ListView& v = *a->view;
    click();
    QApplication::processEvents();
    if (!v.model->canFetchMore({})) return f;
    resetPeak();
    f.jumpMs = elapsedMs([&] {
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(v.DBGrid1, &end);
        QApplication::processEvents();
    });
    if (!v.model->row(v.model->totalRows() - 1)) std::printf("    (the last row was not read)\n");
    click();
    QApplication::processEvents();
    f.pagesMs = elapsedMs([&] {
        while (v.model->canFetchMore({})) v.model->fetchMore({});
        v.DBGrid1->scrollToBottom();
        QApplication::processEvents();
    });
    f.peakMb = statusKb("VmHWM:") / 1024;
    f.held = v.model->heldRows();
    return f;
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it is measured
    setEdition(morlaEdition());
    if (argc == 4 && QByteArray(argv[1]) == "--build") return build(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 4 && QByteArray(argv[1]) == "--plans") return printPlans(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 6 && QByteArray(argv[1]) == "--repeat")
        return repeatReads(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QString::fromUtf8(argv[4]), QByteArray(argv[5]).toInt());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/morla-lists-scaling");
    QList<int> sizes;
    for (int i = 2; i < argc; ++i) sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty()) sizes = {10'000, 100'000, 1'000'000};

    std::map<QString, QList<double>> screenBySize;
    for (const int rows : sizes) {
        const QString path = schoolFile(folder, rows);
        if (path.isEmpty()) return 1;
        Auswert* a = EvaluationScreen::open();
        const ListContext context = a->view->context();
        std::printf("\n%d rows (player %s %s: %d rows, class %s), memory now %ld MB\n", rows, qPrintable(context.vorname),
                    qPrintable(context.name),
                    resultDatabase().countPlayerRows(QStringLiteral("nopp"), context.vorname, context.name).value,
                    qPrintable(context.klasse), statusKb("VmRSS:") / 1024);
        std::printf("%-20s %8s %8s %8s %8s %7s %6s %8s | %9s %9s %8s %6s\n", "list", "rows", "screen", "data", "batch", "tool", "ratio",
                    "unlocked", "end:jump", "pages", "peak MB", "held");
        const auto printReads = [&](const char* name, const QString& rowCount, const QString& screen, const std::function<void()>& read) {
            const double data = medianMs(read);
            const double batch = batchMs(read);
            resultDatabase().setShareLockUsed(false);
            const double unlocked = batchMs(read);
            resultDatabase().setShareLockUsed(true);
            const double tool = toolMs(path, read);
            std::printf("%-20s %8s %8s %8.3f %8.3f %7.3f %6.2f %8.2f", name, qPrintable(rowCount), qPrintable(screen), data, batch, tool,
                        batch / tool, unlocked / tool);
            return data;
        };

        // The league count of the start screen (and of the evaluation screen's entry).
        const auto league = [&] { resultDatabase().countPlayerRows(QStringLiteral("nopp"), context.vorname, context.name); };
        screenBySize["league count"] << printReads("league count", {}, {}, league);
        std::printf("\n");

        for (const List& l : lists()) {
            const auto click = EvaluationScreen::control(a, QString::fromUtf8(l.control));
            if (!click) {
                std::printf("%-20s not found\n", l.control);
                continue;
            }
            const double screen = medianMs([&] {
                click();
                QApplication::processEvents();  // what the grid does with the rows before the next click
                a->btnRangliste->show();
            });
            const ResultQuery query = buildQuery(l.spec.rows, context);
            const int listRows = a->view->model->totalRows();
            printReads(l.control, QString::number(listRows), QString::number(screen, 'f', 2),
                       [&] { readFirstPage(query, ResultGridModel::pageSize); });
            const EndFigures end = scrollToEnd(a, click);
            if (end.jumpMs >= 0) std::printf(" | %9.2f %9.1f %8ld %6d", end.jumpMs, end.pagesMs, end.peakMb, end.held);
            std::printf("\n");
            screenBySize[QString::fromUtf8(l.control)] << screen;
        }
        ScreenRegistry::closeAll();
        QApplication::processEvents();
    }

    if (sizes.size() > 1) {
        const double factor = std::log(double(sizes.last()) / sizes.first());
        std::printf("\ngrowth exponent of the screen time (data time for the league count), %d to %d rows:\n", sizes.first(), sizes.last());
        for (const auto& [name, ms] : screenBySize)
            if (ms.size() == sizes.size()) std::printf("  %-20s %5.2f\n", qPrintable(name), std::log(ms.last() / ms.first()) / factor);
    }
    return 0;
}
