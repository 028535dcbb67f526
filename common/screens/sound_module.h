#pragma once
// Finding and loading the sound module (libmorla_sound, see sound_output.h). Without it every
// sound is silent, and the terminal is told why in one line.
#include "common/screens/sound_output.h"

#include <QString>
#include <QStringList>

inline constexpr const char* kSoundModuleFile = "libmorla_sound.so";

struct SoundModule {
    CreateSoundOutput create = nullptr;  // null: no sound can play
    QString problem;                     // then: the German line for the terminal
};

// Loads the module from the first of `folders` that holds one that loads; the module stays
// loaded for the rest of the run.
SoundModule loadSoundModule(const QStringList& folders);
