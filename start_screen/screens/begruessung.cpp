// The start screen: its layout, the start-up (defaults, the four one-shot start-up timers) and
// the refresh that runs whenever another screen takes over.
#include "start_screen/screens/begruessung.h"

#include "common/rules/clock.h"
#include "common/rules/edition.h"
#include "common/rules/game_state.h"
#include "common/rules/kommentar.h"
#include "common/rules/random_source.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "start_screen/rules/league_count.h"
#include "start_screen/rules/start_defaults.h"
#include "start_screen/rules/startup_files.h"
#include "start_screen/rules/teacher_login.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

REGISTER_SCREEN(Begrüßung, "Begrüßung")

namespace {
// The screen's client area in logical pixels.
constexpr int kWidth = 800;
constexpr int kHeight = 560;

const char* const kBannerCaption = "Das Spiel wird geladen! Bitte einen Moment Geduld!";

// Panel geometry: 0 names, 1..4 mode groups, 5 date line, 6 end button, 7 right column, 8..9 strips.
const QRect kPanels[10] = {
    {0, 0, 700, 136},   {4, 140, 236, 222}, {244, 140, 132, 222}, {380, 140, 144, 222},
    {528, 140, 172, 222}, {4, 366, 556, 40},  {564, 366, 136, 40},  {704, 4, 92, 552},
    {4, 410, 696, 42},  {4, 456, 696, 100}};
const QColor kPanelColours[10] = {
    {255, 255, 192}, {255, 224, 176}, {255, 200, 255}, {200, 255, 200}, {192, 240, 255},
    {255, 255, 192}, {255, 200, 200}, {112, 128, 255}, {224, 228, 255}, {200, 220, 255}};
// The mode groups' headings and their names; three of them have shortcuts of the name handling.
const char* const kGroupHeadings[5] = {"", "Rechenwettbewerbe:", "Dezimalzahlen:", "Zum Einsetzen:",
                                       "Übung macht den Meister:"};
const char* const kGroupHeadingNames[5] = {"", "LblMorla", "lblModusgruppe_2", "LblFortgeschrittene", "lblÜbungen"};

QFrame* panelFrame(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(2);
    f->setGeometry(geometry);
    Ui::setBackground(f, colour);
    return f;
}

QLineEdit* nameBox(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(Ui::comicFont(24));
    return box;
}

QLabel* designLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                    const QFont& font)
{
    QLabel* l = Ui::label(parent, name, text);
    l->setGeometry(geometry);
    l->setFont(font);
    return l;
}
}

Begrüßung::Begrüßung() : Screen(QStringLiteral("Begrüßung"))
{
    setWindowTitle(edition().startCaption);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Begrüßung_Fläche"));
    central->setFixedSize(kWidth, kHeight);
    Ui::setBackground(central, QColor(176, 208, 255));
    setCentralWidget(central);

    buildMenus();
    buildPanels();
    buildNameArea();
    buildFrames();
    buildCredits();
    buildModeButtons();
    buildListMenus();
    buildInformation();
    buildTeacherSettings();
    buildNameHandling();
    setFixedSize(kWidth, kHeight + menuBar()->sizeHint().height());

    // The start-up timers run once each, in this order; each first switches itself off.
    makeTimer(QStringLiteral("TmrKommentareLaden"), 20, true, [this] { TmrKommentareLaden_Timer(); });
    makeTimer(QStringLiteral("TmrSound"), 50, true, [this] { TmrSound_Timer(); });
    makeTimer(QStringLiteral("TmrName"), edition().holidayTimerMs, true, [this] { TmrName_Timer(); });
    makeTimer(QStringLiteral("TmrDateienLaden"), 1500, true, [this] { TmrDateienLaden_Timer(); });

    ScreenRegistry::setStartScreen(this, [this] { Startbild_auffrischen(); });
}

// ---- Layout -------------------------------------------------------------------------------------

