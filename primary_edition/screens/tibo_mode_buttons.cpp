// Tibo99's start screen, its modes: the places of the twenty mode buttons (the catalogue,
// programs/editions/tibo_modes.cpp, says what each launches), the launch at the click, the frame
// of the fill-in modes with its three layout buttons, and the exit button's explanation.
#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "common/screens/ui.h"
#include "primary_edition/screens/tibo_begruessung.h"
#include "start_screen/rules/mode_catalogue.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// The twenty mode buttons: frame, place in twips in the frame, colour, hint.
struct ModeButton {
    const char* name;
    int frame;
    int left, top, width, height;
    const char* colour;
    const char* hint;
};
const ModeButton kModeButtons[] = {
    {"BtnPimsel", 0, 120, 600, 1500, 540, "&H80FFFF", "Pimsel: Additionen im Bereich von 1 bis 10"},
    {"BtnLork", 0, 1800, 600, 1500, 540, "&H80C0FF", "Lork: Subtraktionen im Bereich von 0 bis 10"},
    {"BtnSorn", 0, 120, 1200, 1500, 540, "&HC0E0FF", "Sorn: Additionen und Subtraktionen im Bereich von 1 bis 20"},
    {"BtnTibiboy", 0, 1800, 1200, 1500, 540, "&HFFFF80", "Tiboboy: Die 4 Grundrechnungsarten im Bereich von 1 bis 20"},
    {"Btneinmaleins", 0, 120, 1800, 1500, 540, "&HFFC0C0", "Wendo: Das Einmaleins von 1 bis 100"},
    {"BtnPelma", 0, 1800, 1800, 1500, 540, "&HFFC0FF", "Pelma: Die 4 Grundrechnungsarten im Bereich von 1 bis 30"},
    {"BtnFenk", 0, 120, 2400, 1500, 540, "&HFFFFC0", "Fenk: Die vier Grundrechnungsarten im Bereich von 0 bis 50"},
    {"BtnDromo98", 0, 1800, 2400, 1500, 540, "&H8080FF", "Huppa: Die vier Grundrechnungsarten im Bereich von 0 bis 100"},
    {"btnMultiplizieren", 1, 120, 600, 3000, 540, "&HFFC0FF", "Hier klicken und dann aussuchen, was du üben willst!"},
    {"BtnEinmaleinsEinsetzen", 1, 120, 1200, 3000, 540, "&H80FF80", "Hier klicken und dann aussuchen, was du üben willst!"},
    {"BtnRechnungsart", 1, 120, 1800, 3000, 540, "&HFFFF", "Hier klicken, wenn man in einer eigenen Schwierigkeitsstufe üben will."},
    {"BtnEinsetzen", 1, 120, 2400, 3000, 540, "&H80FF80", "Einsetzen: Wähle eine Rechnungsart, mit der du Einsetzen üben willst"},
    {"BtnTassolino", 3, 120, 600, 1500, 540, "&H80FFFF", "Tassolino: Additionen im Bereich von 1 bis 10 (Zum Einsetzen)"},
    {"BtnFimbo", 3, 1800, 600, 1500, 540, "&H80C0FF", "Fimbo: Subtraktionen im Bereich von 0 bis 10 (Zum Einsetzen)"},
    {"BtnRupp", 3, 120, 1200, 1500, 540, "&HC0E0FF", "Rupp: Additionen und Subtraktionen im Bereich von 1 bis 20 (Zum Einsetzen)"},
    {"BtnMelbo", 3, 1800, 1200, 1500, 540, "&HFFFF80", "Melbo: Die 4 Grundrechnungsarten im Bereich von 1 bis 20 (Zum Einsetzen)"},
    {"BtnRulo", 3, 120, 1800, 1500, 540, "&HFFC0C0", "Rulo: Das Einmaleins von 1 bis 100 (Zum Einsetzen)"},
    {"BtnMorla99", 3, 1800, 1800, 1500, 540, "&HFFC0FF", "Morla: Die 4 Grundrechnungsarten im Bereich von 1 bis 30 (Zum Einsetzen)"},
    {"BtnZeb", 3, 120, 2400, 1500, 540, "&HFFFFC0", "Zeb: Die vier Grundrechnungsarten im Bereich von 0 bis 50 (Zum Einsetzen)"},
    {"BtnNobe99", 3, 1800, 2400, 1500, 540, "&H8080FF", "Nobe: Die vier Grundrechnungsarten im Bereich von 0 bis 100 (Zum Einsetzen)"},
};

