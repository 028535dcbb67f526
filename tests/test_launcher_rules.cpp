// The mode catalogue and the launcher's decisions without the start screen: what each mode's
// click and launch write, the empty-name reactions, short games, cheat names, practice codes,
// the teacher's login, and the views of the result lists.
#include "common/rules/access_code.h"
#include "programs/editions/editions.h"
#include "common/rules/random_source.h"
#include "start_screen/rules/launcher.h"
#include "start_screen/rules/result_views.h"
#include "tests/support/test_support.h"

#include <QtTest>

namespace {
// The colour table as the start screen fills it at start.
void fillColours(GameState& s)
{
    // The array index is the colour number and the text is the colour. The numbers have gaps (2,
    // 5, 7 and others), so this function leaves those slots as they are. Some texts are "&H" hex
    // and some plain decimal.
    const std::pair<int, const char*> table[] = {
        {1, "&H80FFFF"}, {3, "&H80FF80"},  {4, "49152"},     {6, "&H8080FF"},  {9, "&H80C0FF"},
        {10, "&HC0C0FF"}, {11, "16761087"}, {12, "16744703"}, {13, "&HC0E0FF"}, {14, "&HFF8080"},
        {18, "&HFFC0C0"}, {19, "16777152"}, {20, "&HFFFF80"}, {21, "&HC0C0C0"}};
    // Each text goes in unchanged, without conversion to a number, because the tests compare Farbe
    // as text: "49152" has to come back as "49152".
    for (const auto& [i, text] : table) s.Farben[i] = QString::fromLatin1(text);
}

// Values an earlier launch left: a mode that does not write a value keeps these.
void fillEarlierLaunch(GameState& s)
{
    // "vorher" and -7 are markers that no launch is expected to write, so finding one afterwards
    // proves that the mode left the field alone. The names and Spieldauer get no marker because
    // every row of catalogueLaunch expects them to be written.
    s.Rechenart = "vorher";
    s.Zahlenraum = -7;
    s.Liste = "vorher";
    s.Farbe = "vorher";
    s.Titel = "vorher";
    s.PunkteProRechnung = -7;
    s.Uebungsart = -7;
}

// Clicks the mode, then runs the launcher with the given boxes.
LaunchDecision launch(const QString& key, NameBoxes boxes, const Launcher::SpecialCodes& codes = {})
{
    // An unknown key gives a default decision instead of a crash on a null mode. The click has to
    // come before decide, which works from the Spielmodus in the state. The boxes come by value,
    // so a special code that changes them changes only this copy.
    const ModeEntry* mode = ModeCatalogue::byKey(key);
    if (!mode) return {};
    Launcher::modeClicked(state(), *mode);
    return Launcher::decide(state(), boxes, codes);
}

// Makes the next reaction draw give r of n.
void scriptDraw(int r, int n) { Random::setScript({(r - 1 + 0.5) / n}); }
}

// Qt Test runs the private slots in the order they are declared, and runs a slot with a matching
// _data function once per row. Each test builds its own TestWorld and then fills the shared
// state() with what it needs. catalogueIsTheEditions swaps the running edition for one without
// modes and stands last.
class LauncherRulesTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueLaunch_data();
    void catalogueLaunch();
    void everyKeyOnceInLauncherOrder();
    void emptyFirstNameReacts_data();
    void emptyFirstNameReacts();
    void blanksAreAName();
    void shortGames_data();
    void shortGames();
    void superstarAndBinomialCheats();
    void practiceCodes_data();
    void practiceCodes();
    void specialCodesRunWhereTheModeSaysAndWin();
    void emptyFamilyAndClassDefaults();
    void teacherLoginNeverReachesTitle();
    void mistypedCodeNeverLeavesTheBoxes_data();
    void mistypedCodeNeverLeavesTheBoxes();
    void namesAreTakenLiterally();
    void unknownKeyDoesNothing();
    void greenListViewsAndMitNamen();
    void viewsMaskTeacherLogin();
    void catalogueIsTheEditions();
};

