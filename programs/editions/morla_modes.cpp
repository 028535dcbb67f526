// Morla99's mode catalogue: the sixteen mode buttons of its start screen, one block per button in
// the launcher's order of keys, and the texts of the reactions to an empty first name.
#include "programs/editions/edition_tables.h"
#include "programs/editions/mode_table_parts.h"

#include <map>

namespace {
using namespace ModeTableParts;
using R = Reaction;

std::map<Reaction, ReactionText> reactionTexts()
{
    std::map<Reaction, ReactionText> texts = sharedReactionTexts();
    texts[R::W1] = {"Unknown", "pupil", "Who are you?"};
    texts[R::W3] = {"Unknown", "pupil", "What is your name?"};
    texts[R::S1] = {"Sello", "Mauldrexlhofer", kRichtigGross};
    texts[R::S3] = {"Sello", "Mauldrexlgruber", kRichtigGross};
    texts[R::S4] = {"Sellan", "Kiesgruber", kRichtigKlein};
    return texts;
}

// The reaction sets of Morla99's own.
std::vector<ReactionStep> multiplyReactions()
{
    return {plain(R::U1), before(R::U2, kName), plain(R::E0), after(R::W1, kGlcrash), plain(R::S1)};
}
std::vector<ReactionStep> binomialReactions()
{
    return {before(R::U1, kName), plain(R::U2), plain(R::E0), after(R::W3, kGlcrash), plain(R::S4)};
}

const QString kPunkteLine = QStringLiteral("Für jede richtige Rechnung bekommst du %1 Punkte!");
const QString kDauer180 = QStringLiteral("Spieldauer: 180 Sekunden");
const QString kDezimal = QStringLiteral("Zahlenraum: Dezimalzahlen...");
const QString kBis100 = QStringLiteral("Zahlenraum: 1 bis 100");
const QString kPracticePlus =
    QStringLiteral("Wenn du es schaffst, dich in die grüne Liste einzutragen, bekommst du ein Plus!");
const QString kOwnRange = QStringLiteral("Den Zahlenraum kannst du dir selbst auswählen!");
const QString kOperationDuration =
    QStringLiteral("Die Spieldauer hängt von der jeweiligen Rechnungsart ab, die du üben willst!");
const QString kChooseOperation = QStringLiteral("Wähle die Rechenart aus, die du üben willst!");

const QString kLork = QStringLiteral(
    "Lork 99, Ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen werden mit 10  100  und "
    "1000 multipliziert");
const QString kMorla = QStringLiteral(
    "Morla99, Ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen werden mit 10 , 100  und "
    "1000 multipliziert bzw. dividiert");
const QString kKravo = QStringLiteral(
    "Kravo 99, ein Programm zum Üben des 'Kommaverschiebens'. Unterschiedliche Zahlen werden mit 0,1  0,01  und "
    "0,001 multipliziert bzw. dividiert");
const QString kPelma = QStringLiteral("Pelma 99, Additionen und Subtraktionen mit Dezimalzahlen");

const QString kKravoColour = QStringLiteral("&HC0C000");

std::vector<ModeEntry> buildCatalogue()
{
    std::vector<ModeEntry> c;

    {
        ModeEntry m;
        m.button = "BtnEinmaleins", m.caption = "Nopp", m.key = "Nopp";
        m.clickValues = {"Mal", 100, 1, "nopp", farben(18), {}};
        m.normalDuration = 240, m.launchValues.punkteProRechnung = 1, m.specialCodes = true;
        m.titleForm = "NOPP: Das kleine 1 X 1 {V} {F} :  ", m.screen = "frmRechnen";
        m.reactions = multiplyReactions();
        m.hover = HoverExplanation{"nopp", farben(18),
            {"Nopp: Das kleine Einmaleins (Multiplikationen wie 5 mal 3  oder 7 mal 8)", kBis100,
             "Spieldauer: 240 Sekunden", "Für jede richtige Rechnung bekommst du einen Punkt!"}};
        m.rightClick = RightClickView{auswertView(farben(18), "nopp", "Auswertung: Das kleine Einmaleins:  {V} {F}", "Nopp"),
            "Nopp: Das kleine Einmaleins, also Multiplikationen im Zahlenraum von 1 bis 100!"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnSolt", m.caption = "Solt 99", m.key = "Solt99";
        m.clickValues = {"Mal", 100, {}, "solt", farben(9), {}};
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Solt 99: {V} {F} {K}", m.screen = "frmRechnenMinus";
        m.reactions = multiplyReactions();
        m.hover = HoverExplanation{"solt", farben(9),
            {"Solt 99: Das kleine Einmaleins mit positiven und negativen Zahlen", "Zahlenraum: -100 bis +100",
             kDauer180, kPunkteLine.arg(2)}};
        m.rightClick = RightClickView{auswertView(farben(9), "solt", "Auswertung Solt99:  {V} {F}", "Solt99"),
            "Solt 99: Das kleine Einmaleins mit positiven und negativen Zahlen (Zahlenraum -100 bis +100)"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnNobe99", m.caption = "Nobe 99", m.key = "Nobe99";
        m.clickValues = {"Mal", 100, 1, "nobe", farben(6), {}};
        m.specialCodes = true;  // points kept: the fill-in screen adds one when it loads
        m.titleForm = "Nobe 99 : {V} {F}, {K}", m.screen = "frmEinsetzen";
        m.reactions = contestReactions();
        m.hover = HoverExplanation{"nobe", farben(6),
            {"Nobe 99: Das kleine Einmaleins zum EINSETZEN", kBis100, kDauer180, kPunkteLine.arg(2)}};
        m.rightClick = RightClickView{auswertView(farben(6), "nobe", "Nobe 99, Auswertung: {V} {F}"),
            "Nobe 99, Multiplikationen (Zahlenraum 1 bis 100) zum EINSETZEN (z.B.: '5 mal wieviel ist 25' usw.)"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnDromo98", m.caption = "Huppa 98", m.key = "Huppa98";
        m.clickValues = {"AlleVier", 100, {}, "huppa", farben(6), {}};
        m.launchValues.punkteProRechnung = 3, m.specialCodes = true;
        m.titleForm = "Huppa 98: {V} {F} {K}", m.screen = "frmRechnen";
        m.reactions = contestReactions();
        m.hover = HoverExplanation{"huppa", farben(6),
            {"Huppa 98: Additionen, Subtraktionen, Multiplikationen und Divisionen", kBis100, kDauer180,
             kPunkteLine.arg(3)}};
        m.rightClick = RightClickView{auswertView(farben(6), "huppa", "Huppa98: Auswertung: {V}"),
            "Huppa 98, ein Rechenwettbewerb, der die vier Grundrechnungsarten (Zahlenraum von 1 bis 100) "
            "trainiert. Die Rechnungen kommen in zufälliger Reihenfolge."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnNuxel", m.caption = "Kelt 98", m.key = "Kelt98";
        m.clickValues = {"Nuxel98", 130, {}, "kelt", farben(20), {}};
        m.launchValues.punkteProRechnung = 4, m.superstarCheck = true, m.specialCodes = true;
        m.titleForm = "Kelt 98: {V} {F} {K}", m.screen = "Nuxel";
        m.reactions = {before(R::U1, kName), before(R::U2, kName), plain(R::E0), plain(R::W2),
                       after(R::S3, kGlcrash)};
        m.hover = HoverExplanation{"kelt", farben(20),
            {"Kelt 98: (Das ehemalige 'Nuxel98') Alle vier Grundrechnungsarten (Etwas schwieriger als 'Huppa 98')",
             "Zahlenraum: Etwa 1 bis 130", kDauer180, kPunkteLine.arg(4)}};
        m.rightClick = RightClickView{auswertView(farben(20), "kelt", "Kelt 98: Auswertung: {V}"),
            "Kelt 98, ein Rechenwettbewerb, der die vier Grundrechnungsarten (Zahlenraum von 1 bis ca. 150) "
            "trainiert. Die Rechnungen kommen in zufälliger Reihenfolge. Wer 60 Punkte schafft, ist gut, der "
            "Rekord ist aber bereits bei weit über 300!"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnLork99", m.caption = "Lork 99", m.key = "Lork99";
        m.clickValues = {"Mal", 101, {}, "lork", farben(11), {}};
        m.launchValues.punkteProRechnung = 4, m.specialCodes = true;
        m.titleForm = "Lork 99: {V} {F}", m.screen = "frmDezimalen";
        m.reactions = multiplyReactions();
        m.hover = HoverExplanation{"lork", farben(11), {kLork, kDezimal, kDauer180, kPunkteLine.arg(4)}};
        m.rightClick = RightClickView{auswertView(farben(11), "lork", "Auswertung Lork 99:  {V}"), kLork};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnMorla99", m.caption = "Morla 99", m.key = "Morla99";
        m.clickValues = {"MalDivision", 101, {}, "morla", farben(14), {}};
        m.launchValues.punkteProRechnung = 5, m.specialCodes = true;
        m.titleForm = "Morla 99: {V} {F}", m.screen = "frmDezimalen";
        m.reactions = multiplyReactions();
        m.hover = HoverExplanation{"morla", farben(14), {kMorla, kDezimal, kDauer180, kPunkteLine.arg(5)}};
        m.rightClick = RightClickView{auswertView(farben(14), "morla", "Auswertung Morla 99:  {V}"), kMorla};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnKravo", m.caption = "Kravo 99", m.key = "Kravo99";
        m.clickValues = {"MalDivision", 101, {}, "kravo", colourLiteral(kKravoColour), {}};
        m.launchValues.punkteProRechnung = 5, m.specialCodes = true;
        m.titleForm = "Kravo 99: {V} {F} {K}", m.screen = "frmDezimalen";
        m.reactions = contestReactions();
        m.hover = HoverExplanation{"kravo", colourLiteral(kKravoColour),
                                   {kKravo, kDezimal, kDauer180, kPunkteLine.arg(5)}};
        m.rightClick = RightClickView{auswertView(colourLiteral(kKravoColour), "kravo", "Kravo 99, Auswertung: {V} {F}"), kKravo};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnPelma99", m.caption = "Pelma 99", m.key = "Pelma99";
        m.clickValues = {"PlusMinus", 101, {}, "pelma", farben(20), {}};
        m.launchValues.punkteProRechnung = 5, m.specialCodes = true;
        m.titleForm = "Pelma 99: {V} {F} {K}", m.screen = "frmDezimalen";
        m.reactions = contestReactions();
        m.hover = HoverExplanation{"pelma", farben(20), {kPelma, kDezimal, kDauer180, kPunkteLine.arg(5)}};
        m.rightClick = RightClickView{auswertView(farben(20), "pelma", "Pelma 99, Auswertung: {V} {F}"), kPelma};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnKimpa", m.caption = "Kimpa 99", m.key = "Kimpa99";
        m.clickValues = {"PlusMinus", 100, 4, "kimpa", farben(12), {}};
        m.specialCodes = true;  // points kept: the fill-in screen adds one when it loads
        m.titleForm = "Kimpa 99 : {V} {F}, {K}", m.screen = "frmEinsetzen";
        m.reactions = contestReactions();
        m.hover = HoverExplanation{"kimpa", farben(12),
            {"Kimpa 99: Additionen und Subtraktionen zum EINSETZEN", kBis100, kDauer180, kPunkteLine.arg(5)}};
        m.rightClick = RightClickView{auswertView(farben(12), "kimpa", "Kimpa 99, Auswertung: {V} {F}"),
            "Kimpa 99, Additionen und Subtraktionen zum Einsetzen im Zahlenraum von 1 bis 100!"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnWelo99", m.caption = "Welo 99", m.key = "Welo99";
        m.launchValues.punkteProRechnung = 2, m.binomialCheck = true, m.screen = "FrmBinomische";
        m.reactions = binomialReactions();
        m.hover = HoverExplanation{"welo", farben(3),
            {"Welo 99, die binomischen Formeln zum AUSFÜLLEN. Voraussetzung ist die richtige Anwendung der "
             "folgenden Formeln: (a+b)² = a² + 2ab + b² ,  (a - b)² = a² - 2ab + b²",
             "und  (a + b) (a - b) = a² - b²", kDauer180, "Für jede richtige Antwort bekommst du 8 Punkte!"}};
        m.rightClick = RightClickView{auswertView(farben(3), "welo", "Welo 99, Auswertung: {V} {F}"),
            "Welo 99, die binomischen Formeln. Wer weiß, wieviel (a+b)² und (a-b)² ist, kann hier mitmachen!"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnWendo99", m.caption = "Wendo 99", m.key = "Wendo99";
        m.launchValues.punkteProRechnung = 2, m.binomialCheck = true, m.screen = "FrmBinomische";
        m.reactions = binomialReactions();
        m.hover = HoverExplanation{"wendo", farben(3),
            {"Wendo 99, die binomischen Formeln zum ANKLICKEN. ('MULTIPLE CHOICE') Voraussetzung ist das "
             "Beherrschen der folgenden Formeln: (a+b)² = a² + 2ab + b²",
             "(a - b)² = a² - 2ab + b²  und  (a + b) (a - b) = a² - b²", kDauer180,
             "Für jede richtige Antwort bekommst du 4 Punkte!"}};
        m.rightClick = RightClickView{auswertView(farben(3), "wendo", "Wendo 99, Auswertung: {V} {F}"),
            "Wendo 99, die binomischen Formeln. Ein 'Multiple Choice' Programm: Man muss jeweils die richtige "
            "Antwort anklicken, und kann sich so Punkte verdienen. Auch hier gibt es ab 60 Punkte ein Plus!"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnRechnungsart", m.caption = "Verschiedene Rechenübungen", m.key = "Üben";
        m.clickValues.uebungsart = 0, m.bannerCaption = kChooseOperation;
        m.launchValues.punkteProRechnung = 2, m.practice = PracticeColumn::Ueben;
        m.shortGameNames = {"Doktor", "unknown"};
        m.screen = "FrmRechnungsart";
        m.reactions = practiceReactions();
        m.hover = HoverExplanation{"üben", colourLiteral("33023"),  // &H80FF
            {"Klicke auf 'Verschiedene Rechnenübungen', um dir eine Rechungsart auszusuchen, die du üben willst!",
             kOwnRange, kOperationDuration, kPracticePlus}};
        m.rightClick = RightClickView{auswertView(farben(1), "anfänger", "Üben für Anfänger: "), {}};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnEinsetzen", m.caption = "Einsetz-Übungen", m.key = "Einsetzen";
        m.clickValues.punkteProRechnung = 2, m.clickValues.liste = "fortgeschrittene", m.clickValues.uebungsart = 1;
        m.bannerCaption = kChooseOperation;
        m.specialCodes = true, m.practice = PracticeColumn::Einsetzen;  // points kept
        m.screen = "FrmRechnungsart";
        m.reactions = fillInPracticeReactions();
        m.hover = HoverExplanation{"einsetzen", colourLiteral("49344"),  // &HC0C0
            {"Klicke auf 'Einsetz-Übungen', um dir eine Rechungsart auszusuchen, die du üben willst!", kOwnRange,
             kOperationDuration, kPracticePlus}};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnPimsel", m.caption = "Pimsel", m.key = "Pimsel";
        m.launchValues = {"Plus", 10, 2, "pimsel", farben(1), {}};
        m.normalDuration = 120, m.specialCodes = true;
        m.titleForm = "Pimsel: {V} {F}", m.screen = "frmPimsel";
        m.reactions = beginnersReactions();
        m.hover = HoverExplanation{"pimsel", farben(1),
            {"Pimsel: Das Programm für unsere Jüngsten: Additionen im Bereich von 1 bis 10",
             "Für jede richtige Rechnung bekommst du 2 Punkte", "Spieldauer: 120 Sekunden",
             "Achtung: Hier kann man sich nicht in die grüne Liste eintragen!"}};
        m.rightClick = RightClickView{auswertView(farben(1), "pimsel", "Pimsel: {V} {F}"), {}};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "btnMultiplizieren", m.caption = "Einmaleins", m.key = "Einmaleinsreihen";
        m.bannerCaption = "Wähle die Einmaleinsreihe aus, die du üben willst!";
        m.launchValues.punkteProRechnung = 2, m.practice = PracticeColumn::Einmaleinsreihen;
        m.launchBannerCaption = "Wähle die Einmaleinsreihe aus, die du üben möchtest!  Achtung, ein Plus kannst "
                                "du nur bei den blauen Einmaleinsreihen bekommen!";
        m.keyAfterLaunch = "Üben";
        m.screen = "FrmEinmaleins";
        m.reactions = timesTableReactions();
        m.hover = HoverExplanation{"einmaleinsreihen", farben(11),
            {"Klicke auf 'Einmaleins', um bestimmte Einmaleins-Reihen besonders zu üben",
             "Wähle dir aus, welche Einmaleins-Reihe du üben willst!",
             "Die Spieldauer hängt davon ab, welche Einmaleins-Reihe du üben willst!", kPracticePlus}};
        c.push_back(m);
    }
    return c;
}
}

const ModeCatalogueTable& morlaModeCatalogue()
{
    static const ModeCatalogueTable table{buildCatalogue(), reactionTexts()};
    return table;
}
