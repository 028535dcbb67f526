// The parts a quiz profile is built from, each held against a table: the task rows of the quiz
// shapes (the answer box for the result, an operand or the result first; negatives in brackets;
// smiley rows), the answer rules, the score rules, the reactions read from the tables with the
// edition's greeted child, the hand-over, the hooks on load and at 0 seconds, the time-out, and
// parts left empty. The engine is driven with a recording stand-in for the screen.
#include "programs/editions/editions.h"
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "quiz/rules/fill_in_quiz.h"
#include "quiz/rules/nuxel_quiz.h"
#include "quiz/rules/quiz_engine.h"
#include "quiz/rules/task_row.h"
#include "tests/support/nopp_game.h"
#include "tests/support/recording_quiz_view.h"
#include "tests/support/test_support.h"

#include <QtTest>

namespace {
using T = EquationTerm;

// The task rows of the quiz shapes, by the screens that use them.
TaskRow rowNamed(const QString& shape)
{
    const QString equals = QStringLiteral("=");
    // A null text for afterZahl2: nothing follows the second number, because in those shapes the
    // equals sign has a label of its own.
    const QString none;
    // A default TaskRow is the plain form: a, the sign, b with " =" behind it, and the result
    // asked for.
    if (shape == "a op b = [?]") return {};
    if (shape == "a op [?] = c") return fillInTaskRow(FillInLayout::frmEinsetzen);  // frmEinsetzen2 reads it from the right
    if (shape == "[?] op b = c") return fillInTaskRow(FillInLayout::frmEinsetzen3);
    if (shape == "signed a op b = [?]") return {.bracketNegatives = true};
    // Which number goes where is chosen per field. For 1 - 3 = -2 this shows the result (-2) first
    // and 3 second, and asks for a = 1.
    if (shape == "signed [?] op b = c") return {.zahl1 = T::Result, .zahl2 = T::B, .asked = T::A, .bracketNegatives = true};
    if (shape == "signed c = [?] op b") return {.zahl1 = T::B, .zahl2 = T::Result, .asked = T::A, .bracketNegatives = true};
    if (shape == "signed R = N op [?]") return {.zahl2 = T::Result, .asked = T::B, .bracketNegatives = true};
    // The smiley screens set the equals sign three blanks away from the second number, so the text
    // is given here instead of the default.
    const QString wide = QStringLiteral("   =");
    if (shape == "smileys a + b = [?]") return {.afterZahl2 = wide, .smileys = SmileyRows{}};
    if (shape == "signed smileys a + b = [?]") return {.afterZahl2 = wide, .bracketNegatives = true, .smileys = SmileyRows{}};
    // Left row for a, right row for the result, and the faces closed up (false) instead of set
    // apart. The default SmileyRows{} above draws a and b with gaps.
    const SmileyRows together{T::A, T::Result, false};
    if (shape == "smileys a + [?] = s")
        return {.zahl2 = T::Result, .asked = T::B, .afterZahl2 = none, .equalsSign = equals, .smileys = together};
    if (shape == "signed smileys a + [?] = s")
        return {.zahl2 = T::Result, .asked = T::B, .afterZahl2 = none, .equalsSign = equals, .bracketNegatives = true, .smileys = together};
    // A misspelt shape in the table ends the run at once with its name. The return after it is not
    // reached.
    qFatal("no task row %s", qPrintable(shape));
    return {};
}

// Any text other than the three listed becomes Plus. A typing error in the table still shows,
// because taskRows() compares the sign text coming back with the one in the row.
TaskSign signOf(const QString& sign)
{
    if (sign == "-") return TaskSign::Minus;
    if (sign == ":") return TaskSign::Divide;
    if (sign == ".") return TaskSign::Times;
    return TaskSign::Plus;
}

// A game of "Nopp" on a recording screen, with the profile a test changes first.
struct Game {
    // Members are built in this order, so the test world and the view exist before the engine and
    // outlive it. The engine is optional because its profile can only be prepared in the
    // constructor body, after the state has been set.
    TestWorld world;
    RecordingView view;
    std::optional<QuizEngine> engine;

    // Sets up the shared state, lets the test change a copy of the reference profile and then
    // builds the engine from it. It neither loads nor starts the game; each test does what it
    // needs.
    explicit Game(const std::function<void(QuizProfile&)>& change = {}, int spieldauer = 240)
    {
        setNoppGame();
        GameState& s = state();
        // Two points per answer, unlike the one point lost for an error, so that gains and losses
        // can be told apart in the score.
        s.PunkteProRechnung = 2;
        s.Spieldauer = static_cast<qint16>(spieldauer);
        s.Farben[18] = QStringLiteral("&H80FF80");  // the evaluation's colour, not the mode's
        s.Titel = QStringLiteral("NOPP: Anna Muster");
        s.Uebungsart = 2;
        QuizProfile profile = referenceQuizProfile();
        // The default argument is an empty function, and calling that would throw.
        if (change) change(profile);
        engine.emplace(std::move(profile), view);
    }
    // Ticks until the clock has shown 0 and the game is timed out.
    void playToTheTimeOut()
    {
        engine->start();
        // One tick more than the playing time: a game of 2 seconds shows 1, then 0, and times out
        // on the third tick.
        for (int i = 0; i <= state().Spieldauer; ++i) engine->tick();
    }
};
}

// Each rule is tested twice over where it matters: as a plain value against a table, and through
// the engine with a profile changed in just that part.
class QuizPartsTest : public QObject {
    Q_OBJECT
private slots:
    void taskRows_data();
    void taskRows();
    void smileyRows_data();
    void smileyRows();
    void answerRules_data();
    void answerRules();
    void scoreRules_data();
    void scoreRules();
    void scoreBarAndCount();
    void reactionsFromTables_data();
    void reactionsFromTables();
    void reactionOfTheProfile();
    void drawnPicturesAndThePraisedChild();
    void thermometerScaleAndStart();
    void handOver_data();
    void handOver();
    void hooks_data();
    void hooks();
    void timeOut_data();
    void timeOut();
    void partsLeftEmptyDoNothing();
};

