// How the evaluation screen's lists scale: school files of 10,000, 100,000 and 1,000,000 rows in
// the mode table (about 2,000 players, 300 rows of today). Per list and size:
//   first   a click through the screen as a person meets it (query, grid, texts, and the grid's
//           layout and repaint that the event loop does before the next input): the first click
//           of the list after the screen opened;
//   screen  the same, the median of the clicks after it. The lists are clicked in turn, round
//           after round, so that every click shows another list than the one before it; the
//           paints of the grid are counted, one expected for every click that leaves the grid
//           shown (a mismatch is printed);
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
// At the end, per list, the growth exponent of the median screen time from the smallest to the
// largest file (1 = linear, 0 = independent of the table's size).
//
// Then every list of both editions' evaluation screen (Auswert) and green list (frmAlle): every
// button ("Btn…") and menu entry ("Mnu…") of the screen whose click reads a list, found by its
// name (those that leave the screen or only switch something are left out), clicked in turn as
// above on files whose mode table and green list each hold the rows: the first click of each list
// after opening the screen and the median click, per size, the clicks over 16 ms, and the growth
// exponent of the median. Then the far jump: a long list's grid dragged to rows far from every
// row read (the middle, three quarters, a quarter), each shown within the goal; and the next list
// clicked while the grid stands there, shown from its first row within the goal of a click.
//
//   bench_lists_scaling [folder [rows ...]]     (default: /tmp/morla-lists-scaling, 10000 100000 1000000)
//   bench_lists_scaling --every folder [rows ...]   only every list of both editions and the far jump
//   bench_lists_scaling --jumps folder rows     only the far jumps
//   bench_lists_scaling --plans folder rows     the statements of each list's first read and the tool's plan of each
//   bench_lists_scaling --repeat folder rows control n     one list's reads n times (to run under a profiler)
//
// The files are kept in the folder and used again when they hold the rows asked for: building the
// million-row file takes a while (one transaction, one prepared insert). Run by hand, not by ctest.
// Goals: every click under 16 ms at 1M rows, growth exponent under 0.3; the data layer at most
// 1.5x the tool from 100k rows on; the end of any list and a far jump under 100 ms; peak memory
// while scrolling under 100 MB.
#include "bench/evaluation_screen.h"
#include "bench/school_file.h"
#include "bench/sqlite_tool.h"
#include "bench/timing.h"
#include "programs/editions/editions.h"
#include "common/rules/paths.h"
#include "common/rules/timer.h"
#include "programs/editions/screens/screen_tables.h"
#include "results/rules/auswert_views.h"
#include "results/rules/day_winner_views.h"
#include "results/store/keyset_pages.h"
#include "results/rules/ranking_views.h"
#include "results/store/result_database.h"
#include "results/rules/threshold_views.h"
#include "results/rules/whole_table_views.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QScrollBar>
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

// Counts the paints of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The clicks of one list, as a person meets them.
struct ClickFigures {
    int rows = -1;        // the list's number of rows
    double firstMs = -1;  // the first click after the screen opened
    QList<double> laterMs;
    double medianMs() const
    {
        QList<double> sorted = laterMs;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? -1 : sorted[sorted.size() / 2];
    }
};

