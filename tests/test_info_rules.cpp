// The start screen's information rules: Plus texts and league thresholds, the holiday countdown
// from an injected date, the date label's three answers, and the league-count cache.
#include "common/rules/clock.h"
#include "common/rules/league.h"
#include "start_screen/rules/date_label.h"
#include "start_screen/rules/holiday_countdown.h"
#include "start_screen/rules/league_count_cache.h"
#include "start_screen/rules/plus_info.h"
#include "start_screen/rules/school_data.h"
#include "tests/support/test_support.h"

#include <QtTest>

// Checks the texts, day counts and league counts behind the start screen by calling the rule
// functions directly, with no window open. Where a test takes many inputs, a slot ending in _data
// fills a table and the slot of the same name runs once for each row. Where the clock or a
// settings file matters, a local TestWorld supplies the manual time and the work folder. Expected
// texts are spelled out here, so changing a word or the indentation in the rules needs the same
// change in the tests. The slots share no fields and do not depend on their order.
class InfoRulesTest : public QObject {
    Q_OBJECT
private slots:
    void thresholdLine();
    void plusInfoByRows_data();
    void plusInfoByRows();
    void plusInfoAsksForNames();
    void parseDate_data();
    void parseDate();
    void daysLeft_data();
    void daysLeft();
    void dayCountNeverOverflows();
    void countdownTexts();
    void dateLabelHover_data();
    void dateLabelHover();
    void birthdaySetting();
    void schoolFilesSavedAsUtf8();
    void leagueCacheKeepsAnswersBriefly();
};

// The 15 leading blanks belong to the text. One expectation spells them out and the other builds
// them by number.
void InfoRulesTest::thresholdLine()
{
    QCOMPARE(PlusInfo::thresholdLine(60), QStringLiteral("               Du brauchst mindestens 60 Punkte für ein Plus!"));
    QCOMPARE(PlusInfo::thresholdLine(270), QString(15, u' ') + "Du brauchst mindestens 270 Punkte für ein Plus!");
}

// A league lasts six entries and adds 30 points, starting at 60. 41 entries give 41 / 6 = 6 full
// steps and 60 + 6 * 30 = 240; 42 give 7 steps and 270, the top, where 1000 entries stay too.
void InfoRulesTest::plusInfoByRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("line3");
    const QString entry = QStringLiteral(
        "Ein Plus kannst du dir verdienen, wenn du es schaffst, dich in die grüne Liste einzutragen und dazu brauchst du mindestens ");
    const QString climb = QStringLiteral("Nach jeweils 6 Plus steigst du in die nächsthöhere Liga auf!");
    const QString super0 = QStringLiteral("Du bist in der SUPERLIGA und brauchst mindestens 270 Punkte, um dir ein Plus zu verdienen!");
    const QString super3 = QStringLiteral("Du bist SUPER, du kannst in keine höhere Liga mehr aufsteigen!");
    QTest::newRow("no rows") << 0 << 60 << entry + "60 Punkte!"
                             << "Wenn du 6 mal über 60 Punkte geschafft hast, kommst du in die 90-er Liga!"
                             << "Du hast noch keine Eintragungen in der grünen Liste!" << QString();
    QTest::newRow("1 row") << 1 << 60 << entry + "60 Punkte!" << "Du bist in der 60-er Liga!"
                           << "Du hast schon 1 Eintragungen in der grünen Liste!" << climb;
    QTest::newRow("5 rows") << 5 << 60 << entry + "60 Punkte!" << "Du bist in der 60-er Liga!"
                            << "Du hast schon 5 Eintragungen in der grünen Liste!" << climb;
    QTest::newRow("6 rows") << 6 << 90 << entry + "90 Punkte!" << "Du bist in der 90-er Liga!"
                            << "Du hast schon 6 Eintragungen in der grünen Liste!" << climb;
    QTest::newRow("41 rows") << 41 << 240 << entry + "240 Punkte!" << "Du bist in der 240-er Liga!"
                             << "Du hast schon 41 Eintragungen in der grünen Liste!" << climb;
    // In the top league the first and last lines change and the second is empty, as there is no
    // next league to climb to.
    QTest::newRow("42 rows") << 42 << 270 << super0 << QString() << "Du hast schon 42 Eintragungen in der grünen Liste!"
                             << super3;
    QTest::newRow("1000 rows") << 1000 << 270 << super0 << QString()
                               << "Du hast schon 1000 Eintragungen in der grünen Liste!" << super3;
}

