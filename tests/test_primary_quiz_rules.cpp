// Tibo99's quiz profiles as rules: the evaluation title and colour its timed quizzes hand over
// (one row per line of the table) and the big face of the grading on each screen (its colour is
// gone once the slides have run, so the screens' tests cannot see it).
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "primary_edition/rules/primary_fill_in_quiz.h"
#include "primary_edition/rules/primary_quiz.h"
#include "primary_edition/rules/primary_start_values.h"
#include "tests/support/test_support.h"

#include <QtTest>

// The rule functions are called directly on a prepared GameState. No screen is opened and no clock
// runs, so every value can be read before a slide changes it.
class PrimaryQuizRulesTest : public QObject {
    Q_OBJECT
private slots:
    void evaluationLook_data();
    void evaluationLook();
    void gradingFaceOfEachScreen_data();
    void gradingFaceOfEachScreen();
};

void PrimaryQuizRulesTest::evaluationLook_data()
{
    QTest::addColumn<QString>("spielmodus");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("farbe");
    // T is "1 bis 10, Addition, Lea Wörle"; the mode's colour "&HFF8080".
    QTest::newRow("Üben at 10") << "Üben" << 10 << "T (Üben für Anfänger: Auswertung)" << "&H80FFFF";
    QTest::newRow("Üben at 20") << "Üben" << 20 << "T  (Auswertung Fortgeschrittene)" << "&HC0C0FF";
    QTest::newRow("Üben at 1000") << "Üben" << 1000 << "T  (Auswertung Fortgeschrittene)" << "&HC0C0FF";
    // Differs from the ending of "Üben" at 10 only by a second space before the bracket.
    QTest::newRow("Einsetzen at 10") << "Einsetzen" << 10 << "T  (Üben für Anfänger: Auswertung)" << "&H80FFFF";
    // 11 is the first range above the beginners' limit, next to the row with 10. For "Einsetzen"
    // the advanced ending has no brackets.
    QTest::newRow("Einsetzen at 11") << "Einsetzen" << 11 << "T  Auswertung Fortgeschrittene" << "&HC0C0FF";
    QTest::newRow("Einsetzen at 1000") << "Einsetzen" << 1000 << "T  Auswertung Fortgeschrittene" << "&HC0C0FF";
    // Any mode other than the two practice ones keeps its colour and gets just one space after the
    // title.
    QTest::newRow("a mode button") << "Sorn" << 20 << "T " << "&HFF8080";
    QTest::newRow("the large times table") << "GroßesEinmaleins" << 110 << "T " << "&HFF8080";
    // The mode name is compared with its letter case, so "üben" is treated like a mode button in
    // spite of its range of 10.
    QTest::newRow("a key in other letter case") << "üben" << 10 << "T " << "&HFF8080";
    // There is no lower limit: -5 is not above 10 and so counts as a beginners' range.
    QTest::newRow("a negative range is small") << "Üben" << -5 << "T (Üben für Anfänger: Auswertung)" << "&H80FFFF";
}

void PrimaryQuizRulesTest::evaluationLook()
{
    QFETCH(QString, spielmodus);
    QFETCH(int, zahlenraum);
    QFETCH(QString, titel);
    QFETCH(QString, farbe);
    TestWorld world;
    GameState& s = state();
    // The start values go in first, so that the fields set below are not overwritten by them.
    PrimaryStartValues::apply(s);
    s.Spielmodus = spielmodus;
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.Titel = QStringLiteral("T");
    // Differs from both practice colours, so a row shows whether the colour was kept or replaced.
    s.Farbe = QStringLiteral("&HFF8080");
    const EvaluationLook look = primaryEvaluationLook(s);
    QCOMPARE(look.titel, titel);
    QCOMPARE(look.farbe, farbe);
}

void PrimaryQuizRulesTest::gradingFaceOfEachScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("face");    // the text of the first look
    QTest::addColumn<QString>("colour");  // its colour
    QTest::addColumn<int>("slideFrom");
    // Four screens with four rows each make 16 rows. The names stay const char* because addRow
    // formats them with "%s".
    for (const char* screen : {"frmRechnen", "frmEinsetzen", "frmEinsetzen2", "frmEinsetzen3"}) {
        // The colour of the "too easy" face is the one value that depends on the screen, and only
        // frmEinsetzen departs from the others.
        const QString own = QString::fromLatin1(screen) == "frmEinsetzen" ? QStringLiteral("&H80FFFF") : QStringLiteral("&HFFFF");
        // The beginners' face also starts its slide at 8000 instead of 8100.
        QTest::addRow("%s, the beginners' face", screen) << screen << 10 << 61 << "J" << "&H8080FF" << 8000;
        QTest::addRow("%s, too easy", screen) << screen << 20 << 160 << "J" << own << 8100;
        QTest::addRow("%s, too easy at 269", screen) << screen << 1000 << 269 << "J" << own << 8100;
        // 269 and 270 points lie on either side of the limit. On frmEinsetzen the colour changes
        // there from &H80FFFF to &HFFFF, while on the other three screens both faces have &HFFFF.
        QTest::addRow("%s, a young talent", screen) << screen << 100 << 270 << "J" << "&HFFFF" << 8100;
    }
}

void PrimaryQuizRulesTest::gradingFaceOfEachScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, zahlenraum);
    QFETCH(int, punkte);
    QFETCH(QString, face);
    QFETCH(QString, colour);
    QFETCH(int, slideFrom);
    TestWorld world;
    GameState& s = state();
    PrimaryStartValues::apply(s);
    s.Zahlenraum = static_cast<qint16>(zahlenraum);
    s.Punkte = static_cast<qint16>(punkte);
    s.PunkteFuerPlus = 270;  // no Plus is asked for
    s.Kommentar = QStringLiteral("J");
    // The last branch takes every name not listed before it, so a new screen in the data needs its
    // own branch or it is graded with the profile of frmEinsetzen3.
    const QuizProfile p = screen == "frmRechnen"      ? primaryQuizProfile()
                          : screen == "frmEinsetzen"  ? primaryFrmEinsetzenProfile()
                          : screen == "frmEinsetzen2" ? primaryFrmEinsetzen2Profile()
                                                      : primaryFrmEinsetzen3Profile();
    const Rating r = p.timeOut.rating(s);
    QVERIFY(r.first.symbolFont);
    QCOMPARE(r.first.pointSize, 96.0);
    // A missing text becomes an empty string and fails the comparison with "J", instead of being
    // read from an empty optional.
    QCOMPARE(r.first.text.value_or(QString()), face);
    QCOMPARE(r.first.colour, colour);
    QCOMPARE(r.slideLeftFrom, slideFrom);
    // The rating must bring a second look too, besides the first one checked above.
    QVERIFY(r.second);
}

QTEST_MAIN(PrimaryQuizRulesTest)
#include "test_primary_quiz_rules.moc"