// One row for each of the sixteen modes, all launched as Anna Huber, 3a. A column holding "vorher"
// or -7 says that the launch must not touch that value, see fillEarlierLaunch.
void LauncherRulesTest::catalogueLaunch_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("rechenart");
    QTest::addColumn<int>("zahlenraum");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("farbe");
    QTest::addColumn<int>("uebungsart");
    // Spielmodus after the launch. It differs from the clicked key in the last row only.
    QTest::addColumn<QString>("keyAfter");

    // The two defaults cover the usual case: -7 means Uebungsart stays untouched, and a null
    // "after" means Spielmodus is still the clicked key. Row names are the mode keys, so a failure
    // names its mode.
    auto row = [](const char* key, const char* screen, const char* titel, int seconds, int points, const char* art,
                  int range, const char* liste, const char* farbe, int uebungsart = -7, const char* after = nullptr) {
        QTest::newRow(key) << QString(key) << QString(screen) << QString(titel) << seconds << points << QString(art)
                           << range << QString(liste) << QString(farbe) << uebungsart
                           << QString(after ? after : key);
    };
    // The colon and the two blanks at the end belong to the title, which is compared to the
    // letter. This title leaves out the class, and this mode alone runs 240 seconds.
    row("Nopp", "frmRechnen", "NOPP: Das kleine 1 X 1 Anna Huber :  ", 240, 1, "Mal", 100, "nopp", "&HFFC0C0");
    row("Solt99", "frmRechnenMinus", "Solt 99: Anna Huber 3a", 180, 2, "Mal", 100, "solt", "&H80C0FF");
    // Nobe99 and Kimpa99 put a blank before the colon and a comma before the class, while Solt99
    // and Huppa98 do neither. The title forms are separate for each mode and can't be folded into
    // one.
    row("Nobe99", "frmEinsetzen", "Nobe 99 : Anna Huber, 3a", 180, 1, "Mal", 100, "nobe", "&H8080FF");
    row("Huppa98", "frmRechnen", "Huppa 98: Anna Huber 3a", 180, 3, "AlleVier", 100, "huppa", "&H8080FF");
    row("Kelt98", "Nuxel", "Kelt 98: Anna Huber 3a", 180, 4, "Nuxel98", 130, "kelt", "&HFFFF80");
    row("Lork99", "frmDezimalen", "Lork 99: Anna Huber", 180, 4, "Mal", 101, "lork", "16761087");
    row("Morla99", "frmDezimalen", "Morla 99: Anna Huber", 180, 5, "MalDivision", 101, "morla", "&HFF8080");
    // This colour is not among the texts of fillColours, so it can't come from the slots filled
    // there. The other colours written in these rows all appear in that table.
    row("Kravo99", "frmDezimalen", "Kravo 99: Anna Huber 3a", 180, 5, "MalDivision", 101, "kravo", "&HC0C000");
    row("Pelma99", "frmDezimalen", "Pelma 99: Anna Huber 3a", 180, 5, "PlusMinus", 101, "pelma", "&HFFFF80");
    row("Kimpa99", "frmEinsetzen", "Kimpa 99 : Anna Huber, 3a", 180, 4, "PlusMinus", 100, "kimpa", "16744703");
    // The binomial screen and the choosers set what the launch leaves.
    row("Welo99", "FrmBinomische", "vorher", 180, 2, "vorher", -7, "vorher", "vorher");
    row("Wendo99", "FrmBinomische", "vorher", 180, 2, "vorher", -7, "vorher", "vorher");
    // "Üben" and "Einsetzen" open the same screen, and Uebungsart tells them apart: 0 here, 1 in
    // the next row. "Einsetzen" also sets Liste.
    row("Üben", "FrmRechnungsart", "vorher", 180, 2, "vorher", -7, "vorher", "vorher", 0);
    row("Einsetzen", "FrmRechnungsart", "vorher", 180, 2, "vorher", -7, "fortgeschrittene", "vorher", 1);
    row("Pimsel", "frmPimsel", "Pimsel: Anna Huber", 120, 2, "Plus", 10, "pimsel", "&H80FFFF");
    // A launch of this mode turns Spielmodus into "Üben", yet unlike the "Üben" button it leaves
    // Uebungsart at its earlier value.
    row("Einmaleinsreihen", "FrmEinmaleins", "vorher", 180, 2, "vorher", -7, "vorher", "vorher", -7, "Üben");
}

// Launches one mode over the leftovers of an earlier launch and compares every field of the state
// that a launch may write, so both a missing write and an unwanted one fail the row.
void LauncherRulesTest::catalogueLaunch()
{
    QFETCH(QString, key);
    QFETCH(QString, screen);
    QFETCH(QString, titel);
    QFETCH(int, seconds);
    QFETCH(int, points);
    QFETCH(QString, rechenart);
    QFETCH(int, zahlenraum);
    QFETCH(QString, liste);
    QFETCH(QString, farbe);
    QFETCH(int, uebungsart);
    QFETCH(QString, keyAfter);
    TestWorld world;
    fillColours(state());
    // The markers must be in place before the launch. Filled in later, they would cover what the
    // launch wrote.
    fillEarlierLaunch(state());

    const LaunchDecision d = launch(key, {"Anna", "Huber", "3a"});
    QCOMPARE(d.kind, LaunchDecision::Kind::Launch);
    QCOMPARE(d.screen, screen);
    const GameState& s = state();
    QCOMPARE(s.Vorname, QStringLiteral("Anna"));
    QCOMPARE(s.Familienname, QStringLiteral("Huber"));
    QCOMPARE(s.Klasse, QStringLiteral("3a"));
    QCOMPARE(s.Titel, titel);
    QCOMPARE(int(s.Spieldauer), seconds);
    QCOMPARE(int(s.PunkteProRechnung), points);
    QCOMPARE(s.Rechenart, rechenart);
    QCOMPARE(int(s.Zahlenraum), zahlenraum);
    QCOMPARE(s.Liste, liste);
    QCOMPARE(s.Farbe, farbe);
    QCOMPARE(int(s.Uebungsart), uebungsart);
    QCOMPARE(s.Spielmodus, keyAfter);
    QVERIFY(world.boxes().isEmpty());
    // Both sides are yes-or-no values. For "Nopp" the caption is empty and the key differs, true
    // against true; for "Einmaleinsreihen" both are false. So exactly that mode must bring a
    // banner.
    QCOMPARE(d.bannerCaption.isEmpty(), key != QStringLiteral("Einmaleinsreihen"));
}

// Comparing the whole list checks three things at once: no key is missing, none is doubled, and
// the order is the expected one.
void LauncherRulesTest::everyKeyOnceInLauncherOrder()
{
    QStringList keys, buttons;
    for (const auto& m : ModeCatalogue::entries()) {
        keys << m.key;
        buttons << m.button;
        // An empty first name draws one of the mode's reactions, so a mode without reactions would
        // have nothing to draw from.
        QVERIFY2(!m.reactions.empty(), qPrintable(m.key));
    }
    QCOMPARE(keys, QStringList({"Nopp", "Solt99", "Nobe99", "Huppa98", "Kelt98", "Lork99", "Morla99", "Kravo99",
                                "Pelma99", "Kimpa99", "Welo99", "Wendo99", "Üben", "Einsetzen", "Pimsel",
                                "Einmaleinsreihen"}));
    // The set drops duplicates, so two modes sharing a button name would leave 15. The names must
    // be unique because a button is looked up by its name.
    QCOMPARE(QSet<QString>(buttons.begin(), buttons.end()).size(), 16);
    const ModeEntry* einmaleins = ModeCatalogue::byKey("Einmaleinsreihen");
    QCOMPARE(einmaleins->launchBannerCaption,
             QStringLiteral("Wähle die Einmaleinsreihe aus, die du üben möchtest!  Achtung, ein Plus kannst du nur "
                            "bei den blauen Einmaleinsreihen bekommen!"));
}