void InfoRulesTest::plusInfoByRows()
{
    QFETCH(int, rows);
    QFETCH(int, threshold);
    // forPlayer takes the threshold as an argument beside the row count, so the two are first
    // shown to belong together.
    QCOMPARE(leagueThreshold(rows), threshold);
    const PlusInfo::Lines lines = PlusInfo::forPlayer(rows, threshold);
    QTEST(lines[0], "line0");
    QTEST(lines[1], "line1");
    QTEST(lines[2], "line2");
    QTEST(lines[3], "line3");
}

// Without names no league can be told, so these lines hold no points. One sentence runs over the
// second and third entries.
void InfoRulesTest::plusInfoAsksForNames()
{
    const PlusInfo::Lines lines = PlusInfo::askForNames();
    QCOMPARE(lines[0], QStringLiteral("Ein Plus kannst du dir verdienen, wenn du es schaffst, dich in die grüne Liste einzutragen!"));
    QCOMPARE(lines[1], QStringLiteral("Gib deinen Vornamen und deinen Familiennamen ein, um herauszufinden,"));
    QCOMPARE(lines[2], QStringLiteral("in welcher Liga du bist!"));
    QCOMPARE(lines[3], QString());
}

// An invalid QDate means that the text must be refused. The whole text, apart from outer blanks,
// has to be day, month and year with dots between.
void InfoRulesTest::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");  // invalid: no date
    QTest::newRow("plain") << "1.7.2001" << QDate(2001, 7, 1);
    QTest::newRow("leading zeros") << "01.07.2027" << QDate(2027, 7, 1);
    QTest::newRow("blanks around") << "  24.12.2026 " << QDate(2026, 12, 24);
    // Two-digit years fall in two centuries: 27 becomes 2027 and 99 becomes 1999.
    QTest::newRow("two-digit year") << "1.8.27" << QDate(2027, 8, 1);
    QTest::newRow("two-digit 90s") << "1.8.99" << QDate(1999, 8, 1);
    QTest::newRow("leap day") << "29.2.2028" << QDate(2028, 2, 29);
    QTest::newRow("no leap day") << "29.2.2027" << QDate();
    QTest::newRow("start-up fallback text") << "48.0.8219" << QDate();
    QTest::newRow("month 13") << "1.13.2027" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("word") << "Sommerferien" << QDate();
    QTest::newRow("no year") << "1.7." << QDate();
    QTest::newRow("slashes") << "1/7/2027" << QDate();
    QTest::newRow("five-digit year") << "1.7.20270" << QDate();
    // More than a 32-bit int can hold: the number has to be refused and not wrapped into some
    // valid day.
    QTest::newRow("huge day") << "99999999999.7.2027" << QDate();
    QTest::newRow("text after") << "1.7.2027 Ferien" << QDate();
}

void InfoRulesTest::parseDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto parsed = HolidayCountdown::parseDate(text);
    // If presence differs the row ends here, so the optional is read below only when it holds a
    // value.
    QCOMPARE(parsed.has_value(), date.isValid());
    if (parsed) QCOMPARE(*parsed, date);
}

// A countdown needs a date after today. If the text yields none, the fixed date 29.6.2001 is tried
// by the same rule; if that is not ahead either, the result is empty.
void InfoRulesTest::daysLeft_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("feriendatum");
    QTest::addColumn<qint64>("days");  // -1: no countdown
    const QDate dec17(2026, 12, 17);
    QTest::newRow("a week ahead") << dec17 << "24.12.2026" << qint64(7);
    QTest::newRow("tomorrow") << dec17 << "18.12.2026" << qint64(1);
    // 14 days left in December, 181 from January to June and 1 in July.
    QTest::newRow("next summer") << dec17 << "1.7.2027" << qint64(196);
    // The first day of the holidays no longer counts down, so the result is empty and not 0.
    QTest::newRow("today: fallback past too") << dec17 << "17.12.2026" << qint64(-1);
    QTest::newRow("past") << dec17 << "1.7.2026" << qint64(-1);
    QTest::newRow("empty") << dec17 << "" << qint64(-1);
    QTest::newRow("start-up fallback text") << dec17 << "48.0.8219" << qint64(-1);
    QTest::newRow("no date at all") << dec17 << "bald" << qint64(-1);
    // Before 29.6.2001 the old fixed date stands in.
    QTest::newRow("fallback date ahead") << QDate(2001, 6, 1) << "" << qint64(28);
    QTest::newRow("past date, fallback ahead") << QDate(2001, 6, 1) << "1.1.2001" << qint64(28);
    QTest::newRow("on the fallback date") << QDate(2001, 6, 29) << "48.0.8219" << qint64(-1);
}

