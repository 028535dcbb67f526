// Tibo99's result-list menus: "Die Liste der Besten" with the green list, the two submenus of
// the competitions and the fill-in modes and the remaining lists, one row per entry; the green
// list of the menu bar (F4 in the menu does the same, sound included) and of the two labels
// (silent). MitNamen stays as the evaluation screen left it.
#include "programs/editions/edition_tables.h"

namespace {
const QString kGreenList = QStringLiteral("vssieger");
const QString kHowManyPlus =
    QStringLiteral("Klicke auf das PLUS-Menü, um herauszufinden, wie viele Plus du verdient hast!");

// A mode's list: the names as typed after the title prefix, the class left out.
ListMenuEntry modeList(const QString& action, const QString& caption, const QString& liste,
                       const QString& titlePrefix, int farbe)
{
    return {action, caption, {}, auswertView(farben(farbe), liste, titlePrefix + QStringLiteral("{V} {F}")), {}};
}

ListMenuEntry submenu(const QString& action, const QString& caption, std::vector<ListMenuEntry> entries)
{
    return {action, caption, {}, {}, std::move(entries)};
}

ResultView greenListWithSound()
{
    ResultView v = greenListView(farben(3), kGreenList, kHowManyPlus);
    v.sound = QStringLiteral("liste.wav");
    return v;
}
}

const ResultListTable& tiboResultLists()
{
    static const ResultListTable table = [] {
        ResultListTable t;
        t.bestListMenu = {
            {"MnuAlle", "Die grüne Liste", "F4", greenListWithSound(), {}},
            submenu("MnuRechenwettbewerbe", "Rechenwettbewerbe", {
                //       entry          caption                          Liste          title prefix              Farben
                modeList("MnuPimsel",   "Pimsel",                        "vspimsel",    "Pimsel: ",               1),
                modeList("MnuLork99",   "Lork",                          "vslork",      "Auswertung Lork:  ",     9),
                modeList("MnuSorn",     "Sorn",                          "vssorn",      "Auswertung Sorn:  ",     13),
                modeList("MnuTiboboy",  "Tiboboy",                       "vstibo",      "Auswertung Tiboboy:  ",  20),
                modeList("MnuWendo",    "Wendo (Das kleine Einmaleins)", "vswendo",     "Auswertung Wendo:  ",    18),
                modeList("MnuPelma99",  "Pelma",                         "vspelma",     "Auswertung Pelma:  ",    11),
                modeList("MnuFenk",     "Fenk",                          "vsfenk",      "Auswertung Fenk:  ",     19),
                modeList("MnuHuppa99",  "Huppa",                         "vshuppa",     "Auswertung Huppa:  ",    6),
            }),
            submenu("MnuZumEinsetzen", "Zum Einsetzen", {
                modeList("MnuTassolino", "Tassolino",                    "vstassolino", "Auswertung Tassolino:  ", 1),
                modeList("MnuFimbo",     "Fimbo",                        "vsfimbo",     "Auswertung Fimbo:  ",     9),
                modeList("MnuRupp",      "Rupp",                         "vsrupp",      "Auswertung Rupp:  ",      13),
                modeList("MnuMelbo",     "Melbo",                        "vsmelbo",     "Auswertung Melbo:  ",     20),
                modeList("MnuRulo",      "Rulo",                         "vsrulo",      "Auswertung Rulo:  ",      18),
                modeList("MnuMorla99",   "Morla",                        "vsmorla",     "Auswertung Morla:  ",     11),
                modeList("MnuZeb",       "Zeb",                          "vszeb",       "Auswertung Zeb:  ",       19),
                modeList("MnuNobe99",    "Nobe",                         "vsnobe",      "Auswertung Nobe:  ",      6),
            }),
            modeList("MnuGroßesEinmaleins", "Das große Einmaleins", "vsgroßes1x1",
                     "Auswertung: Das große Einmaleins:  ", 12),
            modeList("MnuNuxelFort", "Nuxel98 für Fortgeschrittene", "vsnuxelfort",
                     "Nuxel98 für Fortgeschrittene: Auswertung: ", 21),
            modeList("MnuNfort", "Üben Fortgeschrittene", "vsfortgeschrittene", "Üben für Fortgeschrittene Auswertung: ", 10),
            modeList("MnuNanf", "Üben Anfänger", "vsanfänger", "Üben für Anfänger: ", 1),
            modeList("MnuAlt", "Die alte Liste", "vsalt", "Die alte Liste: ", 21),
        };
        t.greenListFromMenuBar = greenListWithSound();
        t.greenListFromLabel = greenListView(farben(3), kGreenList, kHowManyPlus);
        return t;
    }();
    return table;
}
