#pragma once
// The audio behind SoundPlayer. It lives in a module of its own (libmorla_sound beside the
// programs), loaded at the first sound that is really played, so a program starts without
// loading the multimedia libraries. Without the module every sound is silent.
#include <QString>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the file at `path`, replacing the sound that is playing.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

// The module's one entry point: a new output, owned by the caller.
extern "C" {
using CreateSoundOutput = SoundOutput* (*)();
}
inline constexpr const char* kCreateSoundOutputSymbol = "createSoundOutput";
