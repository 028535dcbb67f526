// Morla99's mode catalogue: the sixteen mode buttons of its start screen, one row per button in
// the launcher's order of keys, and the texts of the reactions to an empty first name.
#include "programs/editions/edition_tables.h"
#include "programs/editions/mode_table_parts.h"

#include <map>

// A row names only the fields its mode sets; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {
using namespace ModeTableParts;
using R = NoNameReaction;

// Completes the shared texts with the five reactions that only this catalogue's own sets use: W1
// and S1 for multiplyReactions, W3 and S4 for binomialReactions, S3 for the Kelt 98 row. A
// reaction named in any row needs its text in this map, so a new key in a set means a new line
// here.
std::map<NoNameReaction, ReactionText> reactionTexts()
{
    // A copy of its own with ten entries. None of the five keys below is among them, so the
    // assignments add rows and replace nothing; the map leaves with fifteen.
    std::map<NoNameReaction, ReactionText> texts = sharedReactionTexts();
    // W1 and W3 write "Unknown" with a capital, the shared W4 and W5 write "unknown". The practice
    // row's shortGameNames uses the small spelling, as it stands in W4, so the two forms are not
    // interchangeable.
    texts[R::W1] = {"Unknown", "pupil", "Who are you?"};
    texts[R::W3] = {"Unknown", "pupil", "What is your name?"};
    // S1 and S3 share the message with the capitals but not the family name, which is why they are
    // two reactions.
    texts[R::S1] = {"Sello", "Mauldrexlhofer", kRichtigGross};
    texts[R::S3] = {"Sello", "Mauldrexlgruber", kRichtigGross};
    // The small-letter message, the same one the shared S2 gives.
    texts[R::S4] = {"Sellan", "Kiesgruber", kRichtigKlein};
    return texts;
}

// The reaction sets of Morla99's own.
std::vector<ReactionStep> multiplyReactions()
{
    // Used by Nopp, Solt 99, Lork 99 and Morla 99. The sounds fall exactly as in
    // timesTableReactions: nothing at the first step, Name.wav before the second box, Glcrash.wav
    // after the fourth. Only the fourth and fifth reactions differ, W1 and S1 in place of W5 and
    // S2, and these two have their texts in reactionTexts above.
    return {plain(R::U1), before(R::U2, kName), plain(R::E0), after(R::W1, kGlcrash), plain(R::S1)};
}
std::vector<ReactionStep> binomialReactions()
{
    // Used by Welo 99 and Wendo 99. It starts like contestReactions, with Name.wav before the
    // first box, but the second step is silent here, where the contests play Glcrash.wav after it.
    // The order in the list is the order of the steps, so moving an entry changes which reaction
    // comes next.
    return {before(R::U1, kName), plain(R::U2), plain(R::E0), after(R::W3, kGlcrash), plain(R::S4)};
}

// Filled by arg() with a number written in each row, not taken from the row's points, so both must
// be changed together. Huppa 98 launches with 3 points and says arg(3). Nobe 99 writes 1 at the
// click and says arg(2), Kimpa 99 writes 4 and says arg(5), because the fill-in screen adds the
// missing point. Nopp has a sentence of its own, since this one would read "1 Punkte". arg()
// returns a new string and leaves the pattern intact for the next row.
const QString kPunkteLine = QStringLiteral("Für jede richtige Rechnung bekommst du %1 Punkte!");
// Plain text with no link to normalDuration. The rows that show it leave that field at its
// default; Nopp with 240 and Pimsel with 120 set the field and write their own line. A row that
// gets a different duration needs a new text as well.
const QString kDauer180 = QStringLiteral("Spieldauer: 180 Sekunden");
// For the four rows on frmDezimalen. Their Zahlenraum is 101, and the hint speaks of decimals
// instead of showing that number to the children.
const QString kDezimal = QStringLiteral("Zahlenraum: Dezimalzahlen...");
// Shown by Nopp, Nobe 99, Huppa 98 and Kimpa 99, whose Zahlenraum is 100. Solt 99 also has 100 but
// practises with negative numbers, so its row writes "-100 bis +100" itself.
const QString kBis100 = QStringLiteral("Zahlenraum: 1 bis 100");
// Last hover line of the three rows that set a practice column: Üben, Einsetzen and
// Einmaleinsreihen.
const QString kPracticePlus =
    QStringLiteral("Wenn du es schaffst, dich in die grüne Liste einzutragen, bekommst du ein Plus!");
