// Morla99's start screen as its design lays it out: the coloured panels with the
// mode groups' headings, the date line, the end button and the program's name, the places of
// the mode buttons in the groups, and what the name area has of its own.
#include "common/rules/edition.h"
#include "common/screens/ui.h"
#include "start_screen/screens/begruessung.h"
#include "start_screen/screens/design_controls.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace {
// Panel geometry: 0 names, 1..4 mode groups, 5 date line, 6 end button, 7 right column, 8..9 strips.
const QRect kPanels[10] = {
    {0, 0, 700, 136},   {4, 140, 236, 222}, {244, 140, 132, 222}, {380, 140, 144, 222},
    {528, 140, 172, 222}, {4, 366, 556, 40},  {564, 366, 136, 40},  {704, 4, 92, 552},
    {4, 410, 696, 42},  {4, 456, 696, 100}};
const QColor kPanelColours[10] = {
    {255, 255, 192}, {255, 224, 176}, {255, 200, 255}, {200, 255, 200}, {192, 240, 255},
    {255, 255, 192}, {255, 200, 200}, {112, 128, 255}, {224, 228, 255}, {200, 220, 255}};
// The mode groups' headings and their names; three of them are quick-fill labels of the name area.
const char* const kGroupHeadings[5] = {"", "Rechenwettbewerbe:", "Dezimalzahlen:", "Zum Einsetzen:",
                                       "Übung macht den Meister:"};
const char* const kGroupHeadingNames[5] = {"", "LblMorla", "lblModusgruppe_2", "LblFortgeschrittene", "lblÜbungen"};

// Where each mode button lies: its panel group (1 to 4), row and column in the group's grid.
struct Place {
    const char* button;
    int group, row, column, columns, rows;
};
const Place kPlaces[] = {
    {"BtnEinmaleins", 1, 0, 0, 2, 4},  {"BtnSolt", 1, 0, 1, 2, 4},           {"BtnDromo98", 1, 1, 0, 2, 4},
    {"BtnNuxel", 1, 1, 1, 2, 4},       {"BtnWelo99", 1, 2, 0, 2, 4},         {"BtnWendo99", 1, 2, 1, 2, 4},
    {"BtnPimsel", 1, 3, 0, 2, 4},      {"BtnLork99", 2, 0, 0, 1, 4},         {"BtnMorla99", 2, 1, 0, 1, 4},
    {"BtnKravo", 2, 2, 0, 1, 4},       {"BtnPelma99", 2, 3, 0, 1, 4},        {"BtnNobe99", 3, 0, 0, 1, 3},
    {"BtnKimpa", 3, 1, 0, 1, 3},       {"BtnEinsetzen", 3, 2, 0, 1, 3},      {"BtnRechnungsart", 4, 0, 0, 1, 2},
    {"btnMultiplizieren", 4, 1, 0, 1, 2},
};

QRect cell(const QRect& area, const Place& p)
{
    constexpr int gap = 6;
    const int width = (area.width() - gap * (p.columns - 1)) / p.columns;
    const int height = (area.height() - gap * (p.rows - 1)) / p.rows;
    return QRect(area.left() + p.column * (width + gap), area.top() + p.row * (height + gap), width, height);
}
}

// ---- Panels -------------------------------------------------------------------------------------

