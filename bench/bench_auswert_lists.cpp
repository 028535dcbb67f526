// How fast the evaluation screen shows its lists with 100,000 rows in the mode table: every
// button and menu entry of the lists, run through the screen as a click runs it (query, grid,
// texts), on a file like a school's after many years (about 2,000 players, 300 rows of today).
//
//   bench_auswert_lists [folder]     (default: a temporary folder)
//
// Goals: the Plus display (up to about thirty counts per click) under 50 ms, every other list
// under 16 ms (median of the runs).
#include "bench/evaluation_screen.h"
#include "bench/school_file.h"
#include "bench/timing.h"
#include "programs/editions/editions.h"
#include "common/rules/paths.h"
#include "results/store/result_database.h"
#include "results/store/result_row.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int modeRows = 100'000;
constexpr int todayRows = 300;
constexpr int runs = 25;

struct Figures {
    double median = 0, max = 0;
};

bool allGood = true;

void measureRun(Auswert* a, const QString& control, const std::function<void()>& run, double goalMs)
{
    const QList<double> ms = sortedTimesMs(
        [&] {
            run();
            QApplication::processEvents();  // what the grid does with the rows before the next click
            a->btnRangliste->show();        // "Die Winners" hides it for a second
        },
        runs);
    const Figures f{ms[runs / 2], ms.last()};
    const bool good = f.median < goalMs;
    allGood = allGood && good;
    std::printf("%-26s median %7.2f  max %7.2f ms  (%4d rows, lblHeute \"%s\")  %s\n", qPrintable(control), f.median, f.max,
                a->view->rowCount, qPrintable(a->view->lblHeute->text().left(40)), good ? "ok" : "MISSED");
}

// A button or menu entry by its name, run as a click runs it.
void measure(Auswert* a, const QString& name, double goalMs)
{
    if (const auto run = EvaluationScreen::control(a, name)) return measureRun(a, name, run, goalMs);
    std::printf("%-26s not found\n", qPrintable(name));
    allGood = false;
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenRegistry::useTable(morlaScreens());
    QTemporaryDir temp;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    Paths::setWorkingFolder(folder);
    Paths::setProgramFolder(folder);
    setEdition(morlaEdition());
    const QString path = ResultDatabase::filePath();
    QFile::remove(path);
    if (const DbStatus s = resultDatabase().open(); !s) {
        std::fprintf(stderr, "%s\n", qPrintable(s.message));
        return 1;
    }
    resultDatabase().close();
    SchoolFile::fill(path, QStringLiteral("nopp"), modeRows, 7, todayRows);

    Auswert* a = EvaluationScreen::open();
    const GameState& s = state();
    std::printf("%d rows in nopp (%d of today); player %s %s, class %s: %d rows\n\n", modeRows, todayRows, qPrintable(s.Vorname),
                qPrintable(s.Familienname), qPrintable(s.Klasse),
                resultDatabase().countPlayerRows(QStringLiteral("nopp"), s.Vorname, s.Familienname).value);

    measure(a, QStringLiteral("MnuPlus"), 50);
    measureRun(a, QStringLiteral("Lbl60 (distribution)"), [a] { a->Lbl60_Click(); }, 16);
    const QStringList lists{
        "BtnPersönlichAlle", "BtnNormal", "BtnSortDatum", "BtnSortKlasse", "BtnSortName", "Btn60Punkte", "BtnPersönlich30",
        "BtnPersönlich150", "BtnPersönlich270", "MnuMeine30", "MnuMeine270", "MnuMeineAlle", "MnuMeineAlleHeute30",
        "MnuMeineAlleHeute270", "MnuMeineHeuteAlles", "MnuAlle30", "MnuAlle120", "MnuSuperLiga", "btnRangliste", "MnuRangliste",
        "MnuBestleistung", "BtnKlassenrangliste", "BtnAlleKlasse", "MnuAlleVornamen", "BtnMeinRang", "BtnTagessieger",
        "MnuTagessieger", "BtnAlleKlasseHeute", "MnuKlassentagessieger", "MnuAllesHeute", "MnuMittelwert",
        "MnuMittelwertAllePunkte", "MnuMittelwertHeute", "MnunachKlassensortiert"};
    for (const QString& control : lists) measure(a, control, 16);
    std::printf("\n%s\n", allGood ? "all goals met" : "some goal missed");
    ScreenRegistry::closeAll();
    return allGood ? 0 : 2;
}