// The equation is always given as it is calculated, a, b and result, even where the screen shows
// it in another order. The columns after the sign say what has to appear in which label.
void QuizPartsTest::taskRows_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QList<qlonglong>>("abResult");  // the drawn equation a, b, result
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("zahl1");         // LblZahl1
    QTest::addColumn<QString>("zahl2");         // LblZahl2, with what follows the number
    QTest::addColumn<QString>("equals");        // LblErgebnis, "-" untouched
    QTest::addColumn<QString>("expected");      // LblGeheimergebnis
    QTest::addColumn<QStringList>("smileys");   // left and right row, none for a row without
    using L = QList<qlonglong>;
    QTest::newRow("frmRechnen 7 . 8") << "a op b = [?]" << L{7, 8, 56} << "." << "7" << "8 =" << "-" << "56" << QStringList{};
    // 7 - [?] = 4: the second label holds the result, the child is asked for b, and the equals
    // sign goes into its own label instead of behind the number.
    QTest::newRow("fill-in 1 minus 3, 4") << "a op [?] = c" << L{7, 3, 4} << "-" << "7" << "4" << "=" << "3" << QStringList{};
    QTest::newRow("fill-in 2 square 12") << "a op [?] = c" << L{12, 12, 144} << "." << "12" << "144" << "=" << "12" << QStringList{};
    QTest::newRow("fill-in 1 plus 3, 4") << "a op [?] = c" << L{3, 4, 7} << "+" << "3" << "7" << "=" << "4" << QStringList{};
    // The same sum as in the row above, but the first operand is asked for, so b moves into the
    // first label and the result into the second.
    QTest::newRow("fill-in 3 plus 3, 4") << "[?] op b = c" << L{4, 3, 7} << "+" << "3" << "7" << "=" << "4" << QStringList{};
    QTest::newRow("fill-in 3 minus 3, 4") << "[?] op b = c" << L{7, 3, 4} << "-" << "3" << "4" << "=" << "7" << QStringList{};
    QTest::newRow("fill-in 3 division 6, 3") << "[?] op b = c" << L{18, 6, 3} << ":" << "6" << "3" << "=" << "18" << QStringList{};
    QTest::newRow("signed plus -3, 5") << "signed a op b = [?]" << L{-3, 5, 2} << "+" << "(-3)" << "5 =" << "-" << "2" << QStringList{};
    // Brackets are for display only. The expected text is a plain "-4", the form the child types.
    QTest::newRow("signed minus -4, 1") << "signed a op b = [?]" << L{-3, 1, -4} << "-" << "(-3)" << "1 =" << "-" << "-4" << QStringList{};
    // Zero is not negative and gets no brackets.
    QTest::newRow("signed times 0") << "signed a op b = [?]" << L{0, -3, 0} << "." << "0" << "(-3) =" << "-" << "0" << QStringList{};
    QTest::newRow("signed 1 minus -2, 3") << "signed [?] op b = c" << L{1, 3, -2} << "-" << "(-2)" << "3 =" << "-" << "1" << QStringList{};
    QTest::newRow("signed 1 times -3, 5") << "signed [?] op b = c" << L{-3, 5, -15} << "." << "(-15)" << "5 =" << "-" << "-3" << QStringList{};
    // Here b stands first and the result second, and a is asked for: 4 * 5 = 20 is shown as 5 and
    // 20 with the answer 4.
    QTest::newRow("signed 2 times 5, 4") << "signed c = [?] op b" << L{4, 5, 20} << "." << "5" << "20 =" << "-" << "4" << QStringList{};
    QTest::newRow("signed 2 division -3, 2") << "signed c = [?] op b" << L{-6, 2, -3} << ":" << "2" << "(-3) =" << "-" << "-6" << QStringList{};
    QTest::newRow("signed 3 plus 4, -7") << "signed R = N op [?]" << L{4, -7, -3} << "+" << "4" << "(-3) =" << "-" << "-7" << QStringList{};
    // -2 - (-7) = 5: only the numbers on display take brackets, while the asked operand -7 stays
    // bare in the expected text.
    QTest::newRow("signed 3 minus -7, 5") << "signed R = N op [?]" << L{-2, -7, 5} << "-" << "(-2)" << "5 =" << "-" << "-7" << QStringList{};
    // Both rows show five, yet the texts differ: the right row of exactly five ends in a blank. An
    // editor that strips blanks inside strings would break this row.
    QTest::newRow("Pimsel 5 + 5") << "smileys a + b = [?]" << L{5, 5, 10} << "+" << "5" << "5   =" << "-" << "10"
                                  << QStringList{"J J J J J", "J J J J J "};
    QTest::newRow("PimselMinus -4 + 3") << "signed smileys a + b = [?]" << L{-4, 3, -1} << "+" << "(-4)" << "3   =" << "-" << "-1"
                                        << QStringList{"L L L L", "J J J"};
    // Zero gives two empty rows, which is not the same as a task without smileys. Those have an
    // empty list in this column.
    QTest::newRow("PimselMinus 0 + 0") << "signed smileys a + b = [?]" << L{0, 0, 0} << "+" << "0" << "0   =" << "-" << "0"
                                       << QStringList{"", ""};
    // The right row shows the sum and not the missing operand, so the child can count the
    // difference: 5 - 2 = 3.
    QTest::newRow("Pimsel1 2 + 3") << "smileys a + [?] = s" << L{2, 3, 5} << "+" << "2" << "5" << "=" << "3" << QStringList{"JJ", "JJJJJ "};
    QTest::newRow("PimselMinus1 -5 + -5") << "signed smileys a + [?] = s" << L{-5, -5, -10} << "+" << "(-5)" << "(-10)" << "="
                                          << "-5" << QStringList{"LLLLL", "LLLLL LLLLL"};
}

