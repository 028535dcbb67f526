// How long one mouse move over the start screen's date label takes when a player's name is typed
// (the league line), on a green list of 20000 rows: the answer kept for a moment against a fresh
// count on every move. Goal: far under one frame, 16 ms, while the mouse moves.
#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/rules/timer.h"
#include "common/screens/screen_registry.h"
#include "programs/editions/editions.h"
#include "programs/editions/screens/screen_tables.h"
#include "common/screens/sound_player.h"
#include "results/store/prefix_match.h"
#include "results/store/result_database.h"
#include "start_screen/screens/begruessung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Writes the rows through a connection of its own; the table sieger must exist in the file at
// `path`. Class, score and date are the same in each row, only the names and their keys change.
void fillGreenList(const QString& path, int rows)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        // Without the one transaction each insert would be a commit of its own.
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO sieger (Vorname, Name, Klasse, Punkte, Datum, VornameKey, NameKey, KlasseKey) "
                                 "VALUES (?, ?, '5a', 90, '17.12.26 10:00:00', ?, ?, '5a')"));
        for (int i = 0; i < rows; ++i) {
            // 500 first names over 20000 rows make 40 rows for each: Kind42 is in rows 42, 542,
            // 1042 and so on, with changing family names.
            const QString vorname = QStringLiteral("Kind%1").arg(i % 500);
            const QString name = QStringLiteral("Familie%1").arg(i % 37);
            for (const QString& v : {vorname, name, PrefixMatch::key(vorname), PrefixMatch::key(name)}) q.addBindValue(v);
            q.exec();
        }
        db.commit();
    }
    // Comes after the block, when the connection's objects are gone, as Qt requires.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// The mean time of one move, in microseconds; `moves` must be above 0. With keepAnswer the cost of
// getting a first answer is spread over all the moves.
double microsecondsPerMove(Begrüßung* s, int moves, bool keepAnswer)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < moves; ++i) {
        // Throws away the kept league answer, so that this move has to count again.
        if (!keepAnswer) s->info->dateLabelLeague.clear();
        // sendEvent returns only when the label has handled the move, so its work falls inside the
        // measured time.
        QCoreApplication::sendEvent(s->lblHeute, &move);
    }
    return double(t.nsecsElapsed()) / 1000.0 / moves;
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setEdition(morlaEdition());
    ScreenRegistry::useTable(morlaScreens());
    QTemporaryDir work;
    Paths::setWorkingFolder(work.path());
    SoundPlayer::setRecording(true);
    ManualTime::start(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));

    auto* s = dynamic_cast<Begrüßung*>(ScreenRegistry::show(QStringLiteral("Begrüßung")));
    // Lets the screen's timers of the first 1.5 seconds run now, outside the measurement.
    ManualTime::advance(1500);
    // In the new, empty folder this makes the file and its tables, which fillGreenList() needs.
    resultDatabase().open();
    fillGreenList(ResultDatabase::filePath(), 20000);
    // Typed after the fill, so the rows are there for whatever the new text sets off. "Fam" is
    // just the beginning of the family names.
    s->names->txtVorname->setText(QStringLiteral("Kind42"));
    s->names->txtFamilienname->setText(QStringLiteral("Fam"));

    const double kept = microsecondsPerMove(s, 2000, true);
    // Fewer moves, as each one counts anew; both figures are means per move and can be compared.
    const double fresh = microsecondsPerMove(s, 200, false);
    std::printf("date label, league line, 20000 green-list rows: %.1f us per move (answer kept), %.1f us per move "
                "(counted every move); %d rows counted\n",
                kept, fresh, int(state().AnzahlEintragungen));
    resultDatabase().close();
    return 0;
}