// Modes that answer an empty first name in the same way share a group, and each row is run for
// every key of its group. "first" and "family" are the names in the drawn reaction's text, not
// what was typed.
void LauncherRulesTest::emptyFirstNameReacts_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("cue");  // SoundCue
    QTest::addColumn<QString>("sound");

    const QStringList multiply{"Nopp", "Solt99", "Lork99", "Morla99"};
    const QStringList contest{"Nobe99", "Huppa98", "Kravo99", "Pelma99", "Kimpa99"};
    const QStringList kelt{"Kelt98"}, binomial{"Welo99", "Wendo99"}, ueben{"Üben"}, pimsel{"Pimsel"};
    const QStringList reihen{"Einmaleinsreihen"}, einsetzen{"Einsetzen"};
    // In these rows None goes with an empty sound, and Before and After with a sound file. Here
    // "first" is the cue Before, not the first-name column.
    const int none = int(SoundCue::None), first = int(SoundCue::Before), after = int(SoundCue::After);
    const QString u1 = "Bitte Name und Klasse vollständig ausfüllen!", forgot = "Du hast deinen Namen vergessen!";
    // The two texts differ only in the capitals of RICHTIGEN. Which of them a group uses is part
    // of the test, so they must not be merged.
    const QString real = "Gib bitte deinen RICHTIGEN Namen ein!", real2 = "Gib bitte deinen richtigen Namen ein!";
    auto row = [](const char* name, const QStringList& keys, int r, const QString& f, const QString& fam,
                  const QString& msg, int cue, const QString& sound) {
        QTest::newRow(name) << keys << r << f << fam << msg << cue << sound;
    };
    row("multiply 1", multiply, 1, "Unbekannter", "Schüler", u1, none, "");
    row("multiply 2", multiply, 2, "Unbekannte", "Schülerin", forgot, first, "Name.wav");
    // Draw 3 has two empty names in every group of five reactions.
    row("multiply 3", multiply, 3, "", "", forgot, none, "");
    row("multiply 4", multiply, 4, "Unknown", "pupil", "Who are you?", after, "Glcrash.wav");
    row("multiply 5", multiply, 5, "Sello", "Mauldrexlhofer", real, none, "");
    // The first three contest texts equal those of the multiply group, but the sounds differ: here
    // draw 1 already plays Name.wav. That is why the groups are kept apart.
    row("contest 1", contest, 1, "Unbekannter", "Schüler", u1, first, "Name.wav");
    row("contest 2", contest, 2, "Unbekannte", "Schülerin", forgot, after, "Glcrash.wav");
    row("contest 3", contest, 3, "", "", forgot, none, "");
    row("contest 4", contest, 4, "???", "pupil", "What's your name?", after, "Glcrash.wav");
    row("contest 5", contest, 5, "Sello", "Mauldrexlhofer", real2, none, "");
    row("kelt 1", kelt, 1, "Unbekannter", "Schüler", u1, first, "Name.wav");
    row("kelt 2", kelt, 2, "Unbekannte", "Schülerin", forgot, first, "Name.wav");
    row("kelt 3", kelt, 3, "", "", forgot, none, "");
    row("kelt 4", kelt, 4, "???", "pupil", "What's your name?", none, "");
    // The family name ends in "gruber" here, while multiply and contest have "hofer" with the same
    // first name. These are two different reactions.
    row("kelt 5", kelt, 5, "Sello", "Mauldrexlgruber", real, after, "Glcrash.wav");
    row("binomial 1", binomial, 1, "Unbekannter", "Schüler", u1, first, "Name.wav");
    row("binomial 2", binomial, 2, "Unbekannte", "Schülerin", forgot, none, "");
    row("binomial 3", binomial, 3, "", "", forgot, none, "");
    row("binomial 4", binomial, 4, "Unknown", "pupil", "What is your name?", after, "Glcrash.wav");
    row("binomial 5", binomial, 5, "Sellan", "Kiesgruber", real2, none, "");
    row("üben 1", ueben, 1, "Unbekannter", "Schüler", u1, first, "Name.wav");
    row("üben 2", ueben, 2, "Unbekannte", "Schülerin", forgot, first, "Huh.wav");
    row("üben 3", ueben, 3, "", "", forgot, first, "Huh.wav");
    // The lower-case "unknown" matters: shortGames expects "Üben" to play a short game for this
    // spelling and a full one for "Unknown".
    row("üben 4", ueben, 4, "unknown", "pupil", "What is your name?", first, "Glcrash.wav");
    row("üben 5", ueben, 5, "Doktor", "Wickelpotzer", "Es ist nicht nötig, deinen Titel anzugeben!", none, "");
    row("pimsel 1", pimsel, 1, "Unbekannter", "Schüler", u1, first, "Name.wav");
    row("pimsel 2", pimsel, 2, "Unbekannte", "Schülerin", forgot, first, "Glcrash.wav");
    row("pimsel 3", pimsel, 3, "", "", forgot, none, "");
    row("pimsel 4", pimsel, 4, "Kleines", "Rechengenie", "Na na, nicht übertreiben!", after, "Glcrash.wav");
    row("pimsel 5", pimsel, 5, "Sello", "Mauldrexlhofer",
        "Sello!! Wie geht's? Schon lang nicht mehr gesehen! Was machst du bei den Anfängern?????", none, "");
    row("reihen 1", reihen, 1, "Unbekannter", "Schüler", u1, none, "");
    row("reihen 2", reihen, 2, "Unbekannte", "Schülerin", forgot, first, "Name.wav");
    row("reihen 3", reihen, 3, "", "", forgot, none, "");
    row("reihen 4", reihen, 4, "unknown", "pupil", "Haven't you got a name???", after, "Glcrash.wav");
    row("reihen 5", reihen, 5, "Sello", "Mauldrexlhofer", real2, none, "");
    // "Einsetzen" has only two reactions, so its draw is one of two and there are no rows 3 to 5.
    row("einsetzen 1", einsetzen, 1, "Unbekannter", "Schüler", u1, none, "");
    row("einsetzen 2", einsetzen, 2, "Unbekannte", "Schülerin", forgot, first, "Name.wav");
}