void QuizPartsTest::taskRows()
{
    QFETCH(QString, shape);
    QFETCH(QList<qlonglong>, abResult);
    QFETCH(QString, sign);
    QFETCH(QString, zahl1);
    QFETCH(QString, zahl2);
    QFETCH(QString, equals);
    QFETCH(QString, expected);
    QFETCH(QStringList, smileys);
    // show() takes a, sign, b, result, so the sign from its own column goes between the first two
    // numbers of the list.
    const Task t = rowNamed(shape).show({abResult[0], signOf(sign), abResult[1], abResult[2]});
    QCOMPARE(t.first, zahl1);
    QCOMPARE(signText(t.sign), sign);
    QCOMPARE(t.second + t.afterSecond, zahl2);
    // A missing value means that the row does not write to LblErgebnis. The "-" makes that visible
    // in the table and keeps it apart from an empty text.
    QCOMPARE(t.equalsSign.value_or(QStringLiteral("-")), equals);
    QCOMPARE(t.expectedText, expected);
    // The number is checked as well as the text, since a number rule compares the value and an
    // exact rule the wording.
    QCOMPARE(t.expected, expected.toDouble());
    // An absent pair becomes an empty list and two empty rows a list of two, so the comparison
    // tells them apart.
    const QStringList rows = t.smileys ? QStringList{t.smileys->left, t.smileys->right} : QStringList{};
    QCOMPARE(rows, smileys);
}

// Each number has four texts: faces apart or together, for the left or the right row. All values
// from -10 to 10 are listed, so every change of pattern is covered.
void QuizPartsTest::smileyRows_data()
{
    // The rows of -10 to 10: faces apart below 6 (frmPimsel, PimselMinus) or together (Pimsel1,
    // PimselMinus1); the right row of 5 ends in a blank; "L" for negative numbers.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("leftApart");
    QTest::addColumn<QString>("rightApart");
    QTest::addColumn<QString>("leftTogether");
    QTest::addColumn<QString>("rightTogether");
    // The number itself becomes the row's name through addRow(), which formats like printf. A
    // failure then reads as the number it is about.
    auto row = [](int n, const char* leftApart, const char* rightApart, const char* leftTogether, const char* rightTogether) {
        QTest::addRow("%d", n) << n << QString(leftApart) << QString(rightApart) << QString(leftTogether) << QString(rightTogether);
    };
    row(-10, "LLLLL LLLLL", "LLLLL LLLLL", "LLLLL LLLLL", "LLLLL LLLLL");
    row(-9, "LLLLL LLLL", "LLLLL LLLL", "LLLLL LLLL", "LLLLL LLLL");
    row(-8, "LLLLL LLL", "LLLLL LLL", "LLLLL LLL", "LLLLL LLL");
    row(-7, "LLLLL LL", "LLLLL LL", "LLLLL LL", "LLLLL LL");
    row(-6, "LLLLL L", "LLLLL L", "LLLLL L", "LLLLL L");
    // The one size where left and right differ, for negative numbers as well as for 5: the right
    // row carries a blank at its end in both styles.
    row(-5, "L L L L L", "L L L L L ", "LLLLL", "LLLLL ");
    row(-4, "L L L L", "L L L L", "LLLL", "LLLL");
    row(-3, "L L L", "L L L", "LLL", "LLL");
    row(-2, "L L", "L L", "LL", "LL");
    row(-1, "L", "L", "L", "L");
    // Nothing is drawn for zero, neither a face nor a blank.
    row(0, "", "", "", "");
    row(1, "J", "J", "J", "J");
    row(2, "J J", "J J", "JJ", "JJ");
    row(3, "J J J", "J J J", "JJJ", "JJJ");
    row(4, "J J J J", "J J J J", "JJJJ", "JJJJ");
    row(5, "J J J J J", "J J J J J ", "JJJJJ", "JJJJJ ");
    // From six faces on they stand in groups of five whatever the style, so the four texts are the
    // same.
    row(6, "JJJJJ J", "JJJJJ J", "JJJJJ J", "JJJJJ J");
    row(7, "JJJJJ JJ", "JJJJJ JJ", "JJJJJ JJ", "JJJJJ JJ");
    row(8, "JJJJJ JJJ", "JJJJJ JJJ", "JJJJJ JJJ", "JJJJJ JJJ");
    row(9, "JJJJJ JJJJ", "JJJJJ JJJJ", "JJJJJ JJJJ", "JJJJJ JJJJ");
    row(10, "JJJJJ JJJJJ", "JJJJJ JJJJJ", "JJJJJ JJJJJ", "JJJJJ JJJJJ");
}

void QuizPartsTest::smileyRows()
{
    QFETCH(int, n);
    QFETCH(QString, leftApart);
    QFETCH(QString, rightApart);
    QFETCH(QString, leftTogether);
    QFETCH(QString, rightTogether);
    // The second argument sets the faces apart, the third selects the right row with its special
    // case for five.
    QCOMPARE(smileyRowText(n, true, false), leftApart);
    QCOMPARE(smileyRowText(n, true, true), rightApart);
    QCOMPARE(smileyRowText(n, false, false), leftTogether);
    QCOMPARE(smileyRowText(n, false, true), rightTogether);
}

