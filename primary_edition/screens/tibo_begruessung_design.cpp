// Tibo99's start screen as its design lays it out: the menu bar, the name panel, the three mode
// frames with their headings (the mode buttons: tibo_mode_buttons.cpp), the date line with the
// subtitle, the end button, the test players' menu and what the name area has of its own.
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/screens/ui.h"
#include "primary_edition/rules/primary_class_box.h"
#include "primary_edition/rules/primary_quick_fill.h"
#include "primary_edition/rules/primary_shortcuts.h"
#include "primary_edition/screens/tibo_begruessung.h"
#include "start_screen/screens/name_area.h"
#include "start_screen/screens/design_controls.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

namespace {
// The mode frames (twips on the screen) and their back colour; each frame's caption is its hint.
struct ModeFrame {
    int index;
    int left;
    const char* hint;
};
const ModeFrame kModeFrames[] = {
    {0, 120, "Wähle aus, was du spielen willst!"},
    {3, 3600, "Hier klicken, wenn du eine Rechenform besonders üben willst!"},
    {1, 7080, ""},
};
constexpr int kFrameTop = 2280, kFrameWidth = 3400, kFrameHeight = 3132;
const QString kFrameColour = QStringLiteral("&HC0FFC0");

// The heading of each mode frame (twips in the frame); LblFortgeschrittene is yellow.
struct Heading {
    const char* name;
    int frame;
    const char* caption;
    int width;
    const char* colour;  // empty: the frame's
};
const Heading kHeadings[] = {
    {"LblMorla", 0, "Rechenwettbewerbe:", 3160, ""},
    {"LblFortgeschrittene", 3, "Zum Einsetzen:", 1812, "&H80FFFF"},
    {"lblÜbungen", 1, "Übung macht den Meister:", 3160, ""},
};

// The name labels' back colour.
const QString kNameLabelColour = QStringLiteral("&HC0C0FF");
}

// ---- Menu bar -----------------------------------------------------------------------------------

void TiboBegrüßung::buildMenuBar()
{
    buildStartMenuBar();
    MnuExtras = addMenuBarMenu(QStringLiteral("MnuExtras"), QStringLiteral("Extras"));
    MnuTestpiloten = MnuExtras->addMenu(QStringLiteral("Testpiloten"));
    MnuTestpiloten->setObjectName(QStringLiteral("MnuTestpiloten"));
}

void TiboBegrüßung::buildTestPilotMenu()
{
    // The school's test players; an entry with a caption alone does nothing.
    const PrimaryQuickFill::TestPilots pilots = PrimaryQuickFill::loadTestPilots();
    for (const QString& problem : pilots.problems) qWarning("%s", qPrintable(problem));
    for (int i = 0; i < pilots.entries.size(); ++i) {
        const PrimaryQuickFill::TestPilot& pilot = pilots.entries[i];
        std::function<void()> fill;
        if (pilot.boxes) fill = [this, boxes = *pilot.boxes] { names->writeNameBoxes(boxes); };
        // A caption is shown as it stands: "&" marks no key.
        QString caption = pilot.caption;
        caption.replace(u'&', QStringLiteral("&&"));
        testPilotEntries.push_back(addMenuAction(MnuTestpiloten, QStringLiteral("MnuTestpilot_%1").arg(i), caption, {},
                                                 std::move(fill)));
    }
}

// ---- Panels -------------------------------------------------------------------------------------