void Begrüßung::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFont(Ui::comicFont(10));
    auto topLevelEntry = [this, bar](const QString& name, const QString& caption, std::function<void()> handler) {
        QAction* action = bar->addAction(caption);
        action->setObjectName(name);
        if (handler)
            connect(action, &QAction::triggered, this, [this, handler] {
                if (!isClosing()) handler();
            });
        return action;
    };

    MnuEinstellungen = bar->addMenu(QStringLiteral("Einstellungen"));
    MnuEinstellungen->setObjectName(QStringLiteral("MnuEinstellungen"));
    MnuLehrer = MnuEinstellungen->addMenu(QStringLiteral("Lehrereinstellungen"));
    MnuLehrer->setObjectName(QStringLiteral("MnuLehrer"));
    MnuLehrer->menuAction()->setObjectName(QStringLiteral("MnuLehrer_Eintrag"));
    MnuEinstellungen->addSeparator();
    MnuBeenden = addMenuAction(MnuEinstellungen, QStringLiteral("MnuBeenden"), QStringLiteral("Beenden"), {},
                               [this] { MnuBeenden_Click(); });

    MnuPlusAlle = topLevelEntry(QStringLiteral("MnuPlusAlle"), QStringLiteral("Die grüne Liste"), {});
    MnuListe = bar->addMenu(QStringLiteral("Die Liste der Besten"));
    MnuListe->setObjectName(QStringLiteral("MnuListe"));
    MnuInfo = topLevelEntry(QStringLiteral("MnuInfo"), QStringLiteral("Info"), [this] { MnuInfo_Click(); });
    MnuPlus = topLevelEntry(QStringLiteral("MnuPlus"), QStringLiteral("Plus-Info"), {});
    MnuSound = bar->addMenu(QStringLiteral("Sound"));
    MnuSound->setObjectName(QStringLiteral("MnuSound"));
    MnuSoundEin = addMenuAction(MnuSound, QStringLiteral("MnuSoundEin"), QStringLiteral("Ein"), QKeySequence(Qt::Key_F11),
                                [this] { MnuSoundEin_Click(); });
    MnuSoundAus = addMenuAction(MnuSound, QStringLiteral("MnuSoundAus"), QStringLiteral("Aus"), QKeySequence(Qt::Key_F12),
                                [this] { MnuSoundAus_Click(); });
    mnuCredits = topLevelEntry(QStringLiteral("mnuCredits"), QStringLiteral("credits"), [this] { mnuCredits_Click(); });
}

QAction* Begrüßung::insertSettingsEntry(QAction* before, const QString& objectName, const QString& caption,
                                       const QKeySequence& shortcut, std::function<void()> handler)
{
    QAction* action = addMenuAction(MnuEinstellungen, objectName, caption, shortcut, std::move(handler));
    MnuEinstellungen->removeAction(action);
    MnuEinstellungen->insertAction(before, action);
    return action;
}

void Begrüßung::buildPanels()
{
    for (int i = 0; i < 10; ++i)
        FmeMorla[i] = panelFrame(centralWidget(), QStringLiteral("FmeMorla_%1").arg(i), kPanels[i], kPanelColours[i]);

    for (int g = 1; g <= 4; ++g) {
        lblModusgruppe[g] = designLabel(FmeMorla[g], QString::fromUtf8(kGroupHeadingNames[g]),
                                        QString::fromUtf8(kGroupHeadings[g]), {}, Ui::comicFont(11, true));
        // A heading too long for its panel wraps; the buttons start below it.
        lblModusgruppe[g]->setWordWrap(true);
        const int width = kPanels[g].width() - 16;
        lblModusgruppe[g]->setGeometry(8, 4, width, std::max(26, lblModusgruppe[g]->heightForWidth(width)));
    }
    LblMorla = lblModusgruppe[1];

    // The date line with today's date and the subtitle.
    lblHeute = designLabel(FmeMorla[5], QStringLiteral("lblHeute"), {}, QRect(8, 6, 110, 28), Ui::comicFont(12, true));
    lblbegrü2 = designLabel(FmeMorla[5], QStringLiteral("lblbegrü2"), subtitle(), QRect(120, 6, 428, 28), Ui::comicFont(9));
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
    QLabel* logo = designLabel(FmeMorla[7], QStringLiteral("lblLogo"), QStringLiteral("M\no\nr\nl\na\n\n9\n9"),
                               QRect(4, 8, 84, 536), Ui::comicFont(30, true));
    logo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Ui::setForeground(logo, Qt::white);

    QLabel* motto = designLabel(FmeMorla[9], QStringLiteral("lblMotto"), QStringLiteral("Viel Spaß beim Rechnen!"),
                                QRect(8, 8, 680, 84), Ui::comicFont(26, true));
    motto->setAlignment(Qt::AlignCenter);
    Ui::setForeground(motto, QColor(40, 60, 160));
}

