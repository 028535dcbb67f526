// Tibo99's mode catalogue: the twenty mode buttons of its start screen, one block per button in
// the order of its design (the competitions, the practice entries, the fill-in modes), and the
// texts of the reactions to an empty first name. Every button launches at its click: the values
// of `clickValues` are written before the first-name test, the rest after it.
#include "programs/editions/edition_tables.h"
#include "programs/editions/mode_table_parts.h"

#include <map>

namespace {
using namespace ModeTableParts;
using R = Reaction;

std::map<Reaction, ReactionText> reactionTexts()
{
    std::map<Reaction, ReactionText> texts = sharedReactionTexts();
    texts[R::W6] = {"???", "???", "What's your name?"};
    texts[R::S6] = {"Sellan", "Kiesgruber", kRichtigGross};
    return texts;
}

// Wendo's and Rulo's five, the only set of Tibo99's own.
std::vector<ReactionStep> timesTableContestReactions()
{
    return {before(R::U1, kGlcrash), before(R::U2, kName), after(R::E0, kName), after(R::W6, kGlcrash),
            after(R::S6, kGlcrash)};
}

const std::vector<QString> kFillInScreens = {"frmEinsetzen", "frmEinsetzen2", "frmEinsetzen3"};
const std::vector<QString> kBeginnersFillInScreens = {"Pimsel1", "frmEinsetzen2", "frmEinsetzen3"};

std::vector<ModeEntry> buildCatalogue()
{
    std::vector<ModeEntry> c;

    // ---- The competitions ----
    {
        ModeEntry m;
        m.button = "BtnPimsel", m.caption = "Pimsel";  // writes no mode key, and nothing before the name test
        m.launchValues = {"Plus", 10, 2, "vspimsel", farben(1), {}};
        m.specialCodes = true;
        m.titleForm = "Pimsel: {V} {F}", m.screen = "Pimsel";
        m.reactions = beginnersReactions();
        m.rightClick = RightClickView{auswertView(farben(1), "vspimsel", "Pimsel: {V} {F}"),
            "Pimsel: Additionen im Zahlenraum von 1 bis 10."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnLork", m.caption = "Lork", m.key = "Lork";
        m.clickValues = {"Minus", 10, {}, "vslork", farben(9), {}};
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Lork: {V} {F} {K}", m.screen = "frmRechnen";
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(9), "vslork", "Auswertung Lork:  {V} {F}"),
            "Lork: Subtraktionen im Zahlenraum von 1 bis 10."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnSorn", m.caption = "Sorn", m.key = "Sorn";
        m.clickValues = {"PlusMinus", 20, {}, "vssorn", farben(13), {}};
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Sorn: {V} {F} {K}", m.screen = "frmRechnen";
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(13), "vssorn", "Auswertung Sorn:  {V} {F}"),
            "Sorn: Additionen und Subtraktionen im Zahlenraum von 1 bis 20"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnTibiboy", m.caption = "Tiboboy", m.key = "Tiboboy";
        m.clickValues = {"AlleVier", 20, {}, "vstibo", farben(20), {}};
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Tiboboy: {V} {F} {K}", m.screen = "frmRechnen";
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(20), "vstibo", "Auswertung Tiboboy:  {V} {F}"),
            "Tiboboy: Die vier Grundrechnungsarten im Zahlenraum von 1 bis 20."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "Btneinmaleins", m.caption = "Wendo", m.key = "Wendo";
        m.clickValues = {"Mal", 100, {}, "vswendo", farben(18), {}};
        m.launchValues.punkteProRechnung = 2, m.normalDuration = 240, m.specialCodes = true;
        m.titleForm = "WENDO: Das kleine 1 X 1 {V} {F} :  ", m.screen = "frmRechnen";
        m.reactions = timesTableContestReactions();
        m.rightClick = RightClickView{auswertView(farben(18), "vswendo", "Auswertung: Das kleine Einmaleins:  {V} {F}", "Wendo"),
            "Wendo99: Das kleine Einmaleins, also Multiplikationen im Zahlenraum von 1 bis 100!"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnPelma", m.caption = "Pelma", m.key = "Pelma";
        m.clickValues = {"AlleVier", 30, {}, "vspelma", farben(11), {}};
        m.launchValues.punkteProRechnung = 2, m.normalDuration = 240, m.specialCodes = true;
        m.titleForm = "Pelma: {V} {F} {K}", m.screen = "frmRechnen";
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(11), "vspelma", "Auswertung Pelma:  {V} {F}"),
            "Pelma: Die vier Grundrechnungsarten im Zahlenraum von 1 bis 30."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnFenk", m.caption = "Fenk", m.key = "Fenk";
        m.clickValues = {"AlleVier", 50, {}, "vsfenk", farben(19), {}};
        m.launchValues.punkteProRechnung = 2, m.normalDuration = 240, m.specialCodes = true;
        m.titleForm = "Fenk: {V} {F} {K}", m.screen = "frmRechnen";
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(19), "vsfenk", "Auswertung Fenk:  {V} {F}"),
            "Fenk: Die vier Grundrechnungsarten im Zahlenraum von 1 bis 50."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnDromo98", m.caption = "Huppa", m.key = "Huppa98";
        m.clickValues = {"AlleVier", 100, {}, "vshuppa", farben(6), {}};
        m.launchValues.punkteProRechnung = 3, m.normalDuration = 240, m.specialCodes = true;
        m.titleForm = "Huppa: {V} {F} {K}", m.screen = "frmRechnen";
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(6), "vshuppa", "Auswertung Huppa:  {V} {F}"),
            "Huppa: Ein Rechenwettbewerb, der die vier Grundrechnungsarten (Zahlenraum von 1 bis 100) trainiert. "
            "Die Rechnungen kommen in zufälliger Reihenfolge."};
        c.push_back(m);
    }

    // ---- The practice entries: the chooser writes the rest ----
    {
        ModeEntry m;
        m.button = "btnMultiplizieren", m.caption = "Einmaleinsreihen", m.key = "Üben";
        m.clickValues.uebungsart = 0;
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Einmaleinsreihen: {V} {F} {K}", m.screen = "FrmEinmaleins";
        m.reactions = timesTableReactions();
        m.rightClick = RightClickView{auswertView(farben(10), "vsfortgeschrittene", "Anfänger, Auswertung: {V} {F}"),
            "Speziell zum Erlernen und Festigen: Einmaleinsreihen in unterschiedlichen Schwierigkeitsstufen: Die "
            "Leistungen werden dabei - je nach Schwierigkeitsstufe - entweder in die Liste der Anfänger oder in die "
            "Liste der Fortgeschrittenen eingetragen!"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnEinmaleinsEinsetzen", m.caption = "Einmaleins zum Einsetzen", m.key = "Üben";
        m.stepsUebungsart = true;
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Einmaleinsreihen (Einsetzen): {V}", m.screen = "FrmEinmaleins";
        m.reactions = timesTableReactions();
        m.rightClick = RightClickView{
            auswertView(farben(5), "vsfortgeschrittene", "Üben, Fortgeschrittene, Auswertung: {V} {F}"),
            "Hier gibt es spezielle Einmaleins-Einsetzübungen  unterschiedlicher Schwierigkeitsstufen. Die Leistungen "
            "werden unter 'Üben, Fortgeschrittene' eingetragen"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnRechnungsart", m.caption = "ÜBEN", m.key = "Üben";
        m.clickValues.uebungsart = 0;
        m.launchValues.punkteProRechnung = 2, m.normalDuration = 240, m.specialCodes = true;
        m.shortGameNames = {"Doktor", "unknown"};
        m.screen = "FrmRechnungsart";  // no title: the choosers build it
        m.reactions = practiceReactions();
        m.rightClick = RightClickView{auswertView(farben(1), "vsanfänger", "Anfänger, Auswertung: {V} {F}"),
            "Wenn man auf 'Üben' klickt, kann man sich seine Rechenart und die Schwierigkeitsstufe selber "
            "zusammenstellen. Die Leistungen werden dabei - je nach Schwierigkeitsstufe - entweder in die Liste der "
            "Anfänger oder in die Liste der Fortgeschrittenen eingetragen!"};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnEinsetzen", m.caption = "\"Einsetz-Übungen\"", m.key = "Einsetzen";
        m.clickValues.liste = "vsfortgeschrittene", m.clickValues.uebungsart = 1;
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Einsetzen: {V} {F} {K}", m.screen = "FrmRechnungsart";
        m.reactions = fillInPracticeReactions();
        m.rightClick = RightClickView{
            auswertView(farben(5), "vsfortgeschrittene", "Üben, Fortgeschrittene, Auswertung: {V} {F}"),
            "Verschiedenste Einsetzübungen eigener Wahl. Die Leistungen werden dabei je nach Schwierigkeitsstufe "
            "entweder in die Liste der Anfänger oder der Fortgeschrittenen eingetragen."};
        c.push_back(m);
    }

    // ---- The fill-in modes: the screen by the layout in Uebungsart ----
    {
        ModeEntry m;
        m.button = "BtnTassolino", m.caption = "Tassolino";  // as Pimsel: nothing before the name test
        m.launchValues = {"Plus", 10, 2, "vstassolino", farben(1), {}};
        m.specialCodes = true;
        m.titleForm = "Tassolino: {V} {F}", m.screenByUebungsart = kBeginnersFillInScreens;
        m.reactions = beginnersReactions();
        m.rightClick = RightClickView{auswertView(farben(1), "vstassolino", "Auswertung Tassolino:  {V} {F}"),
            "Tassolino: Additionen zum Einsetzen im Zahlenraum von 1 bis 10."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnFimbo", m.caption = "Fimbo", m.key = "Fimbo";
        m.clickValues = {"Minus", 10, {}, "vsfimbo", farben(9), {}};
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Fimbo: {V} {F} {K}", m.screenByUebungsart = kFillInScreens;
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(9), "vsfimbo", "Auswertung Fimbo:  {V} {F}"),
            "Fimbo: Subtraktionen (zum Einsetzen) im Zahlenraum von 1 bis 10."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnRupp", m.caption = "Rupp", m.key = "Rupp";
        m.clickValues = {"PlusMinus", 20, {}, "vsrupp", farben(13), {}};
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Rupp: {V} {F} {K}", m.screenByUebungsart = kFillInScreens;
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(13), "vsrupp", "Auswertung Rupp:  {V} {F}"),
            "Rupp: Additionen und Subtraktionen (zum Einsetzen) im Zahlenraum von 1 bis 20."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnMelbo", m.caption = "Melbo", m.key = "Melbo";
        m.clickValues = {"AlleVier", 20, {}, "vsmelbo", farben(20), {}};
        m.launchValues.punkteProRechnung = 2, m.specialCodes = true;
        m.titleForm = "Melbo: {V} {F} {K}", m.screenByUebungsart = kFillInScreens;
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(20), "vsmelbo", "Auswertung Melbo:  {V} {F}"),
            "Melbo: Die vier Grundrechnungsarten (zum Einsetzen) im Zahlenraum von 1 bis 20."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnRulo", m.caption = "Rulo", m.key = "Rulo";
        m.clickValues = {"Mal", 100, {}, "vsrulo", farben(18), {}};
        m.launchValues.punkteProRechnung = 2, m.normalDuration = 240, m.specialCodes = true;
        m.titleForm = "RULO: {V} {F} :  ", m.screenByUebungsart = kFillInScreens;
        m.reactions = timesTableContestReactions();
        m.rightClick = RightClickView{auswertView(farben(18), "vsrulo", "Auswertung Rulo:  {V} {F}"),
            "Rulo: Das kleine Einmaleins (zum Einsetzen). Zahlenraum 1 bis 100."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnMorla99", m.caption = "Morla", m.key = "Morla";
        m.clickValues = {"AlleVier", 30, {}, "vsmorla", farben(11), {}};
        m.launchValues.punkteProRechnung = 2, m.normalDuration = 240, m.specialCodes = true;
        m.titleForm = "Morla: {V} {F} {K}", m.screenByUebungsart = kFillInScreens;
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(11), "vsmorla", "Auswertung Morla:  {V}"),
            "Morla, ein Rechenwettbewerb, der die vier Grundrechnungsarten im Zahlenraum von 1 bis 30 in Form von "
            "Einsetzübungen trainiert. Die Rechnungen kommen in zufälliger Reihenfolge."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnZeb", m.caption = "Zeb", m.key = "Zeb";
        m.clickValues = {"AlleVier", 50, {}, "vszeb", farben(19), {}};
        m.launchValues.punkteProRechnung = 2, m.normalDuration = 240, m.specialCodes = true;
        m.titleForm = "Zeb: {V} {F} {K}", m.screenByUebungsart = kFillInScreens;
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(19), "vszeb", "Auswertung Zeb:  {V} {F}"),
            "Zeb: Die vier Grundrechnungsarten (zum Einsetzen) im Zahlenraum von 1 bis 50."};
        c.push_back(m);
    }
    {
        ModeEntry m;
        m.button = "BtnNobe99", m.caption = "Nobe", m.key = "Nobe";
        m.clickValues = {"AlleVier", 100, {}, "vsnobe", farben(6), {}};
        m.launchValues.punkteProRechnung = 3, m.normalDuration = 240, m.specialCodes = true;
        m.titleForm = "Nobe: {V} {F} {K}", m.screenByUebungsart = kFillInScreens;
        m.reactions = contestReactions();
        m.rightClick = RightClickView{auswertView(farben(6), "vsnobe", "Nobe 99, Auswertung: {V} {F}"),
            "Nobe: Die vier Grundrechnungsarten zum EINSETZEN (z.B.: '5 mal wieviel ist 25' usw.) Zahlenraum: 1 bis 100"};
        c.push_back(m);
    }
    return c;
}
}

const ModeCatalogueTable& tiboModeCatalogue()
{
    static const ModeCatalogueTable table{buildCatalogue(), reactionTexts()};
    return table;
}