void InfoRulesTest::daysLeft()
{
    QFETCH(QDate, today);
    QFETCH(QString, feriendatum);
    QFETCH(qint64, days);
    // One minute before midnight a count from hours would turn tomorrow into 0 days; whole dates
    // still give 1.
    TestWorld world(QDateTime(today, QTime(23, 59, 0)));  // the time of day plays no part
    const auto left = HolidayCountdown::daysLeft(feriendatum, Clock::today());
    QCOMPARE(left.value_or(-1), days);
}

void InfoRulesTest::dayCountNeverOverflows()
{
    // More days than a 16-bit number holds: counted and shown exactly.
    const QDate today(2026, 12, 17);
    // About 2.9 million days. The expected value comes from QDate, so no hand-made number is
    // needed.
    const auto left = HolidayCountdown::daysLeft(QStringLiteral("31.12.9999"), today);
    QVERIFY(left.has_value());
    QCOMPARE(*left, today.daysTo(QDate(9999, 12, 31)));
    QVERIFY(*left > 32767);
    QVERIFY(HolidayCountdown::countdownLine(*left, HolidayCountdown::kSummerEnding).contains(QString::number(*left)));
    QCOMPARE(HolidayCountdown::daysLeft(QStringLiteral("1.1.1753"), today), std::nullopt);
}

// One sentence serves both the summer holidays and holidays in general through its ending. It has
// no singular form, so 1 gives "1 Tage".
void InfoRulesTest::countdownTexts()
{
    QCOMPARE(HolidayCountdown::countdownLine(7, HolidayCountdown::kSummerEnding),
             QStringLiteral("                    Noch 7 Tage bis zu den Sommerferien!!"));
    QCOMPARE(HolidayCountdown::countdownLine(1, HolidayCountdown::kHolidayEnding),
             QString(20, u' ') + "Noch 1 Tage bis zu den Ferien!!");
    QCOMPARE(HolidayCountdown::kNoDateFirstName, QStringLiteral("Es wurde kein"));
    QCOMPARE(HolidayCountdown::kNoDateFamilyName, QStringLiteral("Ferientermin eingegeben!"));
    QCOMPARE(HolidayCountdown::helpText(),
             QStringLiteral("Gib den Termin der nächsten Ferien ins Vornamen-Textfeld ein, z.B. 1.7.2001 dann gehe im Menü "
                            "auf 'Ferientermin übernehmen'."));
}

// The choice goes by the names: an empty first name asks for the holidays whatever the family name
// is, the birthday child's exact names give the birthday, and another first name gives the league.
// League rows have an empty line because hover returns just the kind and the points are not
// counted there.
void InfoRulesTest::dateLabelHover_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("feriendatum");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    const int nothing = int(DateLabel::Hover::Kind::Nothing);
    const int line = int(DateLabel::Hover::Kind::Line);
    const int league = int(DateLabel::Hover::Kind::League);
    const QString spaces(20, u' ');
    QTest::newRow("no name: holidays") << "" << "" << "24.12.2026" << line << spaces + "Noch 7 Tage bis zu den Ferien!!";
    QTest::newRow("no name, family typed") << "" << "Quendler" << "24.12.2026" << line
                                           << spaces + "Noch 7 Tage bis zu den Ferien!!";
    QTest::newRow("no name, no date") << "" << "" << "48.0.8219" << nothing << "";
    QTest::newRow("no name, date is today") << "" << "" << "17.12.2026" << nothing << "";
    // 148 days from 17.12.2026 lead to 14.5.2027. A holiday date is given too, yet the birthday
    // wins.
    QTest::newRow("birthday child") << "Huppadora" << "Quendler" << "24.12.2026" << line
                                    << spaces + "Noch 148 Tage bis zum Geburtstag von Huppa!!";
    QTest::newRow("other family name") << "Huppadora" << "Quendlerin" << "" << league << "";
    QTest::newRow("case counts") << "huppadora" << "Quendler" << "" << league << "";
    QTest::newRow("any player") << "Mia" << "" << "24.12.2026" << league << "";
}