// Scripts the draw, clicks the mode and decides with an empty first name. The family name and
// class are filled in, which shows that the first name alone brings the reaction.
void LauncherRulesTest::emptyFirstNameReacts()
{
    QFETCH(QStringList, keys);
    QFETCH(int, r);
    QFETCH(QString, first);
    QFETCH(QString, family);
    QFETCH(QString, message);
    QFETCH(int, cue);
    QFETCH(QString, sound);
    for (const QString& key : keys) {
        TestWorld world;
        fillColours(state());
        const int n = key == QStringLiteral("Einsetzen") ? 2 : 5;
        // The count must match the catalogue, or the scripted draw would land on another reaction.
        // Draw 2 of 5 is scripted as 0.3, which among two reactions falls in the first half and
        // would give the first one.
        QCOMPARE(int(ModeCatalogue::byKey(key)->reactions.size()), n);
        // The script holds the middle of the r-th of n equal slices between 0 and 1. For r = 4 and
        // n = 5 that is 3.5 / 5 = 0.7, well inside 0.6 to 0.8, so rounding can't tip it into a
        // neighbouring slice.
        scriptDraw(r, n);
        Launcher::modeClicked(state(), *ModeCatalogue::byKey(key));
        // The copy is taken after the click, because the click itself may write to the state. Only
        // what decide writes would show as a difference.
        const GameState before = state();
        bool codesCalled = false;
        NameBoxes boxes{"", "Huber", "3a"};
        const LaunchDecision d =
            Launcher::decide(state(), boxes, [&](NameBoxes&) { codesCalled = true; });
        QCOMPARE(d.kind, LaunchDecision::Kind::Reaction);
        const ReactionText& text = reactionText(d.reaction.reaction);
        QCOMPARE(text.firstName, first);
        QCOMPARE(text.familyName, family);
        QCOMPARE(text.message, message);
        QCOMPARE(int(d.reaction.cue), cue);
        QCOMPARE(d.reaction.sound, sound);
        // A reaction keeps the player on the start screen: no screen is named, and the special
        // codes are not even asked.
        QVERIFY(d.screen.isEmpty());
        QVERIFY(!codesCalled);
        // A reaction writes no game state.
        QCOMPARE(state().Vorname, before.Vorname);
        QCOMPARE(state().Familienname, before.Familienname);
        QCOMPARE(state().Spieldauer, before.Spieldauer);
        QCOMPARE(state().Titel, before.Titel);
        // This holds for "Einmaleinsreihen" too: the change to "Üben" belongs to the launch and
        // must not happen on a reaction.
        QCOMPARE(state().Spielmodus, key);
    }
}

// Only a truly empty first name brings a reaction. The text is not trimmed, so a single blank
// launches the game.
void LauncherRulesTest::blanksAreAName()
{
    TestWorld world;
    fillColours(state());
    const LaunchDecision d = launch("Nopp", {" ", "", ""});
    QCOMPARE(d.kind, LaunchDecision::Kind::Launch);
    // The three blanks before "Schüler" are the separator, the typed blank and the second
    // separator. "Schüler" stands in for the empty family name.
    QCOMPARE(state().Titel, QStringLiteral("NOPP: Das kleine 1 X 1   Schüler :  "));
}

// In these rows the 20-second game goes to first names that the clicked mode's own reactions use,
// spelled exactly the same. Any other name gets the mode's normal duration.
void LauncherRulesTest::shortGames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("seconds");
    QTest::newRow("Nopp Unbekannter") << "Nopp" << "Unbekannter" << 20;
    QTest::newRow("Pimsel Unbekannte") << "Pimsel" << "Unbekannte" << 20;
    QTest::newRow("Welo Unbekannte") << "Welo99" << "Unbekannte" << 20;
    QTest::newRow("Üben Doktor") << "Üben" << "Doktor" << 20;
    QTest::newRow("Üben unknown") << "Üben" << "unknown" << 20;
    QTest::newRow("Üben Unknown is a name") << "Üben" << "Unknown" << 180;
    // "Doktor" comes from a reaction of "Üben" that "Einsetzen" does not have, so here it is an
    // ordinary name with the full 180 seconds.
    QTest::newRow("Einsetzen Doktor is a name") << "Einsetzen" << "Doktor" << 180;
    // Nopp's reaction writes "Unknown" with a capital, so the lower-case spelling is no match and
    // the normal 240 seconds stay.
    QTest::newRow("Nopp unknown is a name") << "Nopp" << "unknown" << 240;
    QTest::newRow("Nopp unbekannter is a name") << "Nopp" << "unbekannter" << 240;
}