void QuizPartsTest::answerRules_data()
{
    QTest::addColumn<bool>("exactText");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<bool>("right");
    QTest::newRow("number 12") << false << "." << "12" << "12" << true;
    // With "." as the separator a comma ends the number, so "12,7" is read as 12 and accepted.
    QTest::newRow("number, the comma ends it") << false << "." << "12,7" << "12" << true;
    QTest::newRow("number 13") << false << "." << "13" << "12" << false;
    QTest::newRow("negative number") << false << "." << "-12" << "-12" << true;
    // The screen shows negative numbers in brackets, but typed brackets do not make a number.
    // Compare the expected texts of the signed task rows, which have none.
    QTest::newRow("number in brackets is none") << false << "." << "(-12)" << "-12" << false;
    QTest::newRow("decimal comma") << false << "," << "37,5" << "37.5" << true;
    // With the comma as separator, reading stops at the point: 37 is not 37.5, even though the
    // typed text is the same as the expected one. Number rules do not compare wording.
    QTest::newRow("decimal point read as 37") << false << "," << "37.5" << "37.5" << false;
    QTest::newRow("exact text") << true << "." << "a² + 2ab + b²" << "a² + 2ab + b²" << true;
    QTest::newRow("exact text, case") << true << "." << "A² + 2ab + b²" << "a² + 2ab + b²" << false;
    QTest::newRow("exact text, a blank") << true << "." << "a² +2ab + b²" << "a² + 2ab + b²" << false;
    // Only the last character differs, an ordinary 2 against the raised one. Exact rules accept no
    // look-alikes.
    QTest::newRow("exact text, 2 for ²") << true << "." << "a2 + 2ab + b2" << "a2 + 2ab + b²" << false;
    QTest::newRow("chosen offer") << true << "." << "(a - b)²" << "(a - b)²" << true;
    // Two empty texts are equal but still not right. Without an expected text no answer can score.
    QTest::newRow("no expected text") << true << "." << "" << "" << false;
}

void QuizPartsTest::answerRules()
{
    QFETCH(bool, exactText);
    QFETCH(QString, separator);
    QFETCH(QString, given);
    QFETCH(QString, expectedText);
    QFETCH(bool, right);
    AnswerRule rule;
    rule.kind = exactText ? AnswerRule::Kind::ExactText : AnswerRule::Kind::Number;
    // The rule takes one character, so the separator column must not be empty.
    rule.decimalSeparator = separator.front();
    Task task;
    task.expectedText = expectedText;
    task.expected = expectedText.toDouble();
    QCOMPARE(rule.isRight(given, task), right);
}

// The last column belongs to the score before the answer, so one row describes three separate
// questions put to the same starting score.
void QuizPartsTest::scoreRules_data()
{
    QTest::addColumn<int>("pointsRight");  // 0: PunkteProRechnung
    QTest::addColumn<int>("pointsWrong");
    QTest::addColumn<int>("penaltyBelow");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("afterRight");  // with 3 points per answer
    QTest::addColumn<int>("afterWrong");
    QTest::addColumn<bool>("penalty");    // for the score before the answer
    QTest::newRow("reference 5") << 0 << 1 << -10 << 5 << 8 << 4 << false;
    // The limit itself is allowed: a penalty needs a score below -10. A wrong answer takes it to
    // -11, and the next row shows that score ending the game.
    QTest::newRow("reference -10 plays on") << 0 << 1 << -10 << -10 << -7 << -11 << false;
    QTest::newRow("reference -11 ends") << 0 << 1 << -10 << -11 << -8 << -12 << true;
    // 32766 + 3 would be 32769, too large for 16 bits. The score stops at 32767 and does not wrap
    // round to a negative number.
    QTest::newRow("reference saturates") << 0 << 1 << -10 << 32766 << 32767 << 32765 << false;
    // The same at the lower end: taking one from -32768 leaves it where it is.
    QTest::newRow("reference at the floor") << 0 << 1 << -10 << -32768 << -32765 << -32768 << true;
    // Points fixed by the rule win over the 3 per answer that the test passes in: 4 + 4 = 8, and 4
    // - 8 = -4.
    QTest::newRow("multiple choice +4 -8") << 4 << 8 << -20 << 4 << 8 << -4 << false;
    QTest::newRow("multiple choice -20 plays on") << 4 << 8 << -20 << -20 << -16 << -28 << false;
    QTest::newRow("multiple choice -28 ends") << 4 << 8 << -20 << -28 << -24 << -36 << true;
    QTest::newRow("typed +8 -1") << 8 << 1 << -10 << 0 << 8 << -1 << false;
}

void QuizPartsTest::scoreRules()
{
    QFETCH(int, pointsRight);
    QFETCH(int, pointsWrong);
    QFETCH(int, penaltyBelow);
    QFETCH(int, punkte);
    QFETCH(int, afterRight);
    QFETCH(int, afterWrong);
    QFETCH(bool, penalty);
    ScoreRule rule;
    // Zero in the table leaves the field at its default, so right() falls back to the points
    // passed as its second argument.
    if (pointsRight) rule.pointsRight = static_cast<qint16>(pointsRight);
    rule.pointsWrong = static_cast<qint16>(pointsWrong);
    rule.penaltyBelow = static_cast<qint16>(penaltyBelow);
    const auto p = static_cast<qint16>(punkte);
    QCOMPARE(rule.right(p, 3), qint16(afterRight));
    QCOMPARE(rule.wrong(p), qint16(afterWrong));
    QCOMPARE(rule.isPenalty(p), penalty);
}

