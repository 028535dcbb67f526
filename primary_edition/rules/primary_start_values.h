#pragma once
// What Tibo99's start screen sets when the program starts: its caption, the colour table
// Farben, the defaults of the game state, and the four one-shot start-up timers in the order
// they fire.
#include "common/rules/game_state.h"

#include <QDate>
#include <QList>

namespace PrimaryStartValues {
// Two blanks after the edition's name.
inline const QString kCaption = QStringLiteral("Tibo99  Version vom 22.11.99");

// Tibo99's green list, the list the start screen makes current.
inline const QString kGreenList = QStringLiteral("vssieger");

// The date label's caption: the date in the long German form ("Donnerstag, 17. Dezember 2026").
QString dateCaption(const QDate& day);

// The colour text of Farben(entry); empty for the entries this edition never reads.
QString farbe(int entry);

// PunkteFuerPlus 60, Farben, Liste "vssieger", SoundBefehl "play".
void apply(GameState& s);

struct StartupTimer {
    QString name;
    int intervalMs = 0;
};
// TmrKommentareladen (comment texts), TmrSound (greeting, focus), TmrDateienLaden ("pfad.txt",
// "allgem.txt") and TmrName ("Ferienvs.txt"; typing a first name before it fires cancels it).
const QList<StartupTimer>& startupTimers();
}