void LauncherRulesTest::shortGames()
{
    QFETCH(QString, key);
    QFETCH(QString, first);
    QFETCH(int, seconds);
    TestWorld world;
    fillColours(state());
    QCOMPARE(launch(key, {first, "", ""}).kind, LaunchDecision::Kind::Launch);
    QCOMPARE(int(state().Spieldauer), seconds);
    // A short game changes the duration only. The name is kept as it was typed.
    QCOMPARE(state().Vorname, first);
}

// The launches share one state on purpose: each must write its own values again, so nothing from
// the cheat before it carries over.
void LauncherRulesTest::superstarAndBinomialCheats()
{
    TestWorld world;
    fillColours(state());
    launch("Kelt98", {"Superstar", "Huber", "3a"});
    // The new name is set before the title is built, as the title below already shows "Angeber".
    // The points rise from Kelt98's usual 4 to 10.
    QCOMPARE(state().Vorname, QStringLiteral("Angeber"));
    QCOMPARE(int(state().PunkteProRechnung), 10);
    QCOMPARE(state().Titel, QStringLiteral("Kelt 98: Angeber Huber 3a"));
    // The same name in another mode is no cheat: Huppa98 keeps the name and its own 3 points.
    launch("Huppa98", {"Superstar", "Huber", "3a"});
    QCOMPARE(state().Vorname, QStringLiteral("Superstar"));
    QCOMPARE(int(state().PunkteProRechnung), 3);

    // The blank after "alter" is part of the cheat. It cuts the game to 10 seconds and replaces
    // the typed class, but the first name keeps its blank.
    launch("Welo99", {"Ein alter ", "Schwindler...", "2b"});
    QCOMPARE(int(state().Spieldauer), 10);
    QCOMPARE(state().Klasse, QStringLiteral("Cheat!"));
    QCOMPARE(state().Vorname, QStringLiteral("Ein alter "));
    // Without the blank the text is a plain name, so the duration returns to 180 and the typed
    // class stays. The next launch has the blank but uses Nopp, where it has no effect.
    launch("Wendo99", {"Ein alter", "Schwindler...", "2b"});
    QCOMPARE(int(state().Spieldauer), 180);
    QCOMPARE(state().Klasse, QStringLiteral("2b"));
    launch("Nopp", {"Ein alter ", "Schwindler...", "2b"});
    QCOMPARE(state().Klasse, QStringLiteral("2b"));
}

// Each row gives the three boxes as typed, then the names, points and seconds the game must start
// with. The rows named "no code" show the limits of a code: the wrong mode, another spelling or a
// box that must be empty.
void LauncherRulesTest::practiceCodes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("names");  // Vorname, Familienname, Klasse
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("seconds");
    // The result shared by "sm", "kw" and "Kwabel". It replaces all three names, whatever else was
    // typed.
    const QStringList blitz{"Rechenblitz", "Musterschüler", "cheat"};
    QTest::newRow("Üben sm") << "Üben" << QStringList{"sm", "Maier", "1a"} << blitz << 21 << 15;
    // The same code is worth 11 points here and 21 in "Üben", so the points depend on the mode as
    // well as on the code.
    QTest::newRow("Einsetzen sm") << "Einsetzen" << QStringList{"sm", "Maier", "1a"} << blitz << 11 << 15;
    QTest::newRow("Reihen kw") << "Einmaleinsreihen" << QStringList{"kw", "", ""} << blitz << 21 << 15;
    QTest::newRow("Üben Kwabel") << "Üben" << QStringList{"Kwabel", "", ""} << blitz << 21 << 15;
    // "Kwabel" counts as a code only with an empty family name. With "Maier" it is a normal
    // player: 2 points, 180 seconds, and "xy" for the empty class.
    QTest::newRow("Kwabel with a family name")
        << "Üben" << QStringList{"Kwabel", "Maier", ""} << QStringList{"Kwabel", "Maier", "xy"} << 2 << 180;
    QTest::newRow("Üben s") << "Üben" << QStringList{"s", "", "4c"} << QStringList{"Oida", "Schwindler", "cheat"}
                            << 10 << 30;
    QTest::newRow("Reihen t") << "Einmaleinsreihen" << QStringList{"t", "", ""}
                              << QStringList{"Test", "Testschüler", "test"} << 12 << 20;
    QTest::newRow("Einsetzen b") << "Einsetzen" << QStringList{"b", "", ""}
                                 << QStringList{"Virud", "Testschüler", "test"} << 15 << 20;
    // "b" works in "Einsetzen" but not here, so the code is played as an ordinary first name with
    // the default family name and class.
    QTest::newRow("Reihen b is no code")
        << "Einmaleinsreihen" << QStringList{"b", "", ""} << QStringList{"b", "Schüler", "xy"} << 2 << 180;
    QTest::newRow("Reihen m") << "Einmaleinsreihen" << QStringList{"m", "", ""}
                              << QStringList{"Morla", "Testschülerin", "test"} << 35 << 20;
    QTest::newRow("Üben m is no code") << "Üben" << QStringList{"m", "", ""} << QStringList{"m", "Schüler", "xy"}
                                       << 2 << 180;
    QTest::newRow("Reihen e") << "Einmaleinsreihen" << QStringList{"e", "", ""}
                              << QStringList{"Sello", "Kiesgruber", "cheat"} << 23 << 10;
    QTest::newRow("Einsetzen chef") << "Einsetzen" << QStringList{"chef", "", ""}
                                    << QStringList{"Chef", "Rechner", "cheat"} << 11 << 10;
    // "vs" needs an empty class. The next row types "2a", and the code turns into a plain name
    // with normal points and duration.
    QTest::newRow("Üben vs") << "Üben" << QStringList{"vs", "", ""}
                             << QStringList{"Kleiner", "Volksschüler", "cheat"} << 5 << 90;
    QTest::newRow("vs with a class") << "Üben" << QStringList{"vs", "", "2a"} << QStringList{"vs", "Schüler", "2a"}
                                     << 2 << 180;
    // This code sets the names but not the class, so "xy" is the usual default for an empty box.
    // Typed classes survive such codes, as the "Morla" row shows with "3b".
    QTest::newRow("Reihen h keeps the class")
        << "Einmaleinsreihen" << QStringList{"h", "", ""} << QStringList{"Huppa", "Testschülerin", "xy"} << 24 << 10;
    QTest::newRow("Üben Morla keeps a typed class")
        << "Üben" << QStringList{"Morla", "", "3b"} << QStringList{"Morla", "Testschülerin", "3b"} << 8 << 15;
    QTest::newRow("Chef is no code") << "Üben" << QStringList{"Chef", "", ""} << QStringList{"Chef", "Schüler", "xy"}
                                     << 2 << 180;
    // Nopp is not a practice mode, so "sm" is just a name there and the normal 1 point and 240
    // seconds apply.
    QTest::newRow("codes only in practice") << "Nopp" << QStringList{"sm", "", ""}
                                            << QStringList{"sm", "Schüler", "xy"} << 1 << 240;
}