void InfoRulesTest::dateLabelHover()
{
    QFETCH(QString, first);
    QFETCH(QString, family);
    QFETCH(QString, feriendatum);
    QFETCH(int, kind);
    QFETCH(QString, line);
    TestWorld world;  // 17.12.2026
    const DateLabel::Hover hover = DateLabel::hover(first, family, feriendatum, Clock::today(), DateLabel::sampleBirthday());
    QCOMPARE(int(hover.kind), kind);
    QCOMPARE(hover.line, line);
}

// Follows a birthday from the settings file to the label's sentence. The sample is loaded while no
// file exists; the file written next must be seen at once, so an answer kept from the first call
// would fail here.
void InfoRulesTest::birthdaySetting()
{
    TestWorld world;
    // Without the settings file: the fictional sample.
    const DateLabel::Birthday sample = DateLabel::loadBirthday();
    QCOMPARE(sample.firstName, QStringLiteral("Huppadora"));
    QCOMPARE(sample.familyName, QStringLiteral("Quendler"));
    QCOMPARE(sample.nickname, QStringLiteral("Huppa"));

    // One byte per umlaut, not UTF-8. The blanks around the family name and the line end must not
    // become part of a field. In C++ a hex escape also swallows following letters from a to f, so
    // take care when changing the names.
    world.writeWorkFile(DateLabel::kBirthdayFile, "J\xfcrgen, M\xfcller ,J\xfcrgi,3.1.2027\r\n");
    const DateLabel::Birthday school = DateLabel::loadBirthday();
    QCOMPARE(school.firstName, QStringLiteral("Jürgen"));
    QCOMPARE(school.familyName, QStringLiteral("Müller"));
    const DateLabel::Hover hover = DateLabel::hover(QStringLiteral("Jürgen"), QStringLiteral("Müller"), {},
                                                    QDate(2026, 12, 17), school);
    QCOMPARE(hover.line, QString(20, u' ') + "Noch 17 Tage bis zum Geburtstag von Jürgi!!");
    // A full date that has passed, the birthday itself and a date that cannot be read show nothing.
    const QDate jan3(2027, 1, 3);
    QCOMPARE(int(DateLabel::hover("Jürgen", "Müller", {}, jan3, school).kind), int(DateLabel::Hover::Kind::Nothing));
    // A date with a year is used once: a day later it does not move on to 2028.
    QCOMPARE(int(DateLabel::hover("Jürgen", "Müller", {}, jan3.addDays(1), school).kind), int(DateLabel::Hover::Kind::Nothing));
    QCOMPARE(DateLabel::birthdayDaysLeft(DateLabel::parseBirthday("a,b,c,31.2."), jan3), std::nullopt);
    // A yearly date counts to its next occurrence; 29 February waits for a leap year.
    QCOMPARE(DateLabel::birthdayDaysLeft(DateLabel::parseBirthday("a,b,c,2.1."), jan3), qint64(364));
    // The closing dot may be left out. On the day itself a yearly date gives 0 and not a full
    // year.
    QCOMPARE(DateLabel::birthdayDaysLeft(DateLabel::parseBirthday("a,b,c,3.1"), jan3), qint64(0));
    // 2027 has no 29 February, so the count runs 422 days and does not settle for a neighbouring
    // day.
    QCOMPARE(DateLabel::birthdayDaysLeft(DateLabel::parseBirthday("a,b,c,29.2."), jan3), jan3.daysTo(QDate(2028, 2, 29)));
    // A short line leaves names empty: an empty box never takes the birthday road.
    QCOMPARE(DateLabel::parseBirthday("Nur").familyName, QString());
}