// Stands where the contests name their range: Üben and Einsetzen set no Zahlenraum in their rows.
const QString kOwnRange = QStringLiteral("Den Zahlenraum kannst du dir selbst auswählen!");
// Goes with the line above: neither of the two rows sets a normalDuration, and neither promises a
// number of seconds.
const QString kOperationDuration =
    QStringLiteral("Die Spieldauer hängt von der jeweiligen Rechnungsart ab, die du üben willst!");
// The banner after a click on Üben or Einsetzen. Both rows open FrmRechnungsart, so the same
// request fits both.
const QString kChooseOperation = QStringLiteral("Wähle die Rechenart aus, die du üben willst!");

// This text and the three after it each serve twice, as the first hover line and as the
// right-click explanation of their mode. A change of wording therefore shows in both places.
const QString kLork = QStringLiteral(
    "Lork 99, Ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen werden mit 10  100  und "
    "1000 multipliziert");
const QString kMorla = QStringLiteral(
    "Morla99, Ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen werden mit 10 , 100  und "
    "1000 multipliziert bzw. dividiert");
// Differs from the text above in the factors, which are 0,1 to 0,001 here and 10 to 1000 there.
const QString kKravo = QStringLiteral(
    "Kravo 99, ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen werden mit 0,1  0,01  und "
    "0,001 multipliziert bzw. dividiert");
const QString kPelma = QStringLiteral("Pelma 99, Additionen und Subtraktionen mit Dezimalzahlen");

// A colour outside the farben(n) palette that the other contests use, so it has to pass through
// colourLiteral. The Kravo row needs it three times, for the click, the hover explanation and the
// evaluation view; the constant keeps the three alike.
const QString kKravoColour = QStringLiteral("&HC0C000");

