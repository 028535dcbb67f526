// frmEnde: the penalty screen a timed quiz shows when the score has fallen below -10.
#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "common/screens/screen.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"

#include <QLabel>

// Lets the player choose between a fresh start with the score back at 0 and leaving the program.
// The constructor builds the controls, formLoad fills in the player's name and score from the
// shared game state, and a timer plays one sound shortly after opening.
class frmEnde : public Screen {
public:
    frmEnde() : Screen(QStringLiteral("frmEnde"))
    {
        setWindowTitle(QStringLiteral("Bitte richtig rechnen und nicht die Tastatur ruinieren!"));
        auto* client = new QWidget(this);
        client->setObjectName(QStringLiteral("client"));
        client->setFixedSize(Ui::twips(7900), Ui::twips(5600));
        setCentralWidget(client);
        LblAufWiedersehen = Ui::label(client, QStringLiteral("LblAufWiedersehen"));
        LblPunkte = Ui::label(client, QStringLiteral("LblPunkte"));
        for (QLabel* l : {LblAufWiedersehen, LblPunkte}) {
            l->setFont(Ui::comicFont(13.8));
            l->setWordWrap(true);
        }
        LblAufWiedersehen->setGeometry(Ui::twipsRect(240, 120, 7420, 600));
        LblPunkte->setGeometry(Ui::twipsRect(240, 720, 7420, 900));
        // The default button does nothing: an Enter still held from the quiz must not choose.
        BtnDefault = new WrappingButton(client, QStringLiteral("BtnDefault"),
                                    QStringLiteral("BtnDefault (Verhindert Fehler, die durch wiederholtes Drücken der Entertaste entstehen können!)"));
        // Lies wholly inside the place of BtnZurück (240 to 3940 across, 1680 to 5380 down). That
        // button is created later and so covers it, which leaves this one to the keyboard.
        BtnDefault->setGeometry(Ui::twipsRect(960, 2640, 2652, 972));
        BtnDefault->setFont(Ui::comicFont(7.8));  // it lies under the two choices
        BtnZurück = new WrappingButton(client, QStringLiteral("BtnZurückzumHauptmenü"),
                                   QStringLiteral("Ja, ich probier es noch einmal, und ich verspreche hoch und heilig, nicht mehr zu blödeln!!"));
        BtnZurück->setGeometry(Ui::twipsRect(240, 1680, 3700, 3700));
        BtnZurück->setStyleSheet(QStringLiteral("QPushButton { background: #ff8080; }"));
        BtnEnde = new WrappingButton(client, QStringLiteral("BtnEnde"), QStringLiteral("Nein, ich will nicht mehr! Ich rechne lieber im Heft!"));
        BtnEnde->setGeometry(Ui::twipsRect(3960, 1680, 3700, 3700));
        BtnEnde->setStyleSheet(QStringLiteral("QPushButton { background: #ff0000; }"));
        for (QPushButton* b : {BtnZurück, BtnEnde}) b->setFont(Ui::comicFont(13.8));
        connect(BtnZurück, &QPushButton::clicked, this, [this] { back(); });
        connect(BtnEnde, &QPushButton::clicked, this, [] { ScreenRegistry::quitProgram(); });
        // Starts switched on and fires after 50 ms; soundTick then switches it off.
        makeTimer(QStringLiteral("TmrSound"), 50, true, [this] { soundTick(); });
    }

    void formLoad() override
    {
        const GameState& s = state();
        // Needs both: Enter goes to the focused button first, and to the default one when no
        // button has the focus.
        setDefaultButton(BtnDefault);
        BtnDefault->setFocus();
        LblAufWiedersehen->setText(s.Vorname + QStringLiteral(", willst du wirklich die Tastatur ruinieren?"));
        // The score is negative here, so the sign is turned: -12 reads as "12 Minuspunkte".
        LblPunkte->setText(QStringLiteral("Du hast schon ") + QString::number(-static_cast<int>(s.Punkte)) +
                           QStringLiteral(" Minuspunkte! Willst du nicht lieber richtig rechnen?"));
    }

    // Closing the window counts as trying again, not as leaving the program.
    void titleBarClose() override { back(); }

private:
    void soundTick()
    {
        Random::reseed();
        const int r = Random::draw(4, 1);
        // An odd draw plays the first sound, an even one the second: 3 gives schle.wav, 2 gives
        // boo.wav.
        sound_.play(r % 2 == 1 ? QStringLiteral("schle.wav") : QStringLiteral("boo.wav"));
        // Without this the timer would start a sound again every 50 ms.
        timer(QStringLiteral("TmrSound"))->setEnabled(false);
    }

    void back()
    {
        // Reset before the start screen opens, so that the old penalty score is gone by the time
        // it appears.
        state().Punkte = 0;
        ScreenRegistry::showStart();
        closeScreen();
    }

    QLabel* LblAufWiedersehen = nullptr;
    QLabel* LblPunkte = nullptr;
    QPushButton* BtnDefault = nullptr;
    QPushButton* BtnZurück = nullptr;
    QPushButton* BtnEnde = nullptr;
    // A member, so that the player lives on after soundTick has returned.
    SoundPlayer sound_;
};

REGISTER_SCREEN(frmEnde, "frmEnde")