void QuizPartsTest::scoreBarAndCount()
{
    // The reference counts wrong answers in AnzahlFehler and draws the thermometer.
    Game reference;
    // The log is cleared after the start, so the "bar 0" checked below comes from the wrong answer
    // and not from starting. The score is -1 by then, and the bar does not go below 0.
    reference.engine->start();
    reference.view.log.clear();
    reference.engine->check(QStringLiteral("x"));
    QCOMPARE(state().AnzahlFehler, qint16(1));
    QCOMPARE(reference.view.only({"bar"}), QStringList{"bar 0"});
    // Without a bar and with a count of its own: no thermometer, AnzahlFehler left alone.
    Game own([](QuizProfile& p) {
        // An empty bar function switches the thermometer off, while scoring goes on as usual.
        p.score.bar = nullptr;
        p.score.ownErrorCount = true;
    });
    own.engine->start();
    // Set after the start to a value that one more error would change to 8. The engine's own count
    // goes to 1 instead.
    state().AnzahlFehler = 7;
    own.engine->check(QStringLiteral("x"));
    QCOMPARE(state().AnzahlFehler, qint16(7));
    QCOMPARE(own.engine->wrongAnswers(), qint16(1));
    // The log was not cleared, so this covers the start as well as the answer.
    QVERIFY(own.view.only({"bar"}).isEmpty());
}

void QuizPartsTest::reactionsFromTables_data()
{
    QTest::addColumn<bool>("tibo");
    QTest::addColumn<bool>("nuxel");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("lines");    // first line, "-" for none
    QTest::addColumn<QString>("caption");  // "-" for none
    QTest::newRow("1 point") << false << false << 1 << "Anna" << "schwein.wmf" << "Wow.wav" << "Richtig gerechnet!!" << "-";
    // The picture and the text come with this right answer too, but no sound does. The sound
    // depends on the score.
    QTest::newRow("3 points") << false << false << 3 << "Anna" << "schwein.wmf" << "" << "Richtig gerechnet!!" << "-";
    QTest::newRow("200 Morlinde") << false << false << 200 << "Morlinde" << "schwein.wmf" << "Wow.wav" << "Richtig gerechnet!!"
                                  << "Morla, du bist super!!";
    QTest::newRow("200 Anna") << false << false << 200 << "Anna" << "schwein.wmf" << "Wow.wav" << "Richtig gerechnet!!" << "-";
    // The greeted name is compared with upper and lower case kept apart.
    QTest::newRow("200 morlinde") << false << false << 200 << "morlinde" << "schwein.wmf" << "Wow.wav" << "Richtig gerechnet!!" << "-";
    // The greeting belongs to a certain score. At 202 the same child gets none from the reference
    // table, whereas the Nuxel table greets at 202.
    QTest::newRow("202 Morlinde") << false << false << 202 << "Morlinde" << "schwein.wmf" << "" << "Richtig gerechnet!!" << "-";
    QTest::newRow("Tibo99 greets Morlinde too") << true << false << 200 << "Morlinde" << "schwein.wmf" << "Wow.wav"
                                                << "Richtig gerechnet!!" << "Morla, du bist super!!";
    QTest::newRow("Nuxel 202 Morlinde") << false << true << 202 << "Morlinde" << "gut.bmp" << "Yahooc.wav" << "-"
                                        << "Morla, du bist super!!";
}

void QuizPartsTest::reactionsFromTables()
{
    QFETCH(bool, tibo);
    QFETCH(bool, nuxel);
    QFETCH(int, punkte);
    QFETCH(QString, vorname);
    QFETCH(QString, picture);
    QFETCH(QString, sound);
    QFETCH(QString, lines);
    QFETCH(QString, caption);
    TestWorld world;
    if (tibo) setEdition(tiboEdition());
    state().Punkte = static_cast<qint16>(punkte);
    state().Vorname = vorname;
    // Read after the edition has been set, so that a table depending on the edition would be the
    // right one.
    const FeedbackTables tables = nuxel ? nuxelFeedback() : referenceFeedback();
    // Fixes the draw, since several sounds may be possible at one score and the row names a single
    // one. The default source comes back straight after the call.
    Random::setScript({0.0});
    const Reaction r = Reactions{}.right(tables, state());
    Random::useDefault();
    QCOMPARE(r.picture, picture);
    QCOMPARE(r.sound, sound);
    // Text lines and caption are optional parts of a reaction. "-" marks one that is missing,
    // which is different from one that is there but empty.
    QCOMPARE(r.lines ? r.lines->first : QStringLiteral("-"), lines);
    QCOMPARE(r.startCaption.value_or(QStringLiteral("-")), caption);
}

void QuizPartsTest::reactionOfTheProfile()
{
    // A screen's own reactions replace the tables' at the same moments of the engine.
    Game game([](QuizProfile& p) {
        p.reactions.right = [](const FeedbackTables&, const GameState& s) {
            // The score is built into the sound's name. The expected "m2.wav" therefore proves
            // that the points are added before the reaction is asked for.
            return Reaction{QStringLiteral("mgut5.wmf"), QStringLiteral("m%1.wav").arg(s.Punkte), {}, QStringLiteral("Kravo, du bist super!!")};
        };
        p.reactions.wrong = [](const FeedbackTables&, const GameState&) { return Reaction{QStringLiteral("mschle1.wmf"), {}, {}, {}}; };
        p.reactions.thirdTry = [](const FeedbackTables&) { return Reaction{QStringLiteral("mschle.wmf"), {}, {}, {}}; };
        p.reactions.wrongCount = [](const FeedbackTables&, int count) { return QStringLiteral("count%1.wav").arg(count); };
    });
    QuizEngine& engine = *game.engine;
    engine.start();
    game.view.log.clear();
    engine.check(engine.task()->expectedText);
    // No "lines" entry appears, because the reaction left that part empty and the engine does not
    // replace it with the table's text.
    QCOMPARE(game.view.only({"picture", "lines", "sound", "caption"}),
             (QStringList{"picture mgut5.wmf", "sound m2.wav", "caption Kravo, du bist super!! 0"}));
    game.view.log.clear();
    for (int i = 0; i < 3; ++i) engine.check(QStringLiteral("x"));
    // On the first two errors the count's sound follows the picture. On the third the third-try
    // picture comes in between, and the count's sound is last. The right answer before them does
    // not count.
    QCOMPARE(game.view.only({"picture", "lines", "sound"}),
             (QStringList{"picture mschle1.wmf", "sound count1.wav", "picture mschle1.wmf", "sound count2.wav",
                          "picture mschle1.wmf", "picture mschle.wmf", "sound count3.wav"}));
}