void LauncherRulesTest::practiceCodes()
{
    QFETCH(QString, key);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, names);
    QFETCH(int, points);
    QFETCH(int, seconds);
    TestWorld world;
    fillColours(state());
    QCOMPARE(launch(key, {boxes[0], boxes[1], boxes[2]}).kind, LaunchDecision::Kind::Launch);
    QCOMPARE(QStringList({state().Vorname, state().Familienname, state().Klasse}), names);
    QCOMPARE(int(state().PunkteProRechnung), points);
    QCOMPARE(int(state().Spieldauer), seconds);
}

// The special codes come in as a callback. The test checks which modes call it, that the normal
// duration is already written by then, and that what it writes outlasts the launcher's own values.
void LauncherRulesTest::specialCodesRunWhereTheModeSaysAndWin()
{
    TestWorld world;
    fillColours(state());
    QStringList called;
    for (const auto& m : ModeCatalogue::entries()) {
        launch(m.key, {"g3", "", ""}, [&](NameBoxes& boxes) {
            // The key is recorded before the comparison, because a failing QCOMPARE returns from
            // the lambda at once and the mode would then be missing from the list.
            called << m.key;
            // As the guest code does: the names, points and duration, and the first-name box.
            QCOMPARE(state().Spieldauer, m.normalDuration);
            state().Vorname = "Gast 3";
            state().Familienname = "Gastspieler";
            state().Klasse = "guest";
            state().PunkteProRechnung = 10;
            state().Spieldauer = 20;
            boxes.vorname = "Gast 3";
        });
    }
    // Twelve of the sixteen modes ask for special codes. Welo99, Wendo99, "Üben" and
    // "Einmaleinsreihen" do not.
    QCOMPARE(called, QStringList({"Nopp", "Solt99", "Nobe99", "Huppa98", "Kelt98", "Lork99", "Morla99", "Kravo99",
                                  "Pelma99", "Kimpa99", "Einsetzen", "Pimsel"}));
    launch("Solt99", {"g3", "", ""}, [](NameBoxes& boxes) {
        state().Vorname = "Gast 3";
        state().Familienname = "Gastspieler";
        state().Klasse = "guest";
        state().PunkteProRechnung = 10;
        boxes.vorname = "Gast 3";
    });
    // The title is built after the callback, so it carries the guest's names and not "g3". The
    // points stay at 10 instead of going back to Solt99's 2.
    QCOMPARE(state().Titel, QStringLiteral("Solt 99: Gast 3 Gastspieler guest"));
    QCOMPARE(int(state().PunkteProRechnung), 10);

    // "Einsetzen" tests the practice codes after the special codes, on the boxes as they left them.
    launch("Einsetzen", {"sm", "Maier", ""}, [](NameBoxes&) { state().PunkteProRechnung = 21; });
    // The callback wrote 21, then the practice code "sm" overwrote it with the 11 it has in
    // "Einsetzen": the later step wins.
    QCOMPARE(int(state().PunkteProRechnung), 11);
    // The callback changes the box from "x" to "chef", and the practice codes then react to
    // "chef". They read the changed box, not the text first typed.
    launch("Einsetzen", {"x", "", ""}, [](NameBoxes& boxes) { boxes.vorname = "chef"; });
    QCOMPARE(state().Vorname, QStringLiteral("Chef"));
}

// An empty family name becomes "Schüler" and an empty class "xy". Both are filled in before the
// title is built.
void LauncherRulesTest::emptyFamilyAndClassDefaults()
{
    TestWorld world;
    fillColours(state());
    launch("Huppa98", {"Ida", "", ""});
    QCOMPARE(state().Titel, QStringLiteral("Huppa 98: Ida Schüler xy"));
    launch("Kimpa99", {"Ida", "", ""});
    QCOMPARE(state().Titel, QStringLiteral("Kimpa 99 : Ida Schüler, xy"));
}

