/*
 * Builds the menu bar that the start screens share and handles the greeting, the sound switch, the
 * change to another screen and the exit. The menu pointers are null until buildStartMenuBar() has
 * run, so the areas can fill and hook the menus only after it. The name area must exist before the
 * start-up timer fires or the exit is chosen, since both reach through it. The sound command is
 * kept in the shared game state, while the player that makes the sound belongs to this screen.
 */
#include "start_screen/screens/start_screen.h"

#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "start_screen/rules/name_slots.h"
#include "start_screen/rules/startup_files.h"
#include "start_screen/rules/teacher_settings.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

StartScreen::StartScreen(const QString& registryName) : Screen(registryName) {}

StartScreen::~StartScreen() = default;

// To be called once: a second call would append a second set of menus and leave the members
// pointing at the new ones.
void StartScreen::buildStartMenuBar()
{
    QMenuBar* bar = menuBar();
    bar->setFont(Ui::comicFont(10));
    MnuEinstellungen = addMenuBarMenu(QStringLiteral("MnuEinstellungen"), QStringLiteral("Einstellungen"));
    MnuLehrer = MnuEinstellungen->addMenu(TeacherTexts::kTeacherMenu);
    MnuLehrer->setObjectName(QStringLiteral("MnuLehrer"));
    // A submenu takes its place in the parent menu through its menuAction(). That action is what
    // insertSettingsEntry() needs as its position and what is hidden or shown for the teacher, so
    // it has an object name of its own.
    MnuLehrer->menuAction()->setObjectName(QStringLiteral("MnuLehrer_Eintrag"));
    MnuEinstellungen->addSeparator();
    MnuBeenden = addMenuAction(MnuEinstellungen, QStringLiteral("MnuBeenden"), QStringLiteral("Beenden"), {},
                               [this] { MnuBeenden_Click(); });

    // An action added straight to the bar has no drop-down. No handler is connected here, so the
    // entry does nothing until one is hooked to it, for instance with whenTriggered().
    const auto entry = [bar](const QString& objectName, const QString& caption) {
        QAction* action = bar->addAction(caption);
        action->setObjectName(objectName);
        return action;
    };
    MnuPlusAlle = entry(QStringLiteral("MnuPlusAlle"), QStringLiteral("Die grüne Liste"));
    MnuListe = addMenuBarMenu(QStringLiteral("MnuListe"), QStringLiteral("Die Liste der Besten"));
    MnuInfo = entry(QStringLiteral("MnuInfo"), QStringLiteral("Info"));
    MnuPlus = entry(QStringLiteral("MnuPlus"), QStringLiteral("Plus-Info"));
    MnuSound = addMenuBarMenu(QStringLiteral("MnuSound"), QStringLiteral("Sound"));
    MnuSoundEin = addMenuAction(MnuSound, QStringLiteral("MnuSoundEin"), QStringLiteral("Ein"), QKeySequence(Qt::Key_F11),
                                [this] { MnuSoundEin_Click(); });
    MnuSoundAus = addMenuAction(MnuSound, QStringLiteral("MnuSoundAus"), QStringLiteral("Aus"), QKeySequence(Qt::Key_F12),
                                [this] { MnuSoundAus_Click(); });
    mnuCredits = entry(QStringLiteral("mnuCredits"), QStringLiteral("credits"));
}

QMenu* StartScreen::addMenuBarMenu(const QString& objectName, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(objectName);
    return menu;
}

QAction* StartScreen::insertSettingsEntry(QAction* before, const QString& objectName, const QString& caption,
                                          const QKeySequence& shortcut, std::function<void()> handler)
{
    // addMenuAction() takes no position, so the action is moved afterwards. removeAction() only
    // detaches it and deletes nothing, so its handler stays connected. If `before` is null or not
    // in this menu, Qt appends the entry at the end, behind "Beenden".
    QAction* action = addMenuAction(MnuEinstellungen, objectName, caption, shortcut, std::move(handler));
    MnuEinstellungen->removeAction(action);
    MnuEinstellungen->insertAction(before, action);
    return action;
}

void StartScreen::whenTriggered(QAction* entry, std::function<void()> handler)
{
    // isClosing() is asked when the entry fires, not when it is hooked. The lambda owns the
    // handler until the connection ends with the screen, so whatever the handler points to must
    // last as long.
    connect(entry, &QAction::triggered, this, [this, handler = std::move(handler)] {
        if (!isClosing()) handler();
    });
}

bool StartScreen::handOverTo(const QString& screenName)
{
    // A screen that is not part of the program yet opens nothing: the start screen stays.
    if (!ScreenRegistry::show(screenName)) return false;
    // Hidden only after the other screen is up; hiding first would leave no window when show()
    // fails.
    hideScreen();
    return true;
}

void StartScreen::MnuSoundEin_Click() { state().SoundBefehl = QStringLiteral("play"); }

void StartScreen::MnuSoundAus_Click()
{
    // The command alone does not end a sound that is already running, so the player is stopped as
    // well.
    state().SoundBefehl = QStringLiteral("stop");
    MCISound.stop();
}

void StartScreen::Begruessungston()
{
    static const char* const greetings[4] = {"mbegrü.wav", "mbegrü1.wav", "mbegrü2.wav", "mbegrü3.wav"};
    Random::reseed();
    // The draw has to lie between 1 and 4 to give an index from 0 to 3: a 3 picks mbegrü2.wav. The
    // names contain ü, so they are decoded as UTF-8.
    MCISound.play(QString::fromUtf8(greetings[Random::draw(4, 1) - 1]));
}

void StartScreen::TmrSound_Timer()
{
    // Switched off first, so that the greeting and the focus change happen on one tick only and do
    // not repeat every interval.
    timer(QStringLiteral("TmrSound"))->setEnabled(false);
    Begruessungston();
    names->txtVorname->setFocus();
}

void StartScreen::readDatabaseFolderAndCode()
{
    const StartupFiles::FolderAndCode found = StartupFiles::readDatabaseFolderAndCode();
    // Stored before the warning box, which waits for its answer. The flag is independent of the
    // database result and raises no message here.
    codeFileUnreadable = found.codeFileUnreadable;
    if (!found.database) MessageBox::show(this, found.database.message, MessageBox::Kind::Exclamation);
}

void StartScreen::BtnEnde_Click()
{
    // Remember the player in the last-player slot; a failed write is silent. The slot never
    // receives the teacher's login, nor the folder and code of the open settings view, nor a code
    // still in the family-name box under its mask.
    NameSlots::write(QStringLiteral("1"), names->namesForASlot(), state().Geheimcode);

    static const char* const farewells[4] = {"Fyawn.wav", "bye.wav", "Jewsharp.wav", "Glcrash.wav"};
    Random::reseed();
    MCISound.play(QString::fromLatin1(farewells[Random::draw(4, 1) - 1]));

    // The slot is already written and the farewell sound started when the question appears. Cancel
    // undoes neither; it only keeps the program running.
    const auto answer = MessageBox::show(
        this, QStringLiteral("Auf Wiedersehen, ") + names->txtVorname->text() + QStringLiteral("! Bis zum nächsten Mal!"),
        MessageBox::Kind::Plain, MessageBox::Buttons::OkCancel);
    if (answer == MessageBox::Answer::Ok) ScreenRegistry::quitProgram();
}

void StartScreen::MnuBeenden_Click() { BtnEnde_Click(); }