// Pictures drawn from a row (one file: no draw), a milestone's own picture in place of the drawn
// one, and a praised child of the quiz's own instead of the edition's.
void QuizPartsTest::drawnPicturesAndThePraisedChild()
{
    TestWorld world;
    FeedbackTables t = referenceFeedback();
    t.rightPictures = {QStringLiteral("a.wmf"), QStringLiteral("b.wmf"), QStringLiteral("c.wmf")};
    t.wrongPictures = {QStringLiteral("w.wmf")};
    // A milestone's picture goes with one exact score and wins over the drawn one. The row for 60
    // points below expects m.wmf although its draw would pick a.wmf.
    t.milestonePictures = {{60, QStringLiteral("m.wmf")}};
    t.praisedChild = GreetedChild{QStringLiteral("Kravomir"), QStringLiteral("Kravo")};
    state().Vorname = QStringLiteral("Kravomir");
    struct Row {
        int punkte;
        double draw;
        const char* picture;
        const char* caption;
    };
    // A draw picks an index by its share of the three files: 0.5 * 3 = 1.5 gives index 1, b.wmf,
    // and 0.9 * 3 = 2.7 gives index 2, c.wmf. A draw of 0.0 gives a.wmf.
    for (const Row& r : {Row{3, 0.5, "b.wmf", "-"}, Row{4, 0.9, "c.wmf", "-"}, Row{60, 0.0, "m.wmf", "-"},
                         Row{200, 0.0, "a.wmf", "Kravo, du bist super!!"}}) {
        state().Punkte = static_cast<qint16>(r.punkte);
        // The first number is for the picture. The second is there for a further draw in the same
        // reaction, so the picture has to be drawn first.
        Random::setScript({r.draw, 0.0});
        const Reaction right = Reactions{}.right(t, state());
        QCOMPARE(right.picture, QString::fromLatin1(r.picture));
        QCOMPARE(right.startCaption.value_or(QStringLiteral("-")), QString::fromUtf8(r.caption));
    }
    state().Vorname = QStringLiteral("Morlinde");  // the edition's greeted child is not this quiz's
    // The score is still 200 from the last round of the loop, the very score at which Kravomir was
    // greeted. So it is the name that makes the difference.
    QVERIFY(!Reactions{}.right(t, state()).startCaption);
    // An empty script: a table with a single picture has to manage without any random number.
    Random::setScript({});
    QCOMPARE(Reactions{}.wrong(t, state()).picture, QStringLiteral("w.wmf"));  // one file, no draw
    Random::useDefault();
    // Without rows the single pictures stay, as on every quiz before.
    const FeedbackTables plain = referenceFeedback();
    QCOMPARE(Reactions{}.right(plain, state()).picture, QStringLiteral("schwein.wmf"));
    QCOMPARE(Reactions{}.wrong(plain, state()).picture, QStringLiteral("falsch.wmf"));
    // The load sound's delay has this value in the reference table unless a quiz sets its own.
    QCOMPARE(plain.loadSoundMs, 50);
}

// A thermometer of its own scale; a bar that Start leaves as it stands.
void QuizPartsTest::thermometerScaleAndStart()
{
    // 30 units for each point: 100 * 30 = 3000.
    QCOMPARE(Scoring::thermometer(100).height, 3000);
    // 224 * 30 would be 6720, but the bar is expected at its full height of 6800. At 223 points it
    // still follows the scale, 223 * 30 = 6690, and its top is measured down from 6794.
    QCOMPARE(Scoring::thermometer(224).height, 6800);
    QCOMPARE(Scoring::thermometer(223).top, 6794 - 6690);
    // 40 units per point with the same base line. 169 * 40 = 6760 leaves 6794 - 6760 = 34 at the
    // top, and one more point gives 6800 and fills the bar.
    const Scoring::ThermometerScale steep{40, 6794};
    QCOMPARE(Scoring::thermometer(169, steep).top, 34);
    QCOMPARE(Scoring::thermometer(170, steep).top, 0);
    QCOMPARE(Scoring::thermometer(170, steep).height, 6800);
    Game reference;
    reference.engine->start();
    QCOMPARE(reference.view.only({"bar"}), QStringList{"bar 0"});
    // Without a value for the start, starting does not draw the bar at all. Setting it to 0 would
    // draw an empty one instead.
    Game asItStands([](QuizProfile& p) { p.score.barAtStart = std::nullopt; });
    asItStands.engine->start();
    QVERIFY(asItStands.view.only({"bar"}).isEmpty());
    asItStands.engine->check(asItStands.engine->task()->expectedText);
    // Two points at 30 units each. This is the first entry in the log, so the bar is drawn from
    // the first answer on.
    QCOMPARE(asItStands.view.only({"bar"}), QStringList{"bar 60"});
}

