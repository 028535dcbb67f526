/*
 * Turns the calls of the QuizView interface into short text entries, appended to one list in call
 * order, so a game can be compared as plain strings. An entry opens with a fixed word, by which a
 * test can filter the list. Two reveal calls leave no entry, and some others record only part of
 * their arguments.
 */
#pragma once
// A stand-in for a quiz screen that writes down every step the quiz engine asks of it, so tests
// can hold the order of a game's steps against the rules.
#include "quiz/rules/quiz_view.h"

#include <QStringList>
#include <functional>

// Writes down every step the engine asks of its screen.
class RecordingView : public QuizView {
public:
    // Nothing here empties it: a test interested only in later steps clears it first.
    QStringList log;
    // Runs inside message(), so a test can act while the box would be open; may stay unset.
    std::function<void()> onMessage;

    void arrangeLoaded() override { log << "loaded"; }
    void arrangeRunning() override { log << "running"; }
    void arrangeTimedOut() override { log << "timedOut"; }
    void arrangeReady() override { log << "ready"; }
    void showTask(const Task& t) override { log << "task " + t.first + signText(t.sign) + t.second; }
    void setAnswer(const QString& text) override { log << "answer " + text; }
    void setAnswerRed(bool red) override { log << (red ? "red" : "black"); }
    void setHelpEnabled(bool enabled) override { log << (enabled ? "help on" : "help off"); }
    void showPicture(const QString& file) override { log << "picture " + file; }
    void revealPicture() override {}
    void hidePicture() override { log << "picture hidden"; }
    // Only the first line is recorded; a change in the second does not show in the log.
    void setFeedbackLines(const QString& a, const QString&) override { log << "lines " + a; }
    void playSound(const QString& file) override
    {
        // A call with an empty file name leaves no entry.
        if (!file.isEmpty()) log << "sound " + file;
    }
    void stopSound() override { log << "stop"; }
    void message(const QString& text, bool) override
    {
        // Logged before the callback, so steps the callback sets off stand after their box.
        log << "box " + text;
        if (onMessage) onMessage();
    }
    void showScore(qint16 p) override { log << QStringLiteral("score %1").arg(p); }
    void showThermometer(const Scoring::Thermometer& b) override { log << QStringLiteral("bar %1").arg(b.height); }
    void showTime(int r) override { log << QStringLiteral("time %1").arg(r); }
    void revealSpeed() override {}
    void showSpeed(const QuizClock::SpeedDisplay& d) override { log << "speed " + d.text; }
    void setStartCaption(const QString& c, double size) override { log << QStringLiteral("caption %1 %2").arg(c).arg(size); }
    void setWarningColour(const QString& c) override { log << "colour " + c; }
    void setTitle(const QString& t) override { log << "title " + t; }
    void setHeadline(const QString& t) override { log << "headline " + t; }
    // A first rating without a text is logged as "rating -".
    void showRating(const Rating& r) override { log << "rating " + r.first.text.value_or("-"); }
    void showMistakeReport(const MistakeReport& r) override { log << "mistakes " + r.caption; }
    // The timer appears as its enum number, so reordering QuizTimer changes the entries.
    void setTimer(QuizTimer t, bool on) override { log << QStringLiteral("timer %1 %2").arg(int(t)).arg(on ? "on" : "off"); }
    void restartTimer(QuizTimer t) override { log << QStringLiteral("timer %1 restart").arg(int(t)); }
    void showHandOverBanner() override { log << "banner"; }
    void leaveForEvaluation() override { log << "evaluation"; }
    void leaveForPenalty() override { log << "penalty"; }
    void leaveForStart() override { log << "start screen"; }

    // The entries that begin with one of the prefixes, in order.
    QStringList only(const QStringList& prefixes) const
    {
        // Prefixes are compared as plain text: "time" also picks "timer 0 on" and "timedOut",
        // while "time " with the space picks only entries such as "time 30".
        QStringList out;
        for (const QString& e : log)
            for (const QString& p : prefixes)
                if (e.startsWith(p)) {
                    // An entry that fits several prefixes is taken once.
                    out << e;
                    break;
                }
        return out;
    }
};
