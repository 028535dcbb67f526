// Morla99's start screen: the composition of its areas, the start-up (defaults, the four one-shot
// start-up timers) and the refresh that runs whenever another screen takes over.
#include "start_screen/screens/begruessung.h"

#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "start_screen/rules/mode_catalogue.h"
#include "start_screen/rules/start_defaults.h"
#include "start_screen/rules/startup_files.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

REGISTER_SCREEN(Begrüßung, "Begrüßung")

namespace {
// The screen's client area in logical pixels.
constexpr int kWidth = 800;
constexpr int kHeight = 560;
}

Begrüßung::Begrüßung() : StartScreen(QStringLiteral("Begrüßung"))
{
    setWindowTitle(StartDefaults::kCaption);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Begrüßung_Fläche"));
    central->setFixedSize(kWidth, kHeight);
    Ui::setBackground(central, QColor(176, 208, 255));
    setCentralWidget(central);

    buildStartMenuBar();
    buildPanels();
    names = std::make_unique<NameArea>(*this, FmeMorla[0], nameAreaDesign());
    frames = std::make_unique<ExplanationFrames>(*this, central);
    credits = std::make_unique<CreditsFrame>(*this, central, *names, *frames, mnuCredits);
    modes = std::make_unique<ModePanel>(*this, *names, *frames, ModeCatalogue::entries(), modeButtonPlaces(),
                                        std::vector<QFrame*>(FmeMorla.begin(), FmeMorla.end()));
    lists = std::make_unique<ResultListMenus>(*this, *names, MnuListe, MnuPlusAlle,
                                              std::vector<QLabel*>{LblMorla, names->lblVorname});
    info = std::make_unique<InformationMenus>(*this, *names, *frames, MnuInfo, MnuPlus, lblHeute);
    teacher = std::make_unique<TeacherSettingsView>(*this, *names, FmeMorla[0], lblbegrü2);

    // A new name: the league and the holiday date belong to the names typed before.
    names->firstNameChanged = [this] {
        state().PunkteFuerPlus = 60;
        timer(QStringLiteral("TmrName"))->setEnabled(false);  // typed within the first second: no holiday date
        frames->hideLine();
    };
    names->familyNameChanged = [] { state().PunkteFuerPlus = 60; };
    names->personalButtonAsked = [this](const std::optional<QString>& caption) { modes->showPersonalButton(caption); };
    frames->lineClicked = [this] { lblbegrü2->setText(subtitle()); };
    setFixedSize(kWidth, kHeight + menuBar()->sizeHint().height());

    // The start-up timers run once each, in this order; each first switches itself off.
    makeTimer(QStringLiteral("TmrKommentareLaden"), 20, true, [this] { TmrKommentareLaden_Timer(); });
    makeTimer(QStringLiteral("TmrSound"), 50, true, [this] { TmrSound_Timer(); });
    makeTimer(QStringLiteral("TmrName"), StartDefaults::kHolidayTimerMs, true, [this] { TmrName_Timer(); });
    makeTimer(QStringLiteral("TmrDateienLaden"), 1500, true, [this] { TmrDateienLaden_Timer(); });

    ScreenRegistry::setStartScreen(this, [this] { Startbild_auffrischen(); });
}

Begrüßung::~Begrüßung() = default;

// ---- Start-up -----------------------------------------------------------------------------------

void Begrüßung::formLoad()
{
    MnuLehrer->menuAction()->setVisible(false);
    // The credits and the description lie above every other control when they are shown.
    credits->fmeCredits->raise();
    frames->FmeErklärung->raise();
    lblHeute->setText(StartupFiles::dateLabelText(Clock::today()));
    StartDefaults::apply();
    teacher->btnZurück->hide();
    teacher->RichTextBoxDatenbankpfad->hide();
}

void Begrüßung::TmrKommentareLaden_Timer()
{
    timer(QStringLiteral("TmrKommentareLaden"))->setEnabled(false);
    loadKommentare();
}

void Begrüßung::TmrName_Timer()
{
    timer(QStringLiteral("TmrName"))->setEnabled(false);
    StartupFiles::readHolidayDate(Feriendatum);
}

void Begrüßung::TmrDateienLaden_Timer()
{
    timer(QStringLiteral("TmrDateienLaden"))->setEnabled(false);
    readDatabaseFolderAndCode();
}

// ---- Hand-over ----------------------------------------------------------------------------------

void Begrüßung::Startbild_auffrischen()
{
    frames->resetBanner();
    MnuLehrer->menuAction()->setVisible(names->Lehrer_erkennen());
    frames->hideLine();
    info->Liga_ermitteln();
}