// Each row changes one or two parts of the hand-over and names the steps seen by the screen
// together with the state that the evaluation will read.
void QuizPartsTest::handOver_data()
{
    QTest::addColumn<bool>("waits");
    QTest::addColumn<QString>("look");  // "edition", "none" or "Tibo99" (an edition without a table)
    QTest::addColumn<bool>("resets");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<int>("uebungsart");
    QTest::addColumn<QString>("liste");  // the rule's list ("" none) and the Liste handed on
    const QStringList waiting{"banner", "timer 3 on", "timer 3 off", "evaluation"};
    // Without the wait there is neither a banner nor a running timer, yet timer 3 is still
    // switched off first. Both ways end in the same final steps.
    const QStringList direct{"timer 3 off", "evaluation"};
    QTest::newRow("reference") << true << "edition" << false << waiting << "Auswertung: Nopp, das kleine Einmaleins:  Anna"
                               << "&H80FF80" << 2 << "";
    // The practice kind was 2 and is expected as 0, the only change in the state compared with the
    // row before.
    QTest::newRow("direct, resets the practice kind") << false << "edition" << true << direct
                                                      << "Auswertung: Nopp, das kleine Einmaleins:  Anna" << "&H80FF80" << 0 << "";
    // With no look the title keeps the text set by Game, and the colour is &HFFC0C0 instead of the
    // evaluation's &H80FF80.
    QTest::newRow("no look keeps title and colour") << true << "none" << true << waiting << "NOPP: Anna Muster" << "&HFFC0C0" << 0
                                                    << "";
    QTest::newRow("edition without a table") << false << "Tibo99" << false << direct << "NOPP: Anna Muster" << "&HFFC0C0" << 2
                                             << "";
    QTest::newRow("a list of its own") << true << "edition" << false << waiting << "Auswertung: Nopp, das kleine Einmaleins:  Anna"
                                       << "&H80FF80" << 2 << "pimsel";
}

void QuizPartsTest::handOver()
{
    QFETCH(bool, waits);
    QFETCH(QString, look);
    QFETCH(bool, resets);
    QFETCH(QStringList, steps);
    QFETCH(QString, titel);
    QFETCH(QString, farbe);
    QFETCH(int, uebungsart);
    QFETCH(QString, liste);
    // The lambda captures the fetched values by reference. That is fine because the constructor of
    // Game calls it at once and does not keep it.
    Game game([&](QuizProfile& p) {
        p.handOver.waits = waits;
        p.handOver.leavingResetsUebungsart = resets;
        p.handOver.liste = liste;
        if (look == "none") p.handOver.look = nullptr;
    });
    // The edition changes after the profile was built, and the row still expects Tibo99's result.
    // So the look is asked for the current edition at the hand-over and not beforehand.
    if (look == "Tibo99") setEdition(tiboEdition());
    game.view.log.clear();
    game.engine->requestHandOver();
    if (waits) {
        // Title and colour must be written as late as the tick, since the old screen still stands
        // while the banner is shown.
        QCOMPARE(state().Titel, QStringLiteral("NOPP: Anna Muster"));  // nothing is written before the tick
        game.engine->handOverTick();
    }
    QCOMPARE(game.view.only({"banner", "timer 3", "evaluation"}), steps);
    QCOMPARE(state().Titel, titel);
    QCOMPARE(state().Farbe, farbe);
    QCOMPARE(state().Uebungsart, qint16(uebungsart));
    // "nopp" is what remains when the rule names no list of its own; a list in the rule replaces
    // it.
    QCOMPARE(state().Liste, liste.isEmpty() ? QStringLiteral("nopp") : liste);
    // A second request after the evaluation has opened, as from a double click, must not open it
    // again.
    game.engine->requestHandOver();
    QCOMPARE(game.view.only({"evaluation"}).size(), 1);  // only one hand-over
}

// The hooks work at two moments: on load, where they may change the points and the title, and when
// the clock reaches 0, where they may write a title once more.
void QuizPartsTest::hooks_data()
{
    QTest::addColumn<bool>("onePointMore");
    QTest::addColumn<int>("punkteProRechnung");
    QTest::addColumn<QString>("rangeFrom");  // "" for no title hook
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<int>("pointsAfterLoad");
    QTest::addColumn<QString>("titleAtLoad");  // "reference", "fill-in 2" or "" for none
    QTest::addColumn<QString>("title");      // written at 0, "" for none
    const QString reference = QStringLiteral("reference");
    QTest::newRow("reference") << false << 2 << "" << 50 << 2 << reference << "";
    QTest::newRow("one point more") << true << 2 << "" << 50 << 3 << reference << "";
    // 32767 + 1 does not fit into 16 bits, so the hook leaves the points at the upper limit.
    QTest::newRow("one point more, saturated") << true << 32767 << "" << 50 << 32767 << reference << "";
    QTest::newRow("title from 1, 50") << false << 2 << "one" << 50 << 2 << reference << "Zahlenraum von 1 bis 50: Anna Muster";
    QTest::newRow("title from 1, 10") << false << 2 << "one" << 10 << 2 << reference << "Zahlenraum von 1 bis 10: Anna Muster";
    QTest::newRow("title from -200") << false << 2 << "minus" << 200 << 2 << reference
                                     << "Zahlenraum von -200 bis 200: Anna Muster";
    // The title hook is set here but expected to write nothing for this range. It does not cover
    // every number range, as the next row shows for 40.
    QTest::newRow("no title at 400") << false << 2 << "one" << 400 << 2 << reference << "";
    QTest::newRow("no title at 40") << false << 2 << "minus" << 40 << 2 << reference << "";
    QTest::newRow("fill-in 2 title at load") << false << 2 << "" << 50 << 2 << "fill-in 2" << "";
    QTest::newRow("no title at load") << false << 2 << "" << 50 << 2 << "" << "";
}

