// What both programs do in main(), run as a program runs it: Qt's own texts are German, and a
// program without its start screen, or with a row of its screen table refused, says so instead of
// ending silently or running with a screen missing. With QUIZ_SHOTS=<folder> a box with Qt's
// standard buttons is saved as a picture.
#include "programs/editions/editions.h"
#include "common/screens/message_box.h"
#include "common/screens/program.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "tests/support/standard_error.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// runProgram() as main() calls it; the program makes its own QApplication.
int runAsProgram(Edition edition, const QString& startScreen, const ScreenTable& screens = {})
{
    static char name[] = "Tibo99";
    static char* argv[] = {name, nullptr};
    edition.startScreen = startScreen;
    return runProgram(1, argv, edition, screens);
}

// Screen tables with one row refused, and why the program says it does not start.
struct RefusedTable {
    const char* name;
    ScreenTable rows;
    QString reason;
};
const std::vector<RefusedTable>& refusedTables()
{
    static const std::vector<RefusedTable> tables{
        {"name listed twice", {{"frmEnde", "frmEnde"}, {"frmEnde", "frmEnde"}}, "„frmEnde“ steht zweimal darin."},
        {"kind not registered",
         {{"frmEnde", "frmEnde"}, {"frmRechnen", "Rechenbildschirm"}},
         "Für „frmRechnen“ fehlt die Bildschirmart „Rechenbildschirm“."},
        {"parts of another kind",
         {{"frmEnde", "frmEnde", QStringLiteral("Teile")}},
         "„frmEnde“ hat nicht die Teile, aus denen die Bildschirmart „frmEnde“ gebaut wird."},
    };
    return tables;
}
}

class ProgramStartTest : public QObject {
    Q_OBJECT
private slots:
    void missingStartScreenSaysSoInGerman();
    void refusedScreenRowStopsTheStart_data();
    void refusedScreenRowStopsTheStart();
    void qtsOwnButtonsAreGerman();
};

void ProgramStartTest::missingStartScreenSaysSoInGerman()
{
    QStringList boxes;
    MessageBox::setResponder([&](const MessageBox::Request& r) {
        boxes << r.text;
        return MessageBox::Answer::Ok;
    });
    int exitCode = 0;
    const QByteArray err = standardErrorOf([&] { exitCode = runAsProgram(tiboEdition(), QStringLiteral("Gibt es nicht")); });
    MessageBox::clearResponder();
    const QString text = QStringLiteral("Tibo99 kann nicht starten: Der Startbildschirm des Programms fehlt.");
    QCOMPARE(exitCode, 1);
    QCOMPARE(boxes, QStringList{text});
    QVERIFY2(QString::fromUtf8(err).contains(text), err.constData());
}

void ProgramStartTest::refusedScreenRowStopsTheStart_data()
{
    QTest::addColumn<int>("table");
    for (int i = 0; i < int(refusedTables().size()); ++i) QTest::newRow(refusedTables()[i].name) << i;
}

void ProgramStartTest::refusedScreenRowStopsTheStart()
{
    QFETCH(int, table);
    const RefusedTable& refused = refusedTables()[table];
    // A start screen that would be there: the program must stop before it is made.
    bool startMade = false;
    ScreenRegistry::standIn(QStringLiteral("Startprobe"), [&startMade] {
        startMade = true;
        QTimer::singleShot(0, [] { ScreenRegistry::quitProgram(); });
        return new Screen(QStringLiteral("Startprobe"));
    });
    QStringList boxes;
    MessageBox::setResponder([&](const MessageBox::Request& r) {
        boxes << r.text;
        return MessageBox::Answer::Ok;
    });
    int exitCode = 0;
    const QByteArray err = standardErrorOf([&] { exitCode = runAsProgram(morlaEdition(), QStringLiteral("Startprobe"), refused.rows); });
    MessageBox::clearResponder();
    const QString text =
        QStringLiteral("Morla99 kann nicht starten: Die Liste der Bildschirme des Programms ist fehlerhaft. ") + refused.reason;
    QCOMPARE(exitCode, 1);
    QVERIFY(!startMade);
    QCOMPARE(boxes, QStringList{text});
    QVERIFY2(QString::fromUtf8(err).contains(text), err.constData());
}

void ProgramStartTest::qtsOwnButtonsAreGerman()
{
    // A start screen that looks at a standard message box's buttons, then ends the program.
    QStringList buttons;
    ScreenRegistry::standIn(QStringLiteral("Prüfstart"), [&buttons] {
        auto* start = new Screen(QStringLiteral("Prüfstart"));
        QTimer::singleShot(0, [&buttons] {
            QMessageBox box;
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
            box.setText(QStringLiteral("Willst du wirklich aufhören?"));
            for (auto b : {QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No}) buttons << box.button(b)->text();
            // With QUIZ_SHOTS=<folder> the box is also saved as a picture, to be looked at.
            if (const QString folder = qEnvironmentVariable("QUIZ_SHOTS"); !folder.isEmpty()) {
                box.show();
                box.grab().save(folder + QStringLiteral("/german_standard_buttons.png"));
            }
            ScreenRegistry::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::quit();
        });
        return start;
    });
    QCOMPARE(runAsProgram(morlaEdition(), QStringLiteral("Prüfstart")), 0);
    QCOMPARE(buttons, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
}

QTEST_APPLESS_MAIN(ProgramStartTest)
#include "test_program_start.moc"
