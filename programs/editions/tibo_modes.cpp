// Tibo99's mode catalogue: the twenty mode buttons of its start screen, one row per button in
// the order of its design (the competitions, the practice entries, the fill-in modes), and the
// texts of the reactions to an empty first name. Every button launches at its click: the values
// of `clickValues` are written before the first-name test, the rest after it.
#include "programs/editions/edition_tables.h"
#include "programs/editions/mode_table_parts.h"

#include <map>

// A row names only the fields its mode sets; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {
using namespace ModeTableParts;
using R = NoNameReaction;

// Joins the shared texts with Tibo99's own wording. The map holds one text per reaction, not per
// mode, so a change to an entry reaches each mode of this edition whose steps name that reaction.
// A mode that needs other words needs another reaction.
std::map<NoNameReaction, ReactionText> reactionTexts()
{
    // A local map of its own, so the two assignments below change Tibo99's texts and leave the
    // shared set as it is for other callers. It has to be filled first: assigning the shared texts
    // afterwards would wipe out both entries.
    std::map<NoNameReaction, ReactionText> texts = sharedReactionTexts();
    // operator[] replaces the entry if the shared texts already have one for W6 and adds it if
    // they don't, so this line works in both cases. insert() would keep an existing shared text
    // and drop this one.
    texts[R::W6] = {"???", "???", "What's your name?"};
    // The third text is a shared constant, so a new wording of kRichtigGross shows up here too,
    // while the first two strings belong to this edition alone. Wendo and Rulo reach this entry
    // through the last step of timesTableContestReactions().
    texts[R::S6] = {"Sellan", "Kiesgruber", kRichtigGross};
    return texts;
}

// Wendo's and Rulo's five, the only set of Tibo99's own.
std::vector<ReactionStep> timesTableContestReactions()
{
    // The steps name reactions and constants but carry no texts; those are looked up by reaction
    // in the map from reactionTexts(). W6 and S6 are the two entries that map sets for Tibo99, so
    // removing either there changes or loses what these steps show. Each call returns a new
    // vector, so the rows of Wendo and Rulo hold separate copies, and an edit here reaches both.
    return {before(R::U1, kGlcrash), before(R::U2, kName), after(R::E0, kName), after(R::W6, kGlcrash),
            after(R::S6, kGlcrash)};
}

// The position in the list counts, because Uebungsart selects the screen; sorting or inserting
// names would open a different layout for the same value. Seven modes use this list, from Fimbo to
// Nobe. Each name must match a row of tiboScreens(), since a name without a row opens nothing. The
// vector is copied into the catalogue when that is built, so it must be initialised before the
// first call of tiboModeCatalogue().
const std::vector<QString> kFillInScreens = {"frmEinsetzen", "frmEinsetzen2", "frmEinsetzen3"};
// Differs from the list above in its first place only: Tassolino opens "Pimsel1" where the other
// fill-in modes open "frmEinsetzen". The second and third layouts are shared, so a change to those
// two screens also reaches Tassolino. Both lists must keep the same length and order, or one value
// of Uebungsart would mean different layouts in different modes.
const std::vector<QString> kBeginnersFillInScreens = {"Pimsel1", "frmEinsetzen2", "frmEinsetzen3"};