// Each row: the button, its caption and its key (Spielmodus); what the click writes (Rechenart,
// Zahlenraum, points, list, colour); what the launch adds; the screen; the empty-name reactions;
// the hover explanation and the right-click view.
std::vector<ModeEntry> buildCatalogue()
{
    // Designated initialisers must follow the order in which ModeEntry declares its fields, or the
    // row does not compile. Where a row sets both, the list and colour in clickValues or
    // launchValues match those in auswertView; keep them equal. Button names do not always match
    // captions: BtnDromo98 shows "Huppa 98", BtnNuxel "Kelt 98". Huppa writes "AlleVier" and range
    // 100 at the click and its 3 points at the launch; Pimsel writes everything at the launch. The
    // times-table row carries the key "Einmaleinsreihen" and sets keyAfterLaunch to "Üben", the
    // key of the practice row.
    return {
        {.button = "BtnEinmaleins", .caption = "Nopp", .key = "Nopp",
         .clickValues = {.rechenart = "Mal", .zahlenraum = 100, .punkteProRechnung = 1, .liste = "nopp", .farbe = farben(18)},
         .launchValues = {.punkteProRechnung = 1}, .normalDuration = 240, .specialCodes = true,
         .titleForm = "NOPP: Das kleine 1 X 1 {V} {F} :  ", .screen = "frmRechnen",
         .reactions = multiplyReactions(),
         .hover = HoverExplanation{"nopp", farben(18),
             {"Nopp: Das kleine Einmaleins (Multiplikationen wie 5 mal 3  oder 7 mal 8)", kBis100,
              "Spieldauer: 240 Sekunden", "Für jede richtige Rechnung bekommst du einen Punkt!"}},
         .rightClick = RightClickView{auswertView(farben(18), "nopp", "Auswertung: Das kleine Einmaleins:  {V} {F}", "Nopp"),
             "Nopp: Das kleine Einmaleins, also Multiplikationen im Zahlenraum von 1 bis 100!"}},

        {.button = "BtnSolt", .caption = "Solt 99", .key = "Solt99",
         .clickValues = {.rechenart = "Mal", .zahlenraum = 100, .liste = "solt", .farbe = farben(9)},
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Solt 99: {V} {F} {K}", .screen = "frmRechnenMinus",
         .reactions = multiplyReactions(),
         .hover = HoverExplanation{"solt", farben(9),
             {"Solt 99: Das kleine Einmaleins mit positiven und negativen Zahlen", "Zahlenraum: -100 bis +100",
              kDauer180, kPunkteLine.arg(2)}},
         .rightClick = RightClickView{auswertView(farben(9), "solt", "Auswertung Solt99:  {V} {F}", "Solt99"),
             "Solt 99: Das kleine Einmaleins mit positiven und negativen Zahlen (Zahlenraum -100 bis +100)"}},

        // Points kept at the launch: the fill-in screen adds one when it loads.
        {.button = "BtnNobe99", .caption = "Nobe 99", .key = "Nobe99",
         .clickValues = {.rechenart = "Mal", .zahlenraum = 100, .punkteProRechnung = 1, .liste = "nobe", .farbe = farben(6)},
         .specialCodes = true,
         .titleForm = "Nobe 99 : {V} {F}, {K}", .screen = "frmEinsetzen",
         .reactions = contestReactions(),
         .hover = HoverExplanation{"nobe", farben(6),
             {"Nobe 99: Das kleine Einmaleins zum EINSETZEN", kBis100, kDauer180, kPunkteLine.arg(2)}},
         .rightClick = RightClickView{auswertView(farben(6), "nobe", "Nobe 99, Auswertung: {V} {F}"),
             "Nobe 99, Multiplikationen (Zahlenraum 1 bis 100) zum EINSETZEN (z.B.: '5 mal wieviel ist 25' usw.)"}},

        {.button = "BtnDromo98", .caption = "Huppa 98", .key = "Huppa98",
         .clickValues = {.rechenart = "AlleVier", .zahlenraum = 100, .liste = "huppa", .farbe = farben(6)},
         .launchValues = {.punkteProRechnung = 3}, .specialCodes = true,
         .titleForm = "Huppa 98: {V} {F} {K}", .screen = "frmRechnen",
         .reactions = contestReactions(),
         .hover = HoverExplanation{"huppa", farben(6),
             {"Huppa 98: Additionen, Subtraktionen, Multiplikationen und Divisionen", kBis100, kDauer180,
              kPunkteLine.arg(3)}},
         .rightClick = RightClickView{auswertView(farben(6), "huppa", "Huppa98: Auswertung: {V}"),
             "Huppa 98, ein Rechenwettbewerb, der die vier Grundrechnungsarten (Zahlenraum von 1 bis 100) "
             "trainiert. Die Rechnungen kommen in zufälliger Reihenfolge."}},

        {.button = "BtnNuxel", .caption = "Kelt 98", .key = "Kelt98",
         .clickValues = {.rechenart = "Nuxel98", .zahlenraum = 130, .liste = "kelt", .farbe = farben(20)},
         .launchValues = {.punkteProRechnung = 4}, .superstarCheck = true, .specialCodes = true,
         .titleForm = "Kelt 98: {V} {F} {K}", .screen = "Nuxel",
         .reactions = {before(R::U1, kName), before(R::U2, kName), plain(R::E0), plain(R::W2), after(R::S3, kGlcrash)},
         .hover = HoverExplanation{"kelt", farben(20),
             {"Kelt 98: (Das ehemalige 'Nuxel98') Alle vier Grundrechnungsarten (Etwas schwieriger als 'Huppa 98')",
              "Zahlenraum: Etwa 1 bis 130", kDauer180, kPunkteLine.arg(4)}},
         .rightClick = RightClickView{auswertView(farben(20), "kelt", "Kelt 98: Auswertung: {V}"),
             "Kelt 98, ein Rechenwettbewerb, der die vier Grundrechnungsarten (Zahlenraum von 1 bis ca. 150) "
             "trainiert. Die Rechnungen kommen in zufälliger Reihenfolge. Wer 60 Punkte schafft, ist gut, der "
             "Rekord ist aber bereits bei weit über 300!"}},

        {.button = "BtnLork99", .caption = "Lork 99", .key = "Lork99",
         .clickValues = {.rechenart = "Mal", .zahlenraum = 101, .liste = "lork", .farbe = farben(11)},
         .launchValues = {.punkteProRechnung = 4}, .specialCodes = true,
         .titleForm = "Lork 99: {V} {F}", .screen = "frmDezimalen",
         .reactions = multiplyReactions(),
         .hover = HoverExplanation{"lork", farben(11), {kLork, kDezimal, kDauer180, kPunkteLine.arg(4)}},
         .rightClick = RightClickView{auswertView(farben(11), "lork", "Auswertung Lork 99:  {V}"), kLork}},

        {.button = "BtnMorla99", .caption = "Morla 99", .key = "Morla99",
         .clickValues = {.rechenart = "MalDivision", .zahlenraum = 101, .liste = "morla", .farbe = farben(14)},
         .launchValues = {.punkteProRechnung = 5}, .specialCodes = true,
         .titleForm = "Morla 99: {V} {F}", .screen = "frmDezimalen",
         .reactions = multiplyReactions(),
         .hover = HoverExplanation{"morla", farben(14), {kMorla, kDezimal, kDauer180, kPunkteLine.arg(5)}},
         .rightClick = RightClickView{auswertView(farben(14), "morla", "Auswertung Morla 99:  {V}"), kMorla}},

        {.button = "BtnKravo", .caption = "Kravo 99", .key = "Kravo99",
         .clickValues = {.rechenart = "MalDivision", .zahlenraum = 101, .liste = "kravo", .farbe = colourLiteral(kKravoColour)},
         .launchValues = {.punkteProRechnung = 5}, .specialCodes = true,
         .titleForm = "Kravo 99: {V} {F} {K}", .screen = "frmDezimalen",
         .reactions = contestReactions(),
         .hover = HoverExplanation{"kravo", colourLiteral(kKravoColour), {kKravo, kDezimal, kDauer180, kPunkteLine.arg(5)}},
         .rightClick = RightClickView{auswertView(colourLiteral(kKravoColour), "kravo", "Kravo 99, Auswertung: {V} {F}"), kKravo}},

        {.button = "BtnPelma99", .caption = "Pelma 99", .key = "Pelma99",
         .clickValues = {.rechenart = "PlusMinus", .zahlenraum = 101, .liste = "pelma", .farbe = farben(20)},
         .launchValues = {.punkteProRechnung = 5}, .specialCodes = true,
         .titleForm = "Pelma 99: {V} {F} {K}", .screen = "frmDezimalen",
         .reactions = contestReactions(),
         .hover = HoverExplanation{"pelma", farben(20), {kPelma, kDezimal, kDauer180, kPunkteLine.arg(5)}},
         .rightClick = RightClickView{auswertView(farben(20), "pelma", "Pelma 99, Auswertung: {V} {F}"), kPelma}},

        // Points kept at the launch: the fill-in screen adds one when it loads.
        {.button = "BtnKimpa", .caption = "Kimpa 99", .key = "Kimpa99",
         .clickValues = {.rechenart = "PlusMinus", .zahlenraum = 100, .punkteProRechnung = 4, .liste = "kimpa", .farbe = farben(12)},
         .specialCodes = true,
         .titleForm = "Kimpa 99 : {V} {F}, {K}", .screen = "frmEinsetzen",
         .reactions = contestReactions(),
         .hover = HoverExplanation{"kimpa", farben(12),
             {"Kimpa 99: Additionen und Subtraktionen zum EINSETZEN", kBis100, kDauer180, kPunkteLine.arg(5)}},
         .rightClick = RightClickView{auswertView(farben(12), "kimpa", "Kimpa 99, Auswertung: {V} {F}"),
             "Kimpa 99, Additionen und Subtraktionen zum Einsetzen im Zahlenraum von 1 bis 100!"}},

        {.button = "BtnWelo99", .caption = "Welo 99", .key = "Welo99",
         .launchValues = {.punkteProRechnung = 2}, .binomialCheck = true, .screen = "FrmBinomische",
         .reactions = binomialReactions(),
         .hover = HoverExplanation{"welo", farben(3),
             {"Welo 99, die binomischen Formeln zum AUSFÜLLEN. Voraussetzung ist die richtige Anwendung der "
              "folgenden Formeln: (a+b)² = a² + 2ab + b² ,  (a - b)² = a² - 2ab + b²",
              "und  (a + b) (a - b) = a² - b²", kDauer180, "Für jede richtige Antwort bekommst du 8 Punkte!"}},
         .rightClick = RightClickView{auswertView(farben(3), "welo", "Welo 99, Auswertung: {V} {F}"),
             "Welo 99, die binomischen Formeln. Wer weiß, wieviel (a+b)² und (a-b)² ist, kann hier mitmachen!"}},

        {.button = "BtnWendo99", .caption = "Wendo 99", .key = "Wendo99",
         .launchValues = {.punkteProRechnung = 2}, .binomialCheck = true, .screen = "FrmBinomische",
         .reactions = binomialReactions(),
         .hover = HoverExplanation{"wendo", farben(3),
             {"Wendo 99, die binomischen Formeln zum ANKLICKEN. ('MULTIPLE CHOICE') Voraussetzung ist das "
              "Beherrschen der folgenden Formeln: (a+b)² = a² + 2ab + b²",
              "(a - b)² = a² - 2ab + b²  und  (a + b) (a - b) = a² - b²", kDauer180,
              "Für jede richtige Antwort bekommst du 4 Punkte!"}},
         .rightClick = RightClickView{auswertView(farben(3), "wendo", "Wendo 99, Auswertung: {V} {F}"),
             "Wendo 99, die binomischen Formeln. Ein 'Multiple Choice' Programm: Man muss jeweils die richtige "
             "Antwort anklicken, und kann sich so Punkte verdienen. Auch hier gibt es ab 60 Punkte ein Plus!"}},

        {.button = "BtnRechnungsart", .caption = "Verschiedene Rechenübungen", .key = "Üben",
         .clickValues = {.uebungsart = 0}, .bannerCaption = kChooseOperation,
         .launchValues = {.punkteProRechnung = 2}, .shortGameNames = {"Doktor", "unknown"},
         .practice = PracticeColumn::Ueben,
         .screen = "FrmRechnungsart",
         .reactions = practiceReactions(),
         .hover = HoverExplanation{"üben", colourLiteral("33023"),  // &H80FF
             {"Klicke auf 'Verschiedene Rechnenübungen', um dir eine Rechungsart auszusuchen, die du üben willst!",
              kOwnRange, kOperationDuration, kPracticePlus}},
         .rightClick = RightClickView{auswertView(farben(1), "anfänger", "Üben für Anfänger: "), {}}},

        // Points kept at the launch.
        {.button = "BtnEinsetzen", .caption = "Einsetz-Übungen", .key = "Einsetzen",
         .clickValues = {.punkteProRechnung = 2, .liste = "fortgeschrittene", .uebungsart = 1},
         .bannerCaption = kChooseOperation,
         .specialCodes = true, .practice = PracticeColumn::Einsetzen,
         .screen = "FrmRechnungsart",
         .reactions = fillInPracticeReactions(),
         .hover = HoverExplanation{"einsetzen", colourLiteral("49344"),  // &HC0C0
             {"Klicke auf 'Einsetz-Übungen', um dir eine Rechungsart auszusuchen, die du üben willst!", kOwnRange,
              kOperationDuration, kPracticePlus}}},

        {.button = "BtnPimsel", .caption = "Pimsel", .key = "Pimsel",
         .launchValues = {.rechenart = "Plus", .zahlenraum = 10, .punkteProRechnung = 2, .liste = "pimsel", .farbe = farben(1)},
         .normalDuration = 120, .specialCodes = true,
         .titleForm = "Pimsel: {V} {F}", .screen = "frmPimsel",
         .reactions = beginnersReactions(),
         .hover = HoverExplanation{"pimsel", farben(1),
             {"Pimsel: Das Programm für unsere Jüngsten: Additionen im Bereich von 1 bis 10",
              "Für jede richtige Rechnung bekommst du 2 Punkte", "Spieldauer: 120 Sekunden",
              "Achtung: Hier kann man sich nicht in die grüne Liste eintragen!"}},
         .rightClick = RightClickView{auswertView(farben(1), "pimsel", "Pimsel: {V} {F}"), {}}},

        {.button = "btnMultiplizieren", .caption = "Einmaleins", .key = "Einmaleinsreihen",
         .bannerCaption = "Wähle die Einmaleinsreihe aus, die du üben willst!",
         .launchValues = {.punkteProRechnung = 2}, .practice = PracticeColumn::Einmaleinsreihen,
         .launchBannerCaption = "Wähle die Einmaleinsreihe aus, die du üben möchtest!  Achtung, ein Plus kannst "
                                "du nur bei den blauen Einmaleinsreihen bekommen!",
         .keyAfterLaunch = "Üben", .screen = "FrmEinmaleins",
         .reactions = timesTableReactions(),
         .hover = HoverExplanation{"einmaleinsreihen", farben(11),
             {"Klicke auf 'Einmaleins', um bestimmte Einmaleins-Reihen besonders zu üben",
              "Wähle dir aus, welche Einmaleins-Reihe du üben willst!",
              "Die Spieldauer hängt davon ab, welche Einmaleins-Reihe du üben willst!", kPracticePlus}}},
    };
}
}

// The way into this catalogue for the edition, which stores this function and leaves the call to
// others. The rows use the text constants above as well as the sounds from the shared header, so
// the first call has to come after start-up; from another file's static initialiser those strings
// might not exist yet.
const ModeCatalogueTable& morlaModeCatalogue()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. C++ lets only one thread do the building. The table is
    // const: callers share it and have to copy a row if they want to change it.
    static const ModeCatalogueTable table{buildCatalogue(), reactionTexts()};
    return table;
}