// The layout buttons at the top of the fill-in frame (twips in the frame), read "1", "2", "3"
// from left to right; each sets Uebungsart to its index and paints the frame in Farben(entry).
struct LayoutButton {
    int index;
    const char* caption;
    int left;
    const char* colour;
    int frameColour;
};
const LayoutButton kLayoutButtons[] = {
    {2, "1", 2280, "&HFFFF80", 20},
    {0, "2", 2640, "&H80FF80", 5},
    {1, "3", 3000, "&H8080FF", 6},
};
const char* const kLayoutHint = "Hier kann man die Einsetzungsart bestimmen: Wähle 1, 2 oder 3 aus!";

// What every mode click does to the fill-in frame, and its colour entry.
constexpr int kModeClickFrameColour = 5;

const char* const kExitDescription = "Mit dieser Schaltfläche kann man das Spiel beenden!";
constexpr int kExitColour = 6;

QColor farbenColour(int entry) { return Ui::colour(state().Farben[static_cast<size_t>(entry)]); }
}

void TiboBegrüßung::buildModes()
{
    std::vector<ModeButtonPlace> places;
    for (const ModeButton& b : kModeButtons)
        places.push_back({QString::fromUtf8(b.name), FmeMorla[b.frame], Ui::twipsRect(b.left, b.top, b.width, b.height),
                          b.width > 1500 ? 10.0 : 11.0, QString::fromLatin1(b.colour), QString::fromUtf8(b.hint)});
    ModePanelDesign design;
    design.launchAtClick = true;
    design.hoverExplanations = false;
    design.personalButton = false;
    modes = std::make_unique<ModePanel>(*this, *names, *frames, ModeCatalogue::entries(), places, std::vector<QFrame*>{},
                                        design);
    modes->modeClicked = [this] { Ui::setBackground(FmeMorla[3], farbenColour(kModeClickFrameColour)); };
    modeButtons = modes->modeButtons;
    // The pencil over every mode button: a click starts a game.
    const QCursor pointer = Ui::clickPointer();
    for (QPushButton* button : modeButtons) button->setCursor(pointer);
    btnMultiplizieren = modes->btnMultiplizieren;

    for (const LayoutButton& b : kLayoutButtons) {
        QPushButton* button = Ui::button(FmeMorla[3], QStringLiteral("BtnEinsetzenAuswahl_%1").arg(b.index),
                                         QString::fromLatin1(b.caption));
        button->setGeometry(Ui::twipsRect(b.left, 120, 300, 372));
        button->setFont(Ui::comicFont(10, true));
        Ui::setBackground(button, Ui::colour(QString::fromLatin1(b.colour)));
        button->setToolTip(QString::fromUtf8(kLayoutHint));
        BtnEinsetzenAuswahl[static_cast<size_t>(b.index)] = button;
        connect(button, &QPushButton::clicked, this, [this, index = b.index] { BtnEinsetzenAuswahl_Click(index); });
    }

    EventHook::install(BtnEnde, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease) BtnEnde_MouseUp(static_cast<QMouseEvent*>(event)->button());
        return false;
    });
}

void TiboBegrüßung::BtnEinsetzenAuswahl_Click(int index)
{
    for (const LayoutButton& b : kLayoutButtons) {
        if (b.index != index) continue;
        MCISound.play(QStringLiteral("Silencer.wav"));
        state().Uebungsart = static_cast<qint16>(index);
        Ui::setBackground(FmeMorla[3], farbenColour(b.frameColour));
    }
}

void TiboBegrüßung::BtnEnde_MouseUp(Qt::MouseButton button)
{
    if (button != Qt::RightButton) return;
    // The exit has no list: its explanation offers no way to the evaluation.
    state().Farbe = state().Farben[kExitColour];
    frames->describe(QString::fromUtf8(kExitDescription), Ui::colour(state().Farbe));
    frames->hideEvaluationButton();
}