// Each row: the button, its caption and its key (Spielmodus); what the click writes (Rechenart,
// Zahlenraum, list, colour); what the launch adds (points, duration); the screen; the empty-name
// reactions and the right-click view.
std::vector<ModeEntry> buildCatalogue()
{
    // Where a value stands decides what an empty first name leaves behind. Fenk's click writes
    // "AlleVier", 50, "vsfenk" and farben(19) before the name test, so they stay written even if
    // no game starts; Pimsel keeps its values in launchValues, so a failed test changes none of
    // them. Designated initialisers must follow the order in which the fields are declared, or the
    // row does not compile. A row sets either .screen or .screenByUebungsart, not both. The key
    // does not identify a row: three practice buttons share "Üben", so use the button name for
    // that.
    return {
        // ---- The competitions ----
        // Pimsel writes no mode key, and nothing before the name test.
        {.button = "BtnPimsel", .caption = "Pimsel",
         .launchValues = {.rechenart = "Plus", .zahlenraum = 10, .punkteProRechnung = 2, .liste = "vspimsel", .farbe = farben(1)},
         .specialCodes = true,
         .titleForm = "Pimsel: {V} {F}", .screen = "Pimsel",
         .reactions = beginnersReactions(),
         .rightClick = RightClickView{auswertView(farben(1), "vspimsel", "Pimsel: {V} {F}"),
             "Pimsel: Additionen im Zahlenraum von 1 bis 10."}},

        {.button = "BtnLork", .caption = "Lork", .key = "Lork",
         .clickValues = {.rechenart = "Minus", .zahlenraum = 10, .liste = "vslork", .farbe = farben(9)},
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Lork: {V} {F} {K}", .screen = "frmRechnen",
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(9), "vslork", "Auswertung Lork:  {V} {F}"),
             "Lork: Subtraktionen im Zahlenraum von 1 bis 10."}},

        {.button = "BtnSorn", .caption = "Sorn", .key = "Sorn",
         .clickValues = {.rechenart = "PlusMinus", .zahlenraum = 20, .liste = "vssorn", .farbe = farben(13)},
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Sorn: {V} {F} {K}", .screen = "frmRechnen",
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(13), "vssorn", "Auswertung Sorn:  {V} {F}"),
             "Sorn: Additionen und Subtraktionen im Zahlenraum von 1 bis 20"}},

        {.button = "BtnTibiboy", .caption = "Tiboboy", .key = "Tiboboy",
         .clickValues = {.rechenart = "AlleVier", .zahlenraum = 20, .liste = "vstibo", .farbe = farben(20)},
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Tiboboy: {V} {F} {K}", .screen = "frmRechnen",
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(20), "vstibo", "Auswertung Tiboboy:  {V} {F}"),
             "Tiboboy: Die vier Grundrechnungsarten im Zahlenraum von 1 bis 20."}},

        {.button = "Btneinmaleins", .caption = "Wendo", .key = "Wendo",
         .clickValues = {.rechenart = "Mal", .zahlenraum = 100, .liste = "vswendo", .farbe = farben(18)},
         .launchValues = {.punkteProRechnung = 2}, .normalDuration = 240, .specialCodes = true,
         .titleForm = "WENDO: Das kleine 1 X 1 {V} {F} :  ", .screen = "frmRechnen",
         .reactions = timesTableContestReactions(),
         .rightClick = RightClickView{auswertView(farben(18), "vswendo", "Auswertung: Das kleine Einmaleins:  {V} {F}", "Wendo"),
             "Wendo99: Das kleine Einmaleins, also Multiplikationen im Zahlenraum von 1 bis 100!"}},

        {.button = "BtnPelma", .caption = "Pelma", .key = "Pelma",
         .clickValues = {.rechenart = "AlleVier", .zahlenraum = 30, .liste = "vspelma", .farbe = farben(11)},
         .launchValues = {.punkteProRechnung = 2}, .normalDuration = 240, .specialCodes = true,
         .titleForm = "Pelma: {V} {F} {K}", .screen = "frmRechnen",
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(11), "vspelma", "Auswertung Pelma:  {V} {F}"),
             "Pelma: Die vier Grundrechnungsarten im Zahlenraum von 1 bis 30."}},

        {.button = "BtnFenk", .caption = "Fenk", .key = "Fenk",
         .clickValues = {.rechenart = "AlleVier", .zahlenraum = 50, .liste = "vsfenk", .farbe = farben(19)},
         .launchValues = {.punkteProRechnung = 2}, .normalDuration = 240, .specialCodes = true,
         .titleForm = "Fenk: {V} {F} {K}", .screen = "frmRechnen",
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(19), "vsfenk", "Auswertung Fenk:  {V} {F}"),
             "Fenk: Die vier Grundrechnungsarten im Zahlenraum von 1 bis 50."}},

        {.button = "BtnDromo98", .caption = "Huppa", .key = "Huppa98",
         .clickValues = {.rechenart = "AlleVier", .zahlenraum = 100, .liste = "vshuppa", .farbe = farben(6)},
         .launchValues = {.punkteProRechnung = 3}, .normalDuration = 240, .specialCodes = true,
         .titleForm = "Huppa: {V} {F} {K}", .screen = "frmRechnen",
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(6), "vshuppa", "Auswertung Huppa:  {V} {F}"),
             "Huppa: Ein Rechenwettbewerb, der die vier Grundrechnungsarten (Zahlenraum von 1 bis 100) trainiert. "
             "Die Rechnungen kommen in zufälliger Reihenfolge."}},

        // ---- The practice entries: the chooser writes the rest ----
        {.button = "btnMultiplizieren", .caption = "Einmaleinsreihen", .key = "Üben",
         .clickValues = {.uebungsart = 0},
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Einmaleinsreihen: {V} {F} {K}", .screen = "FrmEinmaleins",
         .reactions = timesTableReactions(),
         .rightClick = RightClickView{auswertView(farben(10), "vsfortgeschrittene", "Anfänger, Auswertung: {V} {F}"),
             "Speziell zum Erlernen und Festigen: Einmaleinsreihen in unterschiedlichen Schwierigkeitsstufen: Die "
             "Leistungen werden dabei - je nach Schwierigkeitsstufe - entweder in die Liste der Anfänger oder in die "
             "Liste der Fortgeschrittenen eingetragen!"}},

        {.button = "BtnEinmaleinsEinsetzen", .caption = "Einmaleins zum Einsetzen", .key = "Üben",
         .stepsUebungsart = true,
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Einmaleinsreihen (Einsetzen): {V}", .screen = "FrmEinmaleins",
         .reactions = timesTableReactions(),
         .rightClick = RightClickView{
             auswertView(farben(5), "vsfortgeschrittene", "Üben, Fortgeschrittene, Auswertung: {V} {F}"),
             "Hier gibt es spezielle Einmaleins-Einsetzübungen  unterschiedlicher Schwierigkeitsstufen. Die Leistungen "
             "werden unter 'Üben, Fortgeschrittene' eingetragen"}},

        // No title: the choosers build it.
        {.button = "BtnRechnungsart", .caption = "ÜBEN", .key = "Üben",
         .clickValues = {.uebungsart = 0},
         .launchValues = {.punkteProRechnung = 2}, .normalDuration = 240, .shortGameNames = {"Doktor", "unknown"},
         .specialCodes = true,
         .screen = "FrmRechnungsart",
         .reactions = practiceReactions(),
         .rightClick = RightClickView{auswertView(farben(1), "vsanfänger", "Anfänger, Auswertung: {V} {F}"),
             "Wenn man auf 'Üben' klickt, kann man sich seine Rechenart und die Schwierigkeitsstufe selber "
             "zusammenstellen. Die Leistungen werden dabei - je nach Schwierigkeitsstufe - entweder in die Liste der "
             "Anfänger oder in die Liste der Fortgeschrittenen eingetragen!"}},

        {.button = "BtnEinsetzen", .caption = "\"Einsetz-Übungen\"", .key = "Einsetzen",
         .clickValues = {.liste = "vsfortgeschrittene", .uebungsart = 1},
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Einsetzen: {V} {F} {K}", .screen = "FrmRechnungsart",
         .reactions = fillInPracticeReactions(),
         .rightClick = RightClickView{
             auswertView(farben(5), "vsfortgeschrittene", "Üben, Fortgeschrittene, Auswertung: {V} {F}"),
             "Verschiedenste Einsetzübungen eigener Wahl. Die Leistungen werden dabei je nach Schwierigkeitsstufe "
             "entweder in die Liste der Anfänger oder der Fortgeschrittenen eingetragen."}},

        // ---- The fill-in modes: the screen by the layout in Uebungsart ----
        // Tassolino, as Pimsel: nothing before the name test.
        {.button = "BtnTassolino", .caption = "Tassolino",
         .launchValues = {.rechenart = "Plus", .zahlenraum = 10, .punkteProRechnung = 2, .liste = "vstassolino", .farbe = farben(1)},
         .specialCodes = true,
         .titleForm = "Tassolino: {V} {F}", .screenByUebungsart = kBeginnersFillInScreens,
         .reactions = beginnersReactions(),
         .rightClick = RightClickView{auswertView(farben(1), "vstassolino", "Auswertung Tassolino:  {V} {F}"),
             "Tassolino: Additionen zum Einsetzen im Zahlenraum von 1 bis 10."}},

        {.button = "BtnFimbo", .caption = "Fimbo", .key = "Fimbo",
         .clickValues = {.rechenart = "Minus", .zahlenraum = 10, .liste = "vsfimbo", .farbe = farben(9)},
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Fimbo: {V} {F} {K}", .screenByUebungsart = kFillInScreens,
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(9), "vsfimbo", "Auswertung Fimbo:  {V} {F}"),
             "Fimbo: Subtraktionen (zum Einsetzen) im Zahlenraum von 1 bis 10."}},

        {.button = "BtnRupp", .caption = "Rupp", .key = "Rupp",
         .clickValues = {.rechenart = "PlusMinus", .zahlenraum = 20, .liste = "vsrupp", .farbe = farben(13)},
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Rupp: {V} {F} {K}", .screenByUebungsart = kFillInScreens,
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(13), "vsrupp", "Auswertung Rupp:  {V} {F}"),
             "Rupp: Additionen und Subtraktionen (zum Einsetzen) im Zahlenraum von 1 bis 20."}},

        {.button = "BtnMelbo", .caption = "Melbo", .key = "Melbo",
         .clickValues = {.rechenart = "AlleVier", .zahlenraum = 20, .liste = "vsmelbo", .farbe = farben(20)},
         .launchValues = {.punkteProRechnung = 2}, .specialCodes = true,
         .titleForm = "Melbo: {V} {F} {K}", .screenByUebungsart = kFillInScreens,
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(20), "vsmelbo", "Auswertung Melbo:  {V} {F}"),
             "Melbo: Die vier Grundrechnungsarten (zum Einsetzen) im Zahlenraum von 1 bis 20."}},

        {.button = "BtnRulo", .caption = "Rulo", .key = "Rulo",
         .clickValues = {.rechenart = "Mal", .zahlenraum = 100, .liste = "vsrulo", .farbe = farben(18)},
         .launchValues = {.punkteProRechnung = 2}, .normalDuration = 240, .specialCodes = true,
         .titleForm = "RULO: {V} {F} :  ", .screenByUebungsart = kFillInScreens,
         .reactions = timesTableContestReactions(),
         .rightClick = RightClickView{auswertView(farben(18), "vsrulo", "Auswertung Rulo:  {V} {F}"),
             "Rulo: Das kleine Einmaleins (zum Einsetzen). Zahlenraum 1 bis 100."}},

        {.button = "BtnMorla99", .caption = "Morla", .key = "Morla",
         .clickValues = {.rechenart = "AlleVier", .zahlenraum = 30, .liste = "vsmorla", .farbe = farben(11)},
         .launchValues = {.punkteProRechnung = 2}, .normalDuration = 240, .specialCodes = true,
         .titleForm = "Morla: {V} {F} {K}", .screenByUebungsart = kFillInScreens,
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(11), "vsmorla", "Auswertung Morla:  {V}"),
             "Morla, ein Rechenwettbewerb, der die vier Grundrechnungsarten im Zahlenraum von 1 bis 30 in Form von "
             "Einsetzübungen trainiert. Die Rechnungen kommen in zufälliger Reihenfolge."}},

        {.button = "BtnZeb", .caption = "Zeb", .key = "Zeb",
         .clickValues = {.rechenart = "AlleVier", .zahlenraum = 50, .liste = "vszeb", .farbe = farben(19)},
         .launchValues = {.punkteProRechnung = 2}, .normalDuration = 240, .specialCodes = true,
         .titleForm = "Zeb: {V} {F} {K}", .screenByUebungsart = kFillInScreens,
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(19), "vszeb", "Auswertung Zeb:  {V} {F}"),
             "Zeb: Die vier Grundrechnungsarten (zum Einsetzen) im Zahlenraum von 1 bis 50."}},

        {.button = "BtnNobe99", .caption = "Nobe", .key = "Nobe",
         .clickValues = {.rechenart = "AlleVier", .zahlenraum = 100, .liste = "vsnobe", .farbe = farben(6)},
         .launchValues = {.punkteProRechnung = 3}, .normalDuration = 240, .specialCodes = true,
         .titleForm = "Nobe: {V} {F} {K}", .screenByUebungsart = kFillInScreens,
         .reactions = contestReactions(),
         .rightClick = RightClickView{auswertView(farben(6), "vsnobe", "Nobe 99, Auswertung: {V} {F}"),
             "Nobe: Die vier Grundrechnungsarten zum EINSETZEN (z.B.: '5 mal wieviel ist 25' usw.) Zahlenraum: 1 bis 100"}},
    };
}
}

// The catalogue joins the rows with the texts their reactions point to, so both halves come from
// the same edition. The competitions and the fill-in modes run in parallel, eight each in the same
// order, with equal Rechenart, Zahlenraum, colour and points: Lork and Fimbo both use "Minus", 10,
// farben(9) and 2 points. A change to one of a pair usually concerns the other. Their result lists
// stay separate, "vslork" and "vsfimbo", and each list name and colour is written again in the
// row's right-click view, so both places must be changed together.
const ModeCatalogueTable& tiboModeCatalogue()
{
    // Both parts are built once, at the first call, and C++ makes concurrent first calls wait
    // until that is done. The first call must not come from another file's static initialiser: the
    // two screen lists above might still be empty then, and the fill-in rows would keep empty
    // copies for the rest of the run. The braces fill the table by position, so the rows come
    // first and the texts second.
    static const ModeCatalogueTable table{buildCatalogue(), reactionTexts()};
    // Callers get the one shared table, not a copy. It is const and lives until the program's
    // static objects are destroyed, so references to its rows stay valid while the program runs. A
    // value that changes during a game has to be kept elsewhere.
    return table;
}