// Clicks every control of `controls` in turn, round after round (the first round and `rounds`
// after it), each time until the event loop has done what the click left to it: the grid lays
// out the new list and paints the rows it shows. A control whose first click reads nothing shows
// no list and is left out. The grid's paints are checked against the clicks that leave it shown.
// Between two clicks a second passes on the screens' clock, untimed, as it passes while a person
// reads the list: the winners' blackboard goes, a winner's highlight runs on.
std::map<QString, ClickFigures> clicksInTurn(QWidget* screen, const QStringList& controls, int rounds)
{
    auto* grid = screen->findChild<ResultGrid*>(QStringLiteral("DBGrid1"));
    auto* model = grid ? dynamic_cast<ResultGridModel*>(grid->model()) : nullptr;
    if (!grid || !model) return {};
    PaintCount count(grid->viewport());
    int clicks = 0, shown = 0, paintedShown = 0;
    std::map<QString, ClickFigures> out;
    QStringList lists;
    for (int round = 0; round <= rounds; ++round) {
        for (const QString& name : round == 0 ? controls : lists) {
            const auto click = EvaluationScreen::control(screen, name);
            if (!click) continue;
            int reads = 0;
            resultDatabase().setReadObserver([&](const QString&, const QVariantList&) { ++reads; });
            const int paintsBefore = count.paints;
            const double ms = elapsedMs([&] {
                click();
                QApplication::processEvents();
            });
            resultDatabase().setReadObserver({});
            const bool painted = count.paints > paintsBefore, gridShown = grid->isVisible();
            ManualTime::advance(1000);
            QApplication::processEvents();
            if (round == 0 && reads == 0) continue;  // shows no list
            ++clicks;
            if (gridShown) {
                ++shown;
                paintedShown += painted;
                if (!painted) std::printf("    (%s: the grid was not painted)\n", qPrintable(name));
            }
            ClickFigures& f = out[name];
            if (round == 0) {
                f.firstMs = ms;
                f.rows = model->totalRows();
                lists << name;
            } else {
                f.laterMs << ms;
            }
        }
    }
    std::printf("    %d clicks, %d of them with the grid shown, %d of those with the grid painted within the click\n", clicks, shown,
                paintedShown);
    return out;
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

// An edition as the benchmark opens it: its settings, its screens, the mode table its lists read,
// and the folder name of its files.
struct School {
    const char* name;
    Edition (*edition)();
    const ScreenTable& (*screens)();
    QString modeTable;
    QString folder(const QString& base, int rows) const
    {
        const QString size = QString::number(rows);
        return QDir(base).filePath(QString::fromUtf8(name) == QStringLiteral("Morla99") ? size : QStringLiteral("tibo-") + size);
    }
};
QList<School> schools()
{
    return {{"Morla99", morlaEdition, morlaScreens, QStringLiteral("nopp")}, {"Tibo99", tiboEdition, tiboScreens, QStringLiteral("vssorn")}};
}
const School& schoolNamed(const QString& name)
{
    static const QList<School> all = schools();
    for (const School& s : all)
        if (QString::fromUtf8(s.name) == name) return s;
    return all.first();
}

int rowsIn(const QString& path, const QString& table)
{
    if (!QFile::exists(path)) return -1;
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) && q.next()) n = q.value(0).toInt();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return n;
}

// The school file of `rows` rows in the mode table (and with `withGreenList`, as many in the green
// list) in its own folder, built unless it is there already. A child process builds it, so that
// its memory does not count for the lists. The edition becomes the running one.
QString schoolFile(const QString& folder, int rows, const School& school = schools().first(), bool withGreenList = false)
{
    setEdition(school.edition());
    const QString dir = school.folder(folder, rows);
    QDir().mkpath(dir);
    resultDatabase().close();
    Paths::setWorkingFolder(dir);
    Paths::setProgramFolder(dir);
    const QString path = ResultDatabase::filePath();
    const QString greenList = edition().greenList;
    auto complete = [&] { return rowsIn(path, school.modeTable) == rows && (!withGreenList || rowsIn(path, greenList) == rows); };
    if (complete()) return path;
    if (rowsIn(path, school.modeTable) != rows) QFile::remove(path);  // else only the green list is missing
    const double ms = elapsedMs([&] {
        QProcess::execute(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--build"), dir, QString::number(rows), QString::fromUtf8(school.name),
                           withGreenList ? QStringLiteral("1") : QStringLiteral("0")});
    });
    if (!complete()) return {};
    std::printf("built %s: %d rows in %.1f s (%.1f MB)\n", qPrintable(path), rows, ms / 1000, QFileInfo(path).size() / 1e6);
    return path;
}