QString Begrüßung::subtitle() const
{
    return QStringLiteral("Morla99, der Rechentrainer für Hauptschüler von ") + edition().makerName;
}

QRect Begrüßung::modeButtonArea(int group) const
{
    if (group < 1 || group > 4) return {};
    const int top = lblModusgruppe[group]->geometry().bottom() + 6;
    return QRect(6, top, kPanels[group].width() - 12, kPanels[group].height() - top - 6);
}

void Begrüßung::buildNameArea()
{
    // The name panel lies at the window's origin, so the design positions apply unchanged.
    QWidget* area = FmeMorla[0];
    const QFont font = Ui::comicFont(24);
    lblVorname = designLabel(area, QStringLiteral("lblVorname"), QStringLiteral("Vorname:"), Ui::twipsRect(120, 120, 2172, 612), font);
    txtVorname = nameBox(area, QStringLiteral("txtVorname"), Ui::twipsRect(2280, 120, 4572, 792));
    lblKlasse = designLabel(area, QStringLiteral("lblKlasse"), QStringLiteral("Klasse:"), Ui::twipsRect(6960, 120, 1572, 732), font);
    txtKlasse = nameBox(area, QStringLiteral("txtKlasse"), Ui::twipsRect(8520, 120, 1668, 792));
    lblFamilienname = designLabel(area, QStringLiteral("lblFamilienname"), QStringLiteral("Familienname:"),
                                  Ui::twipsRect(120, 1080, 3252, 612), font);
    txtFamilienname = nameBox(area, QStringLiteral("txtFamilienname"), Ui::twipsRect(3240, 1080, 6948, 792));
    for (QLineEdit* box : {txtVorname, txtFamilienname, txtKlasse}) letMenuShortcutsWin(box);
    setTabOrder(txtVorname, txtFamilienname);
    setTabOrder(txtFamilienname, txtKlasse);

    // The teacher's settings view puts its own controls here (hidden outside the view).
    btnZurück = Ui::button(area, QStringLiteral("btnZurück"), QStringLiteral("Zurück zum Spiel"));
    btnZurück->setGeometry(Ui::twipsRect(6960, 120, 3228, 792));
    btnZurück->setFont(Ui::comicFont(14, true));
    RichTextBoxDatenbankpfad = new QTextEdit(area);
    RichTextBoxDatenbankpfad->setObjectName(QStringLiteral("RichTextBoxDatenbankpfad"));
    RichTextBoxDatenbankpfad->setGeometry(Ui::twipsRect(2280, 930, 4572, 120));
    RichTextBoxDatenbankpfad->setAcceptRichText(false);
    RichTextBoxDatenbankpfad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

NameBoxes Begrüßung::nameBoxes() const { return {txtVorname->text(), txtFamilienname->text(), txtKlasse->text()}; }

void Begrüßung::buildFrames()
{
    QWidget* c = centralWidget();

    BtnGeduld = new WrappingButton(c, QStringLiteral("BtnGeduld"), QString::fromUtf8(kBannerCaption));
    BtnGeduld->setGeometry(40, 210, 620, 80);
    BtnGeduld->setFont(Ui::comicFont(16, true));
    Ui::setBackground(BtnGeduld, QColor(255, 255, 0));
    BtnGeduld->hide();

    FmeLiga = panelFrame(c, QStringLiteral("FmeLiga"), QRect(8, 412, 688, 38), QColor(255, 255, 160));
    lblErklärung1 = designLabel(FmeLiga, QStringLiteral("lblErklärung1"), {}, QRect(4, 4, 680, 30), Ui::comicFont(13, true));
    FmeLiga->hide();

    // The hover strip (design positions in twips; the labels relative to the strip).
    FraErklärungMouseMove = new QFrame(c);
    FraErklärungMouseMove->setObjectName(QStringLiteral("FraErklärungMouseMove"));
    FraErklärungMouseMove->setGeometry(Ui::twipsRect(120, 5520, 10332, 2292));
    Ui::setBackground(FraErklärungMouseMove, Ui::colour(QStringLiteral("&HC0C0FF")));
    LblErklärungMouseMoveHintergrund = Ui::label(FraErklärungMouseMove, QStringLiteral("LblErklärungMouseMoveHintergrund"));
    LblErklärungMouseMoveHintergrund->setGeometry(Ui::twipsRect(120, 120, 10092, 2052));
    const QColor lineColour = Ui::colour(QStringLiteral("&H8080FF"));
    Ui::setBackground(LblErklärungMouseMoveHintergrund, lineColour);
    auto stripLine = [&](const QString& name, int top, int height) {
        QLabel* l = designLabel(FraErklärungMouseMove, name, {}, Ui::twipsRect(240, top, 9852, height), Ui::comicFont(12));
        l->setWordWrap(true);
        Ui::setBackground(l, lineColour);
        return l;
    };
    LblErklärungMouseMove = stripLine(QStringLiteral("LblErklärungMouseMove"), 240, 732);
    LblErklärungMouseMove3 = stripLine(QStringLiteral("LblErklärungMouseMove3"), 960, 372);
    LblErklärungMouseMove1 = stripLine(QStringLiteral("LblErklärungMouseMove1"), 1320, 372);
    LblErklärungMouseMove2 = stripLine(QStringLiteral("LblErklärungMouseMove2"), 1680, 372);
    FraErklärungMouseMove->hide();

    // The description frame over the mode panels.
    const QColor descriptionColour = Ui::colour(QStringLiteral("&HC0C0FF"));
    FmeErklärung = new QFrame(c);
    FmeErklärung->setObjectName(QStringLiteral("FmeErklärung"));
    FmeErklärung->setGeometry(Ui::twipsRect(120, 2280, 10212, 3132));
    Ui::setBackground(FmeErklärung, descriptionColour);
    LblErklärungHintergrund0 = Ui::label(FmeErklärung, QStringLiteral("LblErklärungHintergrund_0"));
    LblErklärungHintergrund0->setGeometry(Ui::twipsRect(120, 120, 7572, 2892));
    LblErklärung = designLabel(FmeErklärung, QStringLiteral("LblErklärung"), {}, Ui::twipsRect(240, 240, 7332, 2652),
                               Ui::comicFont(12));
    LblErklärung->setWordWrap(true);
    LblErklärung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ui::setBackground(LblErklärung, descriptionColour);
    Command1 = new WrappingButton(FmeErklärung, QStringLiteral("Command1"), QStringLiteral("Zurück zur Auswahl"));
    Command1->setGeometry(Ui::twipsRect(7800, 120, 2412, 1812));
    BtnAuswertung = Ui::button(FmeErklärung, QStringLiteral("BtnAuswertung"), QStringLiteral("Zur Auswertung"));
    BtnAuswertung->setGeometry(Ui::twipsRect(7800, 2040, 2412, 972));
    for (auto [button, colour] : {std::pair{Command1, QStringLiteral("&HFF")}, std::pair{BtnAuswertung, QStringLiteral("&H80FF")}}) {
        button->setFont(Ui::comicFont(13.8));
        Ui::setBackground(button, Ui::colour(colour));
    }
    FmeErklärung->hide();
}

void Begrüßung::buildCredits()
{
    fmeCredits = new QGroupBox(QStringLiteral("credits"), centralWidget());
    fmeCredits->setObjectName(QStringLiteral("fmeCredits"));
    fmeCredits->setGeometry(40, 24, 620, 396);
    fmeCredits->setFont(Ui::comicFont(11, true));
    Ui::setBackground(fmeCredits, QColor(255, 250, 205));

    lblCredits1 = designLabel(fmeCredits, QStringLiteral("lblCredits1"),
                              QStringLiteral("Bei folgenden Personen, die am Zustandekommen dieses Programms wesentlich "
                                             "beteiligt waren, möchte ich mich besonders bedanken:"),
                              QRect(14, 28, 592, 56), Ui::comicFont(12, true));
    lblCredits1->setWordWrap(true);

    credits = SchoolData::credits();
    for (int i = 0; i < SchoolData::kCreditCount; ++i) {
        const int column = i < 7 ? 0 : 1;
        const int row = i < 7 ? i : i - 7;
        lblCredits2[i] = designLabel(fmeCredits, QStringLiteral("lblCredits2_%1").arg(i), credits[i].caption,
                                     QRect(18 + column * 300, 92 + row * 40, 290, 38), Ui::comicFont(11));
        lblCredits2[i]->setWordWrap(true);
    }

    BtnOK = Ui::button(fmeCredits, QStringLiteral("BtnOK"), QStringLiteral("OK"));
    BtnOK->setGeometry(490, 346, 116, 38);
    BtnOK->setFont(Ui::comicFont(13, true));
    connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Click(); });
    fmeCredits->hide();
}

