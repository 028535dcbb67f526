// FrmEinmaleins: the times-table rows 2 to 9 and two mixes of rows, each opening the practice quiz
// in the layout Uebungsart names. The small rows are beginners' practice (their results never
// reach the green list), the large rows and the mixes advanced practice. The way back keeps the
// practice kind, so a fill-in layout chosen before still holds at the next visit.
#include "practice/rules/chooser_tables.h"

namespace {
constexpr int kLeft = 120, kRight = 4320;
constexpr int kTops[] = {120, 1320, 2520, 3720, 4920};
const QString kLeftColour = QStringLiteral("&HFFC0FF");
const QString kRightColour = QStringLiteral("&HFFC0C0");

// One row button; `row` 0 leaves Einmaleinsreihe alone (the mixes name their rows in Rechenart).
ChooserButton rowButton(const QString& name, const QString& caption, int column, int line, const ColourRef& farbe,
                        qint16 zahlenraum, Duration duration, const QString& liste, const QString& rechenart,
                        qint16 row, const QString& titleText)
{
    ChooserButton b{.name = name, .caption = caption,
                    .place = {column == 0 ? kLeft : kRight, kTops[line], 4000, 1000},
                    .colour = column == 0 ? kLeftColour : kRightColour, .fontSize = 13.8, .rechenart = rechenart,
                    .zahlenraum = zahlenraum, .duration = duration, .farbe = farbe, .liste = liste,
                    .titleKind = TitleKind::Form, .title = QStringLiteral("{V} {F} ") + titleText,
                    .targets = ChooserScreens::practiceQuiz()};
    if (row > 0) b.einmaleinsreihe = row;
    return b;
}

ChooserTable frame()
{
    ChooserTable t;
    t.screen = ChooserScreens::row;
    t.caption = QStringLiteral("Wähle dir aus, welche Einmaleinsreihe du üben willst!");
    t.background = QStringLiteral("&HFF8080");
    t.clientWidth = 8440;
    t.clientHeight = 7120;
    return t;
}

// The way back keeps Uebungsart.
ChooserButton back() { return backButton({120, 6000, 8172, 1000}, 24, {}, std::nullopt); }

const QString kRows = QStringLiteral("Einmaleinsreihen");
const QString kLight = QStringLiteral("&HFFC0C0");

// The large rows and the mixes, the same in both editions but for the list.
std::vector<ChooserButton> advancedRows(const QString& liste)
{
    using D = Duration;
    return {
        rowButton("BtnMal7", "Das 1 mal 7", 1, 0, farben(19), 100, D::TwiceAThird, liste, kRows, 7, "Die Siebenerreihe"),
        rowButton("BtnMal8", "Das 1 mal 8", 1, 1, colourLiteral(kLight), 100, D::TwiceAThird, liste, kRows, 8,
                  "Achterreihe"),
        rowButton("BtnMal9", "Das 1 mal 9", 1, 2, colourLiteral(kLight), 100, D::TwiceAThird, liste, kRows, 9,
                  "Neunerreihe"),
        rowButton("BtnMal79", "1 mal 7 und 1 mal 9", 1, 3, colourLiteral(kLight), 100, D::TwiceAThird, liste,
                  "SiebenundNeunerReihe", 0, "Die Siebener- und die Neunerreihe"),
        rowButton("BtnMal6789", "1 mal 6 bis 1 mal 9", 1, 4, colourLiteral(kLight), 100, D::TwiceAThird, liste,
                  "SechserbisNeunerReihe", 0, "Die Secher-, Siebener-, Achter- und Neunerreihe"),
    };
}

ChooserTable morla()
{
    using D = Duration;
    ChooserTable t = frame();
    const QString anf = QStringLiteral("anfänger");
    t.buttons = {
        rowButton("BtnMal2", "Das 1 mal 2", 0, 0, farben(11), 10, D::Third, anf, kRows, 2, "Zweierreihe"),
        rowButton("BtnMal3", "Das 1 mal 3", 0, 1, farben(11), 10, D::Third, anf, kRows, 3, "Dreierreihe"),
        rowButton("BtnMal4", "Das 1 mal 4", 0, 2, farben(11), 10, D::Half, anf, kRows, 4, "Viererreihe"),
        rowButton("BtnMal5", "Das 1 mal 5", 0, 3, farben(11), 10, D::Half, anf, kRows, 5, "Fünferreihe"),
        rowButton("BtnMal6", "Das 1 mal 6", 0, 4, farben(11), 10, D::Half, anf, kRows, 6, "Sechserreihe"),
    };
    for (auto& b : advancedRows(QStringLiteral("fortgeschrittene"))) t.buttons.push_back(b);
    t.buttons.push_back(back());
    return t;
}

// Tibo99 counts the rows 3 to 6 as advanced practice, each with a range of its own.
ChooserTable tibo()
{
    using D = Duration;
    ChooserTable t = frame();
    const QString vs = QStringLiteral("vsfortgeschrittene");
    t.buttons = {
        rowButton("BtnMal2", "Das 1 mal 2", 0, 0, farben(11), 10, D::Third, "vsanfänger", kRows, 2, "Zweierreihe"),
        rowButton("BtnMal3", "Das 1 mal 3", 0, 1, farben(11), 20, D::Third, vs, kRows, 3, "Dreierreihe"),
        rowButton("BtnMal4", "Das 1 mal 4", 0, 2, farben(11), 40, D::Half, vs, kRows, 4, "Viererreihe"),
        rowButton("BtnMal5", "Das 1 mal 5", 0, 3, farben(11), 50, D::Half, vs, kRows, 5, "Fünferreihe"),
        rowButton("BtnMal6", "Das 1 mal 6", 0, 4, farben(11), 60, D::Half, vs, kRows, 6, "Sechserreihe"),
    };
    for (auto& b : advancedRows(vs)) t.buttons.push_back(b);
    t.buttons.push_back(back());
    return t;
}
}

const ChooserTable& morlaRowChooserTable() { return madeOnce<morla>(); }
const ChooserTable& tiboRowChooserTable() { return madeOnce<tibo>(); }