// The child: the program makes the file with its tables, indexes and triggers, then the rows go in
// with one prepared insert in one transaction per table (a table that holds them already is kept).
int build(const QString& dir, int rows, const School& school, bool withGreenList)
{
    setEdition(school.edition());
    Paths::setWorkingFolder(dir);
    if (const DbStatus s = resultDatabase().open(); !s) {
        std::fprintf(stderr, "%s\n", qPrintable(s.message));
        return 1;
    }
    resultDatabase().close();
    const QString path = ResultDatabase::filePath();
    if (rowsIn(path, school.modeTable) != rows) SchoolFile::fill(path, school.modeTable, rows, 7, todayRows);
    if (withGreenList && rowsIn(path, edition().greenList) != rows) SchoolFile::fill(path, edition().greenList, rows, 11, todayRows);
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

// Ctrl+End in the grid (the last rows shown), then page by page from the top to the end (every
// page read after the one before).
EndFigures scrollToEnd(Auswert* a, const std::function<void()>& click)
{
    EndFigures f;
    ListView& v = *a->view;
    click();
    QApplication::processEvents();
    const int rows = v.model->rowCount();
    if (rows <= ResultGridModel::pageSize) return f;
    resetPeak();
    f.jumpMs = elapsedMs([&] {
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(v.DBGrid1, &end);
        QApplication::processEvents();
    });
    if (!v.model->row(rows - 1)) std::printf("    (the last row was not read)\n");
    click();
    QApplication::processEvents();
    f.pagesMs = elapsedMs([&] {
        for (int i = 0; i < rows; i += ResultGridModel::pageSize) v.model->row(i);
        v.DBGrid1->scrollToBottom();
        QApplication::processEvents();
    });
    f.peakMb = statusKb("VmHWM:") / 1024;
    f.held = v.model->heldRows();
    return f;
}

// Controls that leave the screen, wait for the player or only switch something: no list.
bool showsNoList(const QString& name)
{
    static const QStringList others{"BtnEnde", "BtnGrüneListe", "MnuGrüneListe", "MnuZurgrünenListe", "BtnGenug", "BtnDBgrid1",
                                    "MnuSoundEin", "MnuSoundAus", "BtnSortPersönlich"};
    return others.contains(name);
}

struct ScreenOfList {
    const char* screen;
    ListTable table;
};
const ScreenOfList kScreens[] = {{"Auswert", ListTable::Current}, {"frmAlle", ListTable::GreenList}};

// Every list control of both editions' two screens: the first click after the screen opened and
// the median of the clicks after it, in ms, by "edition screen control".
void timeEveryList(const QString& folder, int rows, std::map<QString, QList<double>>& medianBySize)
{
    for (const School& school : schools()) {
        const QString path = schoolFile(folder, rows, school, true);
        if (path.isEmpty()) {
            std::printf("%s: no file of %d rows\n", school.name, rows);
            continue;
        }
        ScreenRegistry::closeAll();
        QApplication::processEvents();
        for (const ScreenOfList& s : kScreens) {
            Screen* screen = EvaluationScreen::openScreen(QString::fromUtf8(s.screen), school.screens(), school.modeTable);
            if (!screen) continue;
            QApplication::processEvents();
            std::printf("\n%s %s, %d rows in each table\n", school.name, s.screen, rows);
            QStringList controls = EvaluationScreen::controlNames(screen);
            controls.removeIf(showsNoList);
            const std::map<QString, ClickFigures> clicks = clicksInTurn(screen, controls, 7);
            std::printf("%-26s %8s %8s %8s\n", "control", "rows", "first", "median");
            int over = 0, firstOver = 0, later = 0;
            for (const QString& name : controls) {
                if (!clicks.contains(name)) continue;
                const ClickFigures& f = clicks.at(name);
                const double median = f.medianMs();
                later += int(f.laterMs.size());
                over += int(std::count_if(f.laterMs.begin(), f.laterMs.end(), [](double ms) { return ms > 16; }));
                firstOver += f.firstMs > 16;
                std::printf("%-26s %8d %8.2f %8.2f%s\n", qPrintable(name), f.rows, f.firstMs, median,
                            median > 16 || f.firstMs > 16 ? "  over 16 ms" : "");
                medianBySize[QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(school.name), QString::fromUtf8(s.screen), name)] << median;
            }
            std::printf("over 16 ms: %d of %d first clicks, %d of %d later clicks\n", firstOver, int(clicks.size()), over, later);
            ScreenRegistry::closeAll();
            QApplication::processEvents();
        }
    }
}

