#pragma once
// A fresh program world for each test: temporary working and program folders, manual time,
// recorded sounds, answered message boxes, an empty game state and no open screens. The
// program's result database is closed; its first call opens the file as the start-up does.
#include "common/rules/game_state.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class TestWorld {
public:
    explicit TestWorld(const QDateTime& start = QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
    ~TestWorld();

    QString workDir() const { return work_.path(); }
    QString programDir() const { return program_.path(); }
    QString workFile(const QString& name) const;

    // Writes a file in the working folder as Windows-1252 bytes (value + CR LF unless raw).
    void writeWorkFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readWorkFile(const QString& name) const;
    // Creates an empty file in the program folder (a sound or picture that "exists").
    void touchProgramFile(const QString& name) const;

    // Moves the manual clock, firing due timers and processing posted events.
    void advance(qint64 ms);

    // Message boxes: answered with `answer`, texts collected.
    QStringList boxes() const;
    void answerBoxesWith(int answer);  // MessageBox::Answer as int
    QStringList sounds() const;         // files of the "play" requests
    void clearRecords();

private:
    QTemporaryDir work_;
    QTemporaryDir program_;
};