void TiboBegrüßung::buildPanels()
{
    FmeNamen = StartDesign::panel(centralWidget(), QStringLiteral("FmeNamen"), QRect(0, 0, kWidth, 136),
                                  QColor(255, 255, 208));

    for (const ModeFrame& f : kModeFrames) {
        QFrame* frame = StartDesign::panel(centralWidget(), QStringLiteral("FmeMorla_%1").arg(f.index),
                                           Ui::twipsRect(f.left, kFrameTop, kFrameWidth, kFrameHeight), Ui::colour(kFrameColour));
        frame->setToolTip(QString::fromUtf8(f.hint));
        FmeMorla[f.index] = frame;
    }
    for (const Heading& h : kHeadings) {
        QLabel* label = StartDesign::label(FmeMorla[h.frame], QString::fromUtf8(h.name), QString::fromUtf8(h.caption),
                                           Ui::twipsRect(120, 120, h.width, 372), Ui::comicFont(11, true));
        if (*h.colour) Ui::setBackground(label, Ui::colour(QString::fromLatin1(h.colour)));
        if (h.frame == 0) LblMorla = label;
        else if (h.frame == 1) lblÜbungen = label;
        else LblFortgeschrittene = label;
    }

    // The end button, then the date line with the subtitle.
    BtnEnde = Ui::button(centralWidget(), QStringLiteral("BtnEnde"), QStringLiteral("Ende"));
    BtnEnde->setGeometry(8, 368, Ui::twips(2412), Ui::twips(936));
    BtnEnde->setFont(Ui::comicFont(18, true));
    Ui::setBackground(BtnEnde, Ui::colour(QStringLiteral("&HFF")));
    BtnEnde->setToolTip(QStringLiteral(" Hier klicken, wenn du nicht mehr weiter rechnen willst! "));
    BtnEnde->setCursor(Ui::clickPointer());
    connect(BtnEnde, &QPushButton::clicked, this, [this] { BtnEnde_Click(); });

    const int dateLeft = 8 + Ui::twips(2412) + 8;
    FmeDatum = StartDesign::panel(centralWidget(), QStringLiteral("FmeDatum"), QRect(dateLeft, 368, kWidth - 8 - dateLeft, 62),
                                  QColor(255, 255, 208));
    lblHeute = StartDesign::label(FmeDatum, QStringLiteral("lblHeute"), {}, QRect(8, 4, FmeDatum->width() - 16, 26),
                                  Ui::comicFont(12, true));
    lblbegrü2 = StartDesign::label(FmeDatum, QStringLiteral("lblbegrü2"),
                                   QStringLiteral("Tibo99, der Rechentrainer für Volksschüler von ") + edition().information.makerName,
                                   QRect(8, 32, FmeDatum->width() - 16, 24), Ui::comicFont(9));

    QLabel* motto = StartDesign::label(centralWidget(), QStringLiteral("lblMotto"), QStringLiteral("Viel Spaß beim Rechnen!"),
                                       QRect(8, 478, kWidth - 16, 56), Ui::comicFont(24, true));
    motto->setAlignment(Qt::AlignCenter);
    Ui::setForeground(motto, QColor(40, 60, 160));
}

// ---- The name area's own ------------------------------------------------------------------------

void TiboBegrüßung::colourNameLabels()
{
    for (QLabel* label : {names->lblVorname, names->lblFamilienname, names->lblKlasse})
        Ui::setBackground(label, Ui::colour(kNameLabelColour));
}

NameAreaDesign TiboBegrüßung::nameAreaDesign()
{
    using Event = NameAreaDesign::QuickFill::Event;
    NameAreaDesign design;
    for (const PrimaryQuickFill::LabelFill& fill : PrimaryQuickFill::labelFills())
        design.quickFills.push_back({fill.label, fill.doubleClick ? Event::DoubleClick : Event::Click, fill.boxes});
    // After the class box comes the mode button "Huppa".
    design.afterClassBox = QStringLiteral("BtnDromo98");
    design.slotMenus = false;  // TiboNameSlotMenus
    design.classBoxRule = PrimaryClassBox::leave;
    design.firstNameRule = [this](const NameBoxes& boxes, GameState& st, const QDate& today) {
        const PrimaryShortcuts::Outcome out = PrimaryShortcuts::expand(boxes, PrimaryShortcuts::load(), st, today);
        // Two pupils' rows take the times-table practice away for the rest of the run.
        if (out.hideTimesTableButton && btnMultiplizieren) btnMultiplizieren->hide();
        FirstNameShortcuts::Outcome written;
        written.boxes = out.boxes;
        written.firstWritten = out.firstWritten;
        written.familyWritten = out.familyWritten;
        written.classWritten = out.classWritten;
        return written;
    };
    return design;
}