void LauncherRulesTest::teacherLoginNeverReachesTitle()
{
    TestWorld world;
    fillColours(state());
    // The state holds the hashed line while the box holds the plain word, so the login has to be
    // recognised by checking against the hash and not by comparing texts.
    state().Geheimcode = AccessCode::hashLine("Zauberwort");
    launch("Solt99", {"Lehrer", "Zauberwort", "7c"});
    // The game is played under the default family name, as if the box had been empty. The class is
    // no part of the login and stays "7c".
    QCOMPARE(state().Familienname, QStringLiteral("Schüler"));
    QCOMPARE(state().Titel, QStringLiteral("Solt 99: Lehrer Schüler 7c"));
    // Another first name: the family name is a name like any other.
    launch("Solt99", {"Lehrerin", "Zauberwort", "7c"});
    QCOMPARE(state().Familienname, QStringLiteral("Zauberwort"));
    // An older plain code line works the same.
    state().Geheimcode = AccessCode::builtInDefault();
    launch("Nopp", {"Lehrer", AccessCode::builtInDefault(), ""});
    QCOMPARE(state().Familienname, QStringLiteral("Schüler"));
    QVERIFY(!state().Titel.contains(AccessCode::builtInDefault()));
}

void LauncherRulesTest::mistypedCodeNeverLeavesTheBoxes_data()
{
    // Every value is typed next to "Lehrer" against the code "Zauberwort". A new value must not be
    // part of a normal title, because the test searches the titles for it and would report a leak
    // that is none.
    QTest::addColumn<QString>("typed");
    QTest::newRow("one wrong letter") << "Zauberwert";
    QTest::newRow("one letter missing") << "Zauberwor";
    QTest::newRow("other case") << "zauberwort";
    QTest::newRow("trailing blank") << "Zauberwort ";
    QTest::newRow("leading blank") << " Zauberwort";
    // The family name need not resemble the code: next to "Lehrer" any text is treated as a code.
    QTest::newRow("a pupil's name") << "Ober";
}

// While the first-name box holds "Lehrer" the family-name box holds a code, right or mistyped: a
// near-miss reaches no title and no result row on any way out of the start screen. It is
// played, and looked up, as "Schüler".
void LauncherRulesTest::mistypedCodeNeverLeavesTheBoxes()
{
    QFETCH(QString, typed);
    TestWorld world;
    fillColours(state());
    state().Geheimcode = AccessCode::hashLine("Zauberwort");
    const NameBoxes boxes{"Lehrer", typed, "7c"};
    // A failing QVERIFY2 leaves only this lambda, so the test goes on with the next path. The path
    // text in the message tells which way out leaked.
    const auto leaksNothing = [&](const char* path) {
        QVERIFY2(state().Familienname == QStringLiteral("Schüler"), path);
        // The title is searched twice, for the exact text and then for the trimmed text in any
        // case, so that "Zauberwort " is also found when only its blank was lost.
        QVERIFY2(!state().Titel.contains(typed), path);
        QVERIFY2(!state().Titel.contains(typed.trimmed(), Qt::CaseInsensitive), path);
    };

    // A mode button's launch, with and without the special codes.
    for (const char* key : {"Solt99", "Nopp", "Kimpa99"}) {
        QCOMPARE(launch(key, boxes, [](NameBoxes&) {}).kind, LaunchDecision::Kind::Launch);
        leaksNothing(key);
    }
    // The state still holds the last launch of the loop, so Kimpa99 has to stay the last key in
    // the list above.
    QCOMPARE(state().Titel, QStringLiteral("Kimpa 99 : Lehrer Schüler, 7c"));
    // The personal button's launch.
    Launcher::copyPlayerNames(state(), boxes);
    leaksNothing("personal button");
    // A right click's and a list menu's hand-over: viewed as "Schüler", the rows the teacher's games left.
    ResultViews::prepare(state(), boxes, ModeCatalogue::byKey("Nobe99")->rightClick->view);
    leaksNothing("right click");
    // A mistyped code is shown as "Schüler" here, while the right code leaves the family name of
    // this view empty, see viewsMaskTeacherLogin.
    QCOMPARE(state().Titel, QStringLiteral("Nobe 99, Auswertung: Lehrer Schüler"));
    // Every entry of the menu is tried, so a list added later is covered without a change here.
    for (const ListMenuEntry& entry : ResultViews::bestListMenu()) {
        ResultViews::prepare(state(), boxes, entry.view);
        leaksNothing(qPrintable(entry.action));
    }
    ResultViews::prepare(state(), boxes, ResultViews::greenListFromMenuBar());
    leaksNothing("green list");
    ResultViews::prepare(state(), boxes, ResultViews::greenListFromLabel());
    leaksNothing("green list label");

    // The same boxes with another first name are a pupil's names, taken as typed.
    ResultViews::prepare(state(), {"Lehrerin", typed, "7c"}, ModeCatalogue::byKey("Nobe99")->rightClick->view);
    QCOMPARE(state().Familienname, typed);
}

// Names can hold text that looks like a placeholder or markup. If the title were filled by one
// replacement after another, the "{F}" typed as a first name would itself be replaced by the
// family name.
void LauncherRulesTest::namesAreTakenLiterally()
{
    TestWorld world;
    fillColours(state());
    // Six hundred letters outside ASCII show that a long name reaches the title uncut.
    const QString longName(600, u'ü');
    launch("Solt99", {"{F}'\"%1", longName, "<b>3a</b>"});
    QCOMPARE(state().Titel, QStringLiteral("Solt 99: {F}'\"%1 ") + longName + QStringLiteral(" <b>3a</b>"));
}

