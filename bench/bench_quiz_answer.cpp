// How long a right answer takes from the Enter key to the next task on screen (offscreen
// widgets, the program's real answer path, drawn once). Goal: under one frame, 16 ms.
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/rules/random_source.h"
#include "common/rules/timer.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "programs/editions/editions.h"
#include "programs/editions/screens/screen_tables.h"
#include "common/screens/sound_player.h"
#include "tests/support/nopp_game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

// Plays the quiz in a loop: each round copies the expected result into the answer box, times the
// key press plus the repaint, and checks that the score went up. The exit code is 0 when the 99th
// percentile is under 16 ms, 2 when it is not, and 1 when an answer did not count.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setEdition(morlaEdition());
    ScreenRegistry::useTable(morlaScreens());
    QTemporaryDir work, program;
    Paths::setWorkingFolder(work.path());
    Paths::setProgramFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/programs"));
    SoundPlayer::setRecording(true);  // no audio device in a benchmark
    ManualTime::start(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));  // the clock stands still
    Random::setSeed(1);
    setNoppGame();

    Screen* quiz = ScreenRegistry::show(QStringLiteral("frmRechnen"));
    quiz->findChild<QPushButton*>(QStringLiteral("BtnStart"))->click();
    auto* box = quiz->findChild<QLineEdit*>(QStringLiteral("TxtErgebnis"));
    auto* expected = quiz->findChild<QLabel*>(QStringLiteral("LblGeheimergebnis"));
    // Events left over from showing and starting the quiz are handled here, not inside the first
    // measured round.
    QCoreApplication::processEvents();

    const int warmUp = 50, runs = 2000;
    std::vector<double> ms;
    for (int i = 0; i < warmUp + runs; ++i) {
        box->setText(expected->text());  // typed before the key press
        const qint16 before = state().Punkte;
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent returns only after the box has handled the key, and repaint draws at once
        // instead of queueing, so both costs fall inside the timed span.
        QApplication::sendEvent(box, &press);
        quiz->repaint();  // the next task drawn
        const double elapsed = t.nsecsElapsed() / 1e6;
        // Exactly one point more proves that the right-answer path ran; any other change would
        // make the time meaningless.
        if (state().Punkte != before + 1) {
            std::fprintf(stderr, "the answer was not taken\n");
            return 1;
        }
        if (i >= warmUp) ms.push_back(elapsed);
        ManualTime::advance(1);
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    std::printf("Enter with a right answer -> next task drawn (%d answers, offscreen)\n", runs);
    std::printf("  median %.3f ms, mean %.3f ms, p99 %.3f ms, max %.3f ms (goal: under 16 ms)\n", ms[ms.size() / 2],
                sum / ms.size(), ms[ms.size() * 99 / 100], ms.back());
    ScreenRegistry::closeAll();
    // With 2000 sorted times the index is 2000 * 99 / 100 = 1980, so the 19 slowest rounds cannot
    // fail the goal.
    return ms[ms.size() * 99 / 100] < 16.0 ? 0 : 2;
}