void QuizPartsTest::hooks()
{
    QFETCH(bool, onePointMore);
    QFETCH(int, punkteProRechnung);
    QFETCH(QString, rangeFrom);
    QFETCH(int, zahlenraum);
    QFETCH(int, pointsAfterLoad);
    QFETCH(QString, titleAtLoad);
    QFETCH(QString, title);
    Game game(
        [&](QuizProfile& p) {
            if (onePointMore) p.hooks.onLoad = oneMorePointPerAnswer;
            // The hook is made by a function that fixes the start of the range: 1, or the negative
            // of the number range. The range itself is read from the state later, so it can still
            // be set below.
            if (!rangeFrom.isEmpty()) p.hooks.titleAtZero = rangeTitleAtZero(rangeFrom == "one" ? RangeFrom::One : RangeFrom::MinusN);
            if (titleAtLoad == "fill-in 2") p.hooks.titleAtLoad = [](const GameState& s) { return fillInTitleAtLoad(FillInLayout::frmEinsetzen2, s); };
            if (titleAtLoad.isEmpty()) p.hooks.titleAtLoad = nullptr;
        },
        3);
    // Set after Game, which writes values of its own, and before load(), which runs the hook on
    // them.
    state().PunkteProRechnung = static_cast<qint16>(punkteProRechnung);
    state().Zahlenraum = static_cast<qint16>(zahlenraum);
    game.engine->load();
    QCOMPARE(state().PunkteProRechnung, qint16(pointsAfterLoad));
    // The reference puts the time in brackets behind the title, while the fill-in quiz puts its
    // own word in front and leaves the brackets out. Both show the 3 seconds of this short game.
    const QStringList loadTitles{
        titleAtLoad == "reference"   ? QStringLiteral("title NOPP: Anna Muster (Zeit: 3)")
        : titleAtLoad == "fill-in 2" ? QStringLiteral("title Einsetzen: NOPP: Anna Muster Zeit: 3")
                                     : QString()};
    QCOMPARE(game.view.only({"title"}), titleAtLoad.isEmpty() ? QStringList{} : loadTitles);
    game.view.log.clear();
    game.engine->start();
    game.engine->tick();
    game.engine->tick();
    // Two ticks leave 1 second. Up to here no title may be written, so the one below really
    // belongs to 0.
    QVERIFY(game.view.only({"title"}).isEmpty());
    game.view.log.clear();
    game.engine->tick();  // the clock shows 0: the title before the mode colour
    game.engine->tick();  // the time-out: the same again
    // The order counts: the title is written before the colour. The pair is expected twice, once
    // for the tick that shows 0 and once for the time-out after it.
    const QStringList titled{"title " + title, "colour &HFFC0C0"};
    QCOMPARE(game.view.only({"title", "colour"}), title.isEmpty() ? (QStringList{"colour &HFFC0C0", "colour &HFFC0C0"}) : titled + titled);
}

void QuizPartsTest::timeOut_data()
{
    QTest::addColumn<bool>("tibo");
    QTest::addColumn<bool>("buildsComment");
    QTest::addColumn<QString>("kommentar");
    QTest::newRow("Morla99 builds the comment") << false << true << "(Du brauchst aber mindestens 60 Punkte, um ein Plus zu bekommen!) ";
    // The text set before the game has to survive the time-out when the screen builds no comment.
    QTest::newRow("a screen without comment") << false << false << "vorher";
    // The same text that Tibo99's own rule gives for 0 points in a larger number range. The
    // threshold of 60 leaves no trace in it.
    QTest::newRow("Tibo99 builds its own, without a Plus hint") << true << true << "Der Zahlenraum ist größer als 10!";
}

void QuizPartsTest::timeOut()
{
    QFETCH(bool, tibo);
    QFETCH(bool, buildsComment);
    QFETCH(QString, kommentar);
    Game game([&](QuizProfile& p) { p.timeOut.buildsComment = buildsComment; }, 2);
    // Set after Game was built, so the comment rule must be looked up through the current edition
    // when the time runs out.
    if (tibo) setEdition(tiboEdition());
    state().PunkteFuerPlus = 60;
    state().Kommentar = QStringLiteral("vorher");
    // No answer is given, so the game ends with 0 points, below the threshold in each row.
    game.playToTheTimeOut();
    QCOMPARE(game.engine->phase(), QuizEngine::Phase::TimedOut);
    QCOMPARE(state().Kommentar, kommentar);
}

// An unset part means that its step is left out, not that the engine falls back to the reference.
// Everything else, above all the scoring and the phases, has to go on.
void QuizPartsTest::partsLeftEmptyDoNothing()
{
    Game plain(
        [](QuizProfile& p) {
            p.clock.goSound = nullptr;
            p.clock.warningColour = nullptr;
            // This part stays callable and returns an empty value instead of being null. The speed
            // step has to accept that as nothing to show.
            p.clock.speedDisplay = [](long long) { return std::optional<QuizClock::SpeedDisplay>(); };
            p.reactions.right = nullptr;
            p.reactions.wrongCount = nullptr;
            p.timeOut.rating = nullptr;
        },
        6);
    plain.engine->start();
    plain.view.log.clear();
    plain.engine->check(plain.engine->task()->expectedText);
    plain.engine->check(QStringLiteral("x"));
    // One right answer for 2 points and one wrong for 1 leave 2 - 1 = 1, although neither reaction
    // was complete.
    QCOMPARE(state().Punkte, qint16(1));
    // The picture and the line come from the wrong answer alone. The right one shows nothing, and
    // without a count function the error makes no sound.
    QCOMPARE(plain.view.only({"picture", "lines", "sound"}), (QStringList{"picture falsch.wmf", "lines Leider falsch!"}));
    // Seven ticks for 6 seconds: six to bring the clock to 0 and one for the time-out.
    for (int i = 0; i <= 6; ++i) plain.engine->tick();
    QCOMPARE(plain.engine->phase(), QuizEngine::Phase::TimedOut);
    // Without a warning colour the mode colour is not written at the end either, since there is
    // nothing to put back.
    QVERIFY(plain.view.only({"sound", "colour", "speed"}).isEmpty());
    // The rating step is still carried out with an empty rating, which the recording view notes as
    // "-".
    QVERIFY(plain.view.log.contains("rating -"));
}

QTEST_MAIN(QuizPartsTest)
#include "test_quiz_parts.moc"
