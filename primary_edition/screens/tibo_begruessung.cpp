// Tibo99's start screen: the composition of its areas, the start-up (Form_Load, the four one-shot
// start-up timers) and Form_Deactivate, which counts the league whenever another screen takes over.
#include "primary_edition/screens/tibo_begruessung.h"

#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "primary_edition/rules/primary_information.h"
#include "primary_edition/rules/primary_start_values.h"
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
#include <functional>
#include <map>

REGISTER_SCREEN(TiboBegrüßung, "TiboBegrüßung")

namespace {
ExplanationFramesDesign framesDesign()
{
    ExplanationFramesDesign d;
    d.lineGeometry = QRect(8, 436, 696, 38);
    d.lineColour = QStringLiteral("&H00C0FFC0");
    d.descriptionColour = QStringLiteral("&HC0FFC0");
    d.banner = false;  // a mode starts at its click: nothing to wait for
    d.hoverStrip = false;
    return d;
}

InformationMenusDesign informationDesign()
{
    InformationMenusDesign d;
    d.pointsEntry = false;
    d.holidayEntryCaption = PrimaryInformation::kHolidayEntry;
    d.holidayEnding = HolidayCountdown::kHolidayEnding;
    d.plusInfoText = PrimaryInformation::kPlusInfo;
    return d;
}

TeacherSettingsDesign teacherDesign()
{
    TeacherSettingsDesign d;
    d.passwordEntry = QStringLiteral("MnuDatenbankpfadÄndern");
    d.passwordCaption = PrimaryInformation::kFolderAndCodeEntry;
    d.holidayCaption = PrimaryInformation::kHolidayDateEntry;
    d.holidayHelpCaption = PrimaryInformation::kHolidayHelpEntry;
    d.subtitleHint = false;
    d.loginReminder = PrimaryInformation::kLoginReminder;
    return d;
}
}

TiboBegrüßung::TiboBegrüßung() : StartScreen(QStringLiteral("Begrüßung"))
{
    setWindowTitle(PrimaryStartValues::kCaption);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Begrüßung_Fläche"));
    central->setFixedSize(kWidth, kHeight);
    Ui::setBackground(central, QColor(176, 208, 255));
    setCentralWidget(central);

    buildMenuBar();
    buildPanels();
    names = std::make_unique<NameArea>(*this, FmeNamen, nameAreaDesign());
    colourNameLabels();
    nameSlots = std::make_unique<TiboNameSlotMenus>(*this, *names);
    frames = std::make_unique<ExplanationFrames>(*this, central, framesDesign());
    credits = std::make_unique<CreditsFrame>(*this, central, *names, *frames, mnuCredits);
    buildModes();
    info = std::make_unique<InformationMenus>(*this, *names, *frames, MnuInfo, MnuPlus, lblHeute, informationDesign());
    lists = std::make_unique<ResultListMenus>(*this, *names, MnuListe, MnuPlusAlle, std::vector<QLabel*>{LblMorla, names->lblVorname});
    teacher = std::make_unique<TeacherSettingsView>(*this, *names, FmeNamen, lblbegrü2, teacherDesign());
    buildTestPilotMenu();

    // A changed name closes the line of the league, the holidays or the birthday; a first name
    // typed before the holiday date is read leaves it unread.
    names->firstNameChanged = [this] {
        timer(QStringLiteral("TmrName"))->setEnabled(false);
        frames->hideLine();
    };
    names->familyNameChanged = [this] { frames->hideLine(); };
    // Opening "Automatisch ausfüllen:" is the subtitle's click: the teacher's way into the settings view as well.
    QObject::connect(nameSlots->MnuAutomatischAusfüllen, &QMenu::aboutToShow, this, [this] {
        if (!isClosing()) teacher->lblbegrü2_Click();
    });
    setCancelButton(BtnEnde);
    setFixedSize(kWidth, kHeight + menuBar()->sizeHint().height());

    // The start-up timers run once each, in this order; each first switches itself off.
    const std::map<QString, std::function<void()>> handlers = {
        {QStringLiteral("TmrKommentareladen"), [this] { TmrKommentareladen_Timer(); }},
        {QStringLiteral("TmrSound"), [this] { TmrSound_Timer(); }},
        {QStringLiteral("TmrDateienLaden"), [this] { TmrDateienLaden_Timer(); }},
        {QStringLiteral("TmrName"), [this] { TmrName_Timer(); }},
    };
    for (const PrimaryStartValues::StartupTimer& t : PrimaryStartValues::startupTimers())
        makeTimer(t.name, t.intervalMs, true, handlers.at(t.name));

    ScreenRegistry::setStartScreen(this, [this] { Form_Deactivate(); });
}

TiboBegrüßung::~TiboBegrüßung() = default;

// ---- Start-up -----------------------------------------------------------------------------------

void TiboBegrüßung::formLoad()
{
    MnuLehrer->menuAction()->setVisible(false);
    // The credits and the description lie above every other control when they are shown.
    credits->fmeCredits->raise();
    frames->FmeErklärung->raise();
    lblHeute->setText(PrimaryStartValues::dateCaption(Clock::today()));
    PrimaryStartValues::apply(state());
    teacher->btnZurück->hide();
    teacher->RichTextBoxDatenbankpfad->hide();
}

void TiboBegrüßung::TmrKommentareladen_Timer()
{
    timer(QStringLiteral("TmrKommentareladen"))->setEnabled(false);
    loadKommentare();
}

void TiboBegrüßung::TmrDateienLaden_Timer()
{
    timer(QStringLiteral("TmrDateienLaden"))->setEnabled(false);
    // The database folder and the access code (the database is opened there); a game or list
    // opened before keeps its own table.
    const QString liste = state().Liste;
    readDatabaseFolderAndCode();
    state().Liste = liste;
}

void TiboBegrüßung::TmrName_Timer()
{
    timer(QStringLiteral("TmrName"))->setEnabled(false);
    StartupFiles::readHolidayDate(Feriendatum);
}

// ---- Hand-over ----------------------------------------------------------------------------------

void TiboBegrüßung::Form_Deactivate()
{
    frames->hideLine();
    // The teacher's menu stays only while the boxes hold the teacher's login: a pupil who comes
    // after the teacher cannot set the holiday date.
    if (!names->Lehrer_erkennen()) MnuLehrer->menuAction()->setVisible(false);
    Ligaschwelle_ermitteln();
}

void TiboBegrüßung::Ligaschwelle_ermitteln() { info->Liga_ermitteln(); }
