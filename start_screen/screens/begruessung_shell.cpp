// The start screen's small shell functions: credits, information box, sound switch and the exit,
// the only normal way to end the program.
#include "start_screen/screens/begruessung.h"

#include "common/rules/game_state.h"
#include "common/rules/random_source.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "start_screen/rules/name_slots.h"
#include "start_screen/rules/school_data.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

void Begrüßung::mnuCredits_Click()
{
    fmeCredits->show();
    fmeCredits->raise();
    FmeLiga->hide();
    FraErklärungMouseMove->hide();
}

void Begrüßung::BtnOK_Click() { fmeCredits->hide(); }

void Begrüßung::MnuInfo_Click()
{
    MessageBox::show(this, SchoolData::informationText(SchoolData::contact()));
}

void Begrüßung::MnuSoundEin_Click() { state().SoundBefehl = QStringLiteral("play"); }

void Begrüßung::MnuSoundAus_Click()
{
    state().SoundBefehl = QStringLiteral("stop");
    MCISound.stop();
}

bool Begrüßung::settingsViewOpen() const { return !btnZurück->isHidden(); }

void Begrüßung::BtnEnde_Click()
{
    // Remember the player in the last-player slot; a failed write is silent. The slot never
    // receives the teacher's login, nor the folder and code of the open settings view.
    NameSlots::write(QStringLiteral("1"), settingsViewOpen() ? NameBoxes{} : nameBoxes(), state().Geheimcode);

    static const char* const farewells[4] = {"Fyawn.wav", "bye.wav", "Jewsharp.wav", "Glcrash.wav"};
    Random::reseed();
    MCISound.play(QString::fromLatin1(farewells[Random::draw(4, 1) - 1]));

    const auto answer = MessageBox::show(
        this, QStringLiteral("Auf Wiedersehen, ") + txtVorname->text() + QStringLiteral("! Bis zum nächsten Mal!"),
        MessageBox::Kind::Plain, MessageBox::Buttons::OkCancel);
    if (answer == MessageBox::Answer::Ok) ScreenRegistry::quitProgram();
}

void Begrüßung::MnuBeenden_Click() { BtnEnde_Click(); }