// An editor that saves the school's files in UTF-8 puts a byte-order mark in front: the names
// read as typed, without the mark and without mojibake.
void InfoRulesTest::schoolFilesSavedAsUtf8()
{
    TestWorld world;
    // The three files below begin with these bytes, which would stick to the first field if they
    // were not removed.
    const QByteArray bom("\xEF\xBB\xBF");
    world.writeWorkFile(DateLabel::kBirthdayFile, bom + QStringLiteral("Jürgen,Müller,Jürgi,3.1.2027\r\n").toUtf8());
    const DateLabel::Birthday birthday = DateLabel::loadBirthday();
    QCOMPARE(birthday.firstName, QStringLiteral("Jürgen"));
    QCOMPARE(birthday.familyName, QStringLiteral("Müller"));
    QCOMPARE(birthday.nickname, QStringLiteral("Jürgi"));

    // A tab separates the caption from the acknowledgement; the second line has none and still
    // gives its caption.
    world.writeWorkFile(QStringLiteral("credits.txt"),
                        bom + QStringLiteral("Frau Größer\tSie hat „alles“ getestet.\r\nHerr Öztürk\r\n").toUtf8());
    const SchoolData::Credits credits = SchoolData::credits();
    QCOMPARE(credits[0].caption, QStringLiteral("Frau Größer"));
    QCOMPARE(credits[0].acknowledgement, QStringLiteral("Sie hat „alles“ getestet."));
    QCOMPARE(credits[1].caption, QStringLiteral("Herr Öztürk"));

    world.writeWorkFile(QString::fromLatin1(SchoolData::kContactFile),
                        bom + QStringLiteral("mathe@schule.example\r\nJürgen Groß\r\n").toUtf8());
    const SchoolData::Contact contact = SchoolData::contact();
    QCOMPARE(contact.address, QStringLiteral("mathe@schule.example"));
    QCOMPARE(contact.maker, QStringLiteral("Jürgen Groß"));
}

// The counter tells whether the cache asked or answered by itself: 1 after the first two calls, 3
// after two new keys, 5 after expiry and clear(), 6 at the end.
void InfoRulesTest::leagueCacheKeepsAnswersBriefly()
{
    TestWorld world;
    LeagueCountCache cache(2000);
    int queries = 0;
    std::optional<int> answer = 7;
    // Captures by reference, so the next real query returns whatever answer holds by then.
    auto count = [&] {
        ++queries;
        return answer;
    };
    QCOMPARE(cache.count("Mia", "Ober", "", count), std::optional<int>(7));
    world.advance(500);
    answer = 8;
    QCOMPARE(cache.count("Mia", "Ober", "", count), std::optional<int>(7));
    QCOMPARE(queries, 1);
    // Other names or another folder ask again.
    QCOMPARE(cache.count("Mia", "Obe", "", count), std::optional<int>(8));
    QCOMPARE(cache.count("Mia", "Obe", "/x/", count), std::optional<int>(8));
    QCOMPARE(queries, 3);
    // After its lifetime, or after clear(), the answer is fetched anew.
    world.advance(2000);
    answer = 9;
    // The entry is now exactly 2000 old: an age equal to the lifetime already counts as expired.
    QCOMPARE(cache.count("Mia", "Obe", "/x/", count), std::optional<int>(9));
    answer = 10;
    cache.clear();
    QCOMPARE(cache.count("Mia", "Obe", "/x/", count), std::optional<int>(10));
    QCOMPARE(queries, 5);
    // A failure is kept as well: a missing folder is not tried on every mouse move.
    answer = std::nullopt;
    cache.clear();
    QCOMPARE(cache.count("Tom", "", "", count), std::nullopt);
    // An empty optional is a stored answer here and must not be mistaken for a missing entry.
    QCOMPARE(cache.count("Tom", "", "", count), std::nullopt);
    QCOMPARE(queries, 6);
}

// Makes the main function that runs the private slots. The moc file is included below because the
// Q_OBJECT class stands in a .cpp file and not in a header.
QTEST_MAIN(InfoRulesTest)
#include "test_info_rules.moc"