// ---- Start-up -----------------------------------------------------------------------------------

void Begrüßung::formLoad()
{
    MnuLehrer->menuAction()->setVisible(false);
    // The credits and the description lie above every other control when they are shown.
    fmeCredits->raise();
    FmeErklärung->raise();
    lblHeute->setText(StartupFiles::dateLabelText(Clock::today()));
    StartDefaults::apply();
    btnZurück->hide();
    RichTextBoxDatenbankpfad->hide();
}

void Begrüßung::TmrKommentareLaden_Timer()
{
    timer(QStringLiteral("TmrKommentareLaden"))->setEnabled(false);
    loadKommentare();
}

void Begrüßung::TmrSound_Timer()
{
    timer(QStringLiteral("TmrSound"))->setEnabled(false);
    Begruessungston();
    txtVorname->setFocus();
}

void Begrüßung::Begruessungston()
{
    static const char* const greetings[4] = {"mbegrü.wav", "mbegrü1.wav", "mbegrü2.wav", "mbegrü3.wav"};
    Random::reseed();
    MCISound.play(QString::fromUtf8(greetings[Random::draw(4, 1) - 1]));
}

void Begrüßung::TmrName_Timer()
{
    timer(QStringLiteral("TmrName"))->setEnabled(false);
    StartupFiles::readHolidayDate(Feriendatum);
}

void Begrüßung::TmrDateienLaden_Timer()
{
    timer(QStringLiteral("TmrDateienLaden"))->setEnabled(false);
    StartupFiles::readDatabaseFolderAndCode();
}

// ---- Hand-over ----------------------------------------------------------------------------------

void Begrüßung::Startbild_auffrischen()
{
    BtnGeduld->hide();
    BtnGeduld->setText(Ui::buttonCaption(QString::fromUtf8(kBannerCaption)));
    MnuLehrer->menuAction()->setVisible(Lehrer_erkennen());
    FmeLiga->hide();
    Liga_ermitteln();
}

bool Begrüßung::Lehrer_erkennen() const { return TeacherLogin::recognised(nameBoxes(), state().Geheimcode); }

void Begrüßung::Liga_ermitteln()
{
    // A database that cannot be read keeps the previous league, without a box in the middle of a
    // hand-over: the screen that uses the database next reports the reason.
    LeagueCount::update(txtVorname->text(), txtFamilienname->text());
}