// The far jump: the whole table's list in the grid, its last rows shown (Ctrl+End), then the
// scrollbar dragged to rows far from every row read; the time until the rows there are shown,
// and how many reads it took.
void timeFarJumps(const QString& folder, int rows)
{
    if (schoolFile(folder, rows).isEmpty()) return;
    Auswert* a = EvaluationScreen::open();
    ListView& v = *a->view;
    std::printf("\nfar jumps in %d rows (ms, reads), then the next list clicked there (ms, reads, the top row shown)\n", rows);
    const char* const controls[] = {"BtnNormal", "BtnSortDatum", "BtnSortKlasse", "BtnSortName", "MnuAlle120"};
    for (const char* const& control : controls) {
        EvaluationScreen::control(a, QString::fromUtf8(control))();
        QApplication::processEvents();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(v.DBGrid1, &end);
        QApplication::processEvents();
        QScrollBar* bar = v.DBGrid1->verticalScrollBar();
        // The grid lays out the list's length once, at its first paint: not part of a jump.
        bar->setValue(bar->maximum() - 1);
        v.DBGrid1->viewport()->repaint();
        QApplication::processEvents();
        std::printf("%-16s", control);
        for (const double at : {0.5, 0.75, 0.25, 0.6}) {
            int reads = 0;
            resultDatabase().setReadObserver([&](const QString&, const QVariantList&) { ++reads; });
            const double ms = elapsedMs([&] {
                bar->setValue(int(bar->maximum() * at));
                QApplication::processEvents();
                v.DBGrid1->viewport()->repaint();
            });
            resultDatabase().setReadObserver({});
            std::printf("  %3.0f%%: %7.2f %2d%s", at * 100, ms, reads, ms > 100 ? " (over 100 ms)" : "");
        }
        // Another list clicked while the grid stands far down, dragged there by the scrollbar alone
        // (its current row still the first): it shows from its first row.
        EvaluationScreen::control(a, QString::fromUtf8(control))();
        QApplication::processEvents();
        bar->setValue(int(bar->maximum() * 0.6));
        v.DBGrid1->viewport()->repaint();
        QApplication::processEvents();
        const char* next = controls[(&control - controls + 1) % std::size(controls)];
        int reads = 0;
        resultDatabase().setReadObserver([&](const QString&, const QVariantList&) { ++reads; });
        const double ms = elapsedMs([&] {
            EvaluationScreen::control(a, QString::fromUtf8(next))();
            QApplication::processEvents();
        });
        resultDatabase().setReadObserver({});
        const int top = v.DBGrid1->rowAt(0);
        std::printf("  | %s: %7.2f %2d, row %d%s\n", next, ms, reads, top, top != 0 ? " (not the first)" : ms > 16 ? " (over 16 ms)" : "");
    }
    ScreenRegistry::closeAll();
    QApplication::processEvents();
}

void printExponents(const QList<int>& sizes, const std::map<QString, QList<double>>& msBySize, const char* what)
{
    if (sizes.size() < 2) return;
    const double factor = std::log(double(sizes.last()) / sizes.first());
    std::printf("\ngrowth exponent of %s, %d to %d rows:\n", what, sizes.first(), sizes.last());
    for (const auto& [name, ms] : msBySize)
        if (ms.size() == sizes.size()) {
            const double exponent = std::log(std::max(ms.last(), 0.001) / std::max(ms.first(), 0.001)) / factor;
            std::printf("  %-40s %5.2f%s\n", qPrintable(name), exponent, exponent >= 0.3 || ms.last() > 16 ? "  (goal missed)" : "");
        }
}