void Begrüßung::buildPanels()
{
    for (int i = 0; i < 10; ++i)
        FmeMorla[i] = StartDesign::panel(centralWidget(), QStringLiteral("FmeMorla_%1").arg(i), kPanels[i], kPanelColours[i]);

    for (int g = 1; g <= 4; ++g) {
        lblModusgruppe[g] = StartDesign::label(FmeMorla[g], QString::fromUtf8(kGroupHeadingNames[g]),
                                               QString::fromUtf8(kGroupHeadings[g]), {}, Ui::comicFont(11, true));
        // A heading too long for its panel wraps; the buttons start below it.
        lblModusgruppe[g]->setWordWrap(true);
        const int width = kPanels[g].width() - 16;
        lblModusgruppe[g]->setGeometry(8, 4, width, std::max(26, lblModusgruppe[g]->heightForWidth(width)));
    }
    LblMorla = lblModusgruppe[1];

    // The date line with today's date and the subtitle.
    lblHeute = StartDesign::label(FmeMorla[5], QStringLiteral("lblHeute"), {}, QRect(8, 6, 110, 28), Ui::comicFont(12, true));
    lblbegrü2 = StartDesign::label(FmeMorla[5], QStringLiteral("lblbegrü2"), subtitle(), QRect(120, 6, 428, 28),
                                   Ui::comicFont(9));
    lblbegrü2->setWordWrap(true);

    // The end button: "Ende" beside a small picture.
    BtnEnde = Ui::button(FmeMorla[6], QStringLiteral("BtnEnde"), QStringLiteral("Ende"));
    BtnEnde->setGeometry(6, 4, 124, 32);
    BtnEnde->setFont(Ui::comicFont(12, true));
    const QPixmap endPicture = Ui::picture(QStringLiteral("ende.png"));
    BtnEnde->setIcon(endPicture.isNull() ? style()->standardIcon(QStyle::SP_DialogCloseButton) : QIcon(endPicture));
    BtnEnde->setToolTip(QStringLiteral(" Hier klicken, wenn du nicht mehr weiter rechnen willst! "));
    connect(BtnEnde, &QPushButton::clicked, this, [this] { BtnEnde_Click(); });

    // The right-hand column: the program's name, letter by letter.
    QLabel* logo = StartDesign::label(FmeMorla[7], QStringLiteral("lblLogo"), QStringLiteral("M\no\nr\nl\na\n\n9\n9"),
                                      QRect(4, 8, 84, 536), Ui::comicFont(30, true));
    logo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Ui::setForeground(logo, Qt::white);

    QLabel* motto = StartDesign::label(FmeMorla[9], QStringLiteral("lblMotto"), QStringLiteral("Viel Spaß beim Rechnen!"),
                                       QRect(8, 8, 680, 84), Ui::comicFont(26, true));
    motto->setAlignment(Qt::AlignCenter);
    Ui::setForeground(motto, QColor(40, 60, 160));
}

QString Begrüßung::subtitle() const
{
    return QStringLiteral("Morla99, der Rechentrainer für Hauptschüler von ") + edition().information.makerName;
}

QRect Begrüßung::modeButtonArea(int group) const
{
    if (group < 1 || group > 4) return {};
    const int top = lblModusgruppe[group]->geometry().bottom() + 6;
    return QRect(6, top, kPanels[group].width() - 12, kPanels[group].height() - top - 6);
}

std::vector<ModeButtonPlace> Begrüßung::modeButtonPlaces() const
{
    std::vector<ModeButtonPlace> places;
    for (const Place& p : kPlaces)
        places.push_back({QString::fromLatin1(p.button), FmeMorla[p.group], cell(modeButtonArea(p.group), p),
                          p.group == 4 ? 10.0 : 11.0, {}, {}});
    return places;
}

// ---- The name area's own ------------------------------------------------------------------------

NameAreaDesign Begrüßung::nameAreaDesign()
{
    using Event = NameAreaDesign::QuickFill::Event;
    const NameBoxes morla{QStringLiteral("Morla"), {}, {}};
    const NameBoxes testPupil{QStringLiteral("Virud"), QStringLiteral("Testschüler"), QStringLiteral("Test")};
    NameAreaDesign design;
    design.quickFills = {
        {QStringLiteral("LblMorla"), Event::Click, morla},
        {QStringLiteral("LblMorla"), Event::DoubleClick, testPupil},
        {QStringLiteral("lblÜbungen"), Event::Click, morla},
        {QStringLiteral("LblFortgeschrittene"), Event::Click, {QStringLiteral("sm"), {}, {}}},
    };
    // After the class box comes the mode button "Huppa 98".
    design.afterClassBox = QStringLiteral("BtnDromo98");
    design.recallMenu = QStringLiteral("Automatisch Ausfüllen");
    design.recallSlotCaption = QStringLiteral("Automatisch ausfüllen: Spieler F%1");
    design.lastPlayerSaveEntry = true;
    design.letterSlots = true;
    return design;
}
