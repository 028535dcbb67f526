// Morla99's result-list menus: "Die Liste der Besten" with one entry per result table, one row
// each, and the green list of the menu bar and of the two labels.
#include "programs/editions/edition_tables.h"

namespace {
// The F4 entry, the menu bar and the labels all read this list, so a change here moves the three
// together.
const QString kGreenList = QStringLiteral("sieger");
// Shared by the menu bar and the labels; the F4 entry has a longer wording of its own.
const QString kHowManyPlus =
    QStringLiteral("Klicke auf das PLUS-Menü, um herauszufinden, wie viele Plus du verdient hast!");

// Fills the parts that the mode rows have in common and leaves the shortcut and the last field
// empty. Four of the parameters are QStrings, so swapping liste and titleForm would still compile
// and ask for a list under the name of a title.
ListMenuEntry modeList(const QString& action, const QString& caption, const QString& liste,
                       const QString& titleForm, const ColourRef& colour)
{
    return {action, caption, {}, auswertView(colour, liste, titleForm), {}};
}
}

const ResultListTable& morlaResultLists()
{
    // The lambda runs once, at the first call. That call must come after this file's
    // namespace-level strings are initialised, so not from another file's static initialiser.
    static const ResultListTable table = [] {
        ResultListTable t;
        // The list key tells the entries apart, not the colour: Wendo 99 and Welo 99 both use
        // farben(3) but read "wendo" and "welo".
        t.bestListMenu = {
            {"MnuAlle", "Die grüne Liste", "F4",
             greenListView(farben(4), kGreenList,
                           "Die Plusliste: Klicke auf das PLUS-Menü, um herauszufinden, ob du ein Plus verdient hast!"),
             {}},
            modeList("MnuNopp99", "Nopp (Das kleine Einmaleins)", "nopp", "Auswertung Nopp:  {V} {F}", farben(18)),
            modeList("MnuSolt99", "Solt99", "solt", "Auswertung Solt 99:  {V} {F}", farben(9)),
            // The entry "Huppa 98" has always been titled "Huppa 99".
            modeList("MnuHuppa99", "Huppa 98", "huppa", "Auswertung Huppa 99:  {V} {F}", farben(6)),
            modeList("MnuKelt98", "Kelt 98", "kelt", "Auswertung Kelt 98:  {V} {F}", farben(20)),
            modeList("MnuLork99", "Lork 99", "lork", "Auswertung Lork 99:  {V} {F}", farben(11)),
            modeList("MnuMorla99", "Morla99", "morla", "Auswertung Morla 99:  {V}", farben(14)),
            modeList("MnuWendo99", "Wendo 99", "wendo", "Auswertung Wendo 99:  {V} {F}", farben(3)),
            modeList("MnuWelo99", "Welo 99", "welo", "Auswertung Welo 99:  {V} {F}", farben(3)),
            modeList("MnuNobe99", "Nobe 99", "nobe", "Auswertung Nobe 99:  {V} {F}", farben(6)),
            modeList("MnuKimpa99", "Kimpa 99", "kimpa", "Auswertung Kimpa 99:  {V} {F}", farben(12)),
            modeList("MnuPelma99", "Pelma 99", "pelma", "Auswertung Pelma 99:  {V} {F}", farben(20)),
            modeList("MnuKravo99", "Kravo 99", "kravo", "Auswertung Kravo 99:  {V} {F}", colourLiteral("&HC0C000")),
            modeList("MnuGroßesEinmaleins", "Das große Einmaleins", "großesEinmaleins",
                     "Auswertung: Das große Einmaleins:  {V} {F}", farben(12)),
            modeList("MnuNuxelFort", "Nuxel98 für Fortgeschrittene", "NuxelFortgeschrittene",
                     "Nuxel98 für Fortgeschrittene: Auswertung: {V} {F}", farben(21)),
            modeList("MnuNfort", "Üben Fortgeschrittene", "fortgeschrittene",
                     "Üben für Fortgeschrittene Auswertung: {V} {F}", farben(10)),
            modeList("MnuNanf", "Üben Anfänger", "anfänger", "Üben für Anfänger: {V} {F}", farben(1)),
            modeList("MnuPimsel", "Pimsel", "pimsel", "Pimsel: {V} {F}", farben(1)),
            modeList("MnuAlt", "Die alte Liste", "alt", "Die alte Liste: {V} {F}", farben(21)),
        };
        // The menu bar's entry plays a sound and computes the player's Plus when a first name is typed.
        t.greenListFromMenuBar = greenListView(farben(4), kGreenList, kHowManyPlus);
        // Set on this one view after it is built, so the label's view stays silent.
        t.greenListFromMenuBar.sound = QStringLiteral("liste.wav");
        t.greenListFromMenuBar.setsMitNamen = true;
        // Built by a second call with the same arguments instead of copied from the menu bar's
        // view, which by now carries the sound and setsMitNamen.
        t.greenListFromLabel = greenListView(farben(4), kGreenList, kHowManyPlus);
        return t;
    }();
    // Callers share this one table through a const reference.
    return table;
}