int everyList(const QString& folder, const QList<int>& sizes)
{
    std::map<QString, QList<double>> medianBySize;
    for (const int rows : sizes) {
        timeEveryList(folder, rows, medianBySize);
        timeFarJumps(folder, rows);
    }
    printExponents(sizes, medianBySize, "the median click");
    return 0;
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it is measured
    ManualTime::start(QDateTime::currentDateTime());  // the screens' timers go as the clicks let them
    setEdition(morlaEdition());
    if (argc == 6 && QByteArray(argv[1]) == "--build")
        return build(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), schoolNamed(QString::fromUtf8(argv[4])),
                     QByteArray(argv[5]) == "1");
    if (argc == 4 && QByteArray(argv[1]) == "--plans") return printPlans(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 6 && QByteArray(argv[1]) == "--repeat")
        return repeatReads(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), QString::fromUtf8(argv[4]), QByteArray(argv[5]).toInt());
    if (argc == 4 && QByteArray(argv[1]) == "--jumps") {
        timeFarJumps(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
        return 0;
    }
    const bool onlyEvery = argc > 1 && QByteArray(argv[1]) == "--every";
    const int first = onlyEvery ? 2 : 1;
    const QString folder = argc > first ? QString::fromLocal8Bit(argv[first]) : QStringLiteral("/tmp/morla-lists-scaling");
    QList<int> sizes;
    for (int i = first + 1; i < argc; ++i) sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty()) sizes = {10'000, 100'000, 1'000'000};
    if (onlyEvery) return everyList(folder, sizes);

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
        QStringList controls;
        for (const List& l : lists()) controls << QString::fromUtf8(l.control);
        const std::map<QString, ClickFigures> clicks = clicksInTurn(a, controls, runs);
        std::printf("%-20s %8s %8s %8s %8s %8s %7s %6s %8s | %9s %9s %8s %6s\n", "list", "rows", "first", "screen", "data", "batch",
                    "tool", "ratio", "unlocked", "end:jump", "pages", "peak MB", "held");
        const auto printReads = [&](const char* name, const ClickFigures& click, const std::function<void()>& read) {
            const double data = medianMs(read);
            const double batch = batchMs(read);
            resultDatabase().setShareLockUsed(false);
            const double unlocked = batchMs(read);
            resultDatabase().setShareLockUsed(true);
            const double tool = toolMs(path, read);
            const auto figure = [](double v, int decimals) { return v < 0 ? QString() : QString::number(v, 'f', decimals); };
            std::printf("%-20s %8s %8s %8s %8.3f %8.3f %7.3f %6.2f %8.2f", name, qPrintable(figure(click.rows, 0)),
                        qPrintable(figure(click.firstMs, 2)), qPrintable(figure(click.medianMs(), 2)), data, batch, tool, batch / tool,
                        unlocked / tool);
            return data;
        };

        // The league count of the start screen (and of the evaluation screen's entry).
        const auto league = [&] { resultDatabase().countPlayerRows(QStringLiteral("nopp"), context.vorname, context.name); };
        screenBySize["league count"] << printReads("league count", {}, league);
        std::printf("\n");

        for (const List& l : lists()) {
            const auto click = EvaluationScreen::control(a, QString::fromUtf8(l.control));
            const auto figures = clicks.find(QString::fromUtf8(l.control));
            if (!click || figures == clicks.end()) {
                std::printf("%-20s not found\n", l.control);
                continue;
            }
            const double screen = figures->second.medianMs();
            const ResultQuery query = buildQuery(l.spec.rows, context);
            printReads(l.control, figures->second, [&] { readFirstPage(query, ResultGridModel::pageSize); });
            const EndFigures end = scrollToEnd(a, click);
            if (end.jumpMs >= 0) std::printf(" | %9.2f %9.1f %8ld %6d", end.jumpMs, end.pagesMs, end.peakMb, end.held);
            std::printf("\n");
            screenBySize[QString::fromUtf8(l.control)] << screen;
        }
        ScreenRegistry::closeAll();
        QApplication::processEvents();
    }

    printExponents(sizes, screenBySize, "the screen time (data time for the league count)");
    return everyList(folder, sizes);
}