// A Spielmodus without a catalogue entry gives Nothing, whether the first name is empty or filled.
// The mode is therefore settled before any reaction is drawn or any name is written.
void LauncherRulesTest::unknownKeyDoesNothing()
{
    TestWorld world;
    state().Spielmodus = "GroßesEinmaleins";
    NameBoxes boxes{"", "", ""};
    QCOMPARE(Launcher::decide(state(), boxes, {}).kind, LaunchDecision::Kind::Nothing);
    state().Spielmodus.clear();
    boxes.vorname = "Anna";
    QCOMPARE(Launcher::decide(state(), boxes, {}).kind, LaunchDecision::Kind::Nothing);
    QVERIFY(state().Vorname.isEmpty());
}

void LauncherRulesTest::greenListViewsAndMitNamen()
{
    TestWorld world;
    fillColours(state());
    const auto& menu = ResultViews::bestListMenu();
    QCOMPARE(int(menu.size()), 19);
    QCOMPARE(menu.front().action, QStringLiteral("MnuAlle"));
    QCOMPARE(menu.front().shortcut, QStringLiteral("F4"));
    QCOMPARE(menu.back().action, QStringLiteral("MnuAlt"));

    // 7 is a marker that the menu's view must leave alone, while the 12 points must be set to 0 by
    // the same call.
    state().MitNamen = 7;
    state().Punkte = 12;
    ResultViews::prepare(state(), {"Eva", "Ott", ""}, menu.front().view);
    QCOMPARE(menu.front().view.target, QStringLiteral("frmAlle"));
    QCOMPARE(state().Titel, QStringLiteral("Die Plusliste: Klicke auf das PLUS-Menü, um herauszufinden, ob du ein "
                                           "Plus verdient hast!"));
    QCOMPARE(state().Liste, QStringLiteral("sieger"));
    // This is entry 4 of the table in fillColours, so the test needs that table filled first.
    QCOMPARE(state().Farbe, QStringLiteral("49152"));
    QCOMPARE(int(state().MitNamen), 7);
    QCOMPARE(int(state().Punkte), 0);

    const QString howMany = "Klicke auf das PLUS-Menü, um herauszufinden, wie viele Plus du verdient hast!";
    const ResultView& bar = ResultViews::greenListFromMenuBar();
    QCOMPARE(bar.sound, QStringLiteral("liste.wav"));
    // With "Eva" and no family name the menu bar's list sets MitNamen to 1. With only "Ott" in the
    // family-name box it sets 0.
    ResultViews::prepare(state(), {"Eva", "", ""}, bar);
    QCOMPARE(int(state().MitNamen), 1);
    QCOMPARE(state().Titel, howMany);
    ResultViews::prepare(state(), {"", "Ott", ""}, bar);
    QCOMPARE(int(state().MitNamen), 0);

    const ResultView& label = ResultViews::greenListFromLabel();
    QVERIFY(label.sound.isEmpty());
    // The same boxes that gave 1 from the menu bar give 0 from the label. Title, list and colour
    // are the same for both, so only MitNamen and the sound tell the two views apart.
    ResultViews::prepare(state(), {"Eva", "", ""}, label);
    QCOMPARE(int(state().MitNamen), 0);
    QCOMPARE(state().Titel, howMany);
    QCOMPARE(state().Liste, QStringLiteral("sieger"));
    QCOMPARE(state().Farbe, QStringLiteral("49152"));
}

void LauncherRulesTest::viewsMaskTeacherLogin()
{
    TestWorld world;
    fillColours(state());
    state().Geheimcode = AccessCode::hashLine("Zauberwort");
    ResultViews::prepare(state(), {"Lehrer", "Zauberwort", ""}, ModeCatalogue::byKey("Nobe99")->rightClick->view);
    // The blank at the end is the separator before the family name, which is empty here. A launch
    // with the same login writes "Schüler" instead.
    QCOMPARE(state().Titel, QStringLiteral("Nobe 99, Auswertung: Lehrer "));
    QVERIFY(state().Familienname.isEmpty());
    // An empty family-name box hides nothing: it stays empty.
    ResultViews::prepare(state(), {"Lehrer", "", ""}, ModeCatalogue::byKey("Nobe99")->rightClick->view);
    QVERIFY(state().Familienname.isEmpty());
}

// The mode buttons and their reaction texts come from the running edition.
void LauncherRulesTest::catalogueIsTheEditions()
{
    TestWorld world;
    // This text exists only while the edition supplies its catalogue, and the check after the swap
    // expects it to be gone.
    QCOMPARE(reactionText(NoNameReaction::DR).familyName, QStringLiteral("Wickelpotzer"));
    Edition other = morlaEdition();
    // Only the copy loses its catalogue. From setEdition on, every lookup has to cope with the
    // null pointer: an empty list, no mode and an empty reaction text.
    other.modeCatalogue = nullptr;
    setEdition(other);
    QVERIFY(ModeCatalogue::entries().empty());
    QVERIFY(!ModeCatalogue::byKey(QStringLiteral("Nopp")));
    QVERIFY(reactionText(NoNameReaction::DR).familyName.isEmpty());
    // Spielmodus is written directly because there is no mode left to click. The launch helper
    // would return before it reached decide, and decide is what this test is about.
    state().Spielmodus = QStringLiteral("Nopp");
    NameBoxes b{QStringLiteral("Anna"), QStringLiteral("Huber"), QStringLiteral("3a")};
    QCOMPARE(Launcher::decide(state(), b, [](NameBoxes&) {}).kind, LaunchDecision::Kind::Nothing);
}

// The generated .moc file has to be included after the class, because a class with Q_OBJECT inside
// a .cpp file gets its meta-object code from there.
QTEST_MAIN(LauncherRulesTest)
#include "test_launcher_rules.moc"
