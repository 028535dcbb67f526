#pragma once
// What every fuzz target of the readers shares: a program world set up once per process (a
// temporary working folder, Morla99's edition, a fixed clock, a seeded random source) and the
// ways a run's bytes reach a reader (a file in the working folder, or text).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace FuzzWorld {
// Once, from LLVMFuzzerInitialize (defined beside it, so no target repeats it): Qt's
// application object and the world every run starts in.
void start(int* argc, char*** argv);
// Each run: an empty game state, the fixed day, the random source seeded again, so a run
// depends on its bytes alone.
void beginRun();
// The fixed day of every run.
QDate today();

QByteArray bytes(const uint8_t* data, size_t size);
// Typed text: the bytes as UTF-8 (invalid sequences become replacement characters).
QString typedText(const uint8_t* data, size_t size);
// Replaces the file `name` in the working folder with the bytes; gives its path.
QString writeWorkingFile(const QString& name, const QByteArray& bytes);
void removeWorkingFile(const QString& name);
}
