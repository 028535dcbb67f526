#pragma once
// The arithmetic of the one-second quiz clock: the speed and its display bands, the greeting on
// the start button, the closing warning and the penalty line. The order of a tick is the engine's.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

struct GameState;

namespace QuizClock {
// How the speed is worked out. Both are computed wide in double, never in 16 bits.
enum class SpeedFormula {
    ScorePerTime,  // Int(Punkte * 60 / (e * PunkteProRechnung))
    LeftToRight,   // Int(60 / PunkteProRechnung * Punkte / e)
};
// Answers per minute after `elapsed` seconds; no value when a divisor is 0 (the display skips).
std::optional<long long> speed(qint16 punkte, int elapsed, int punkteProRechnung, SpeedFormula formula);

// What the speed text and bar show for a speed s.
struct SpeedDisplay {
    enum class Band {
        Hidden,  // 0 to 9: text and bar hidden
        Slow,    // 10 to 14
        Quick,   // 15 to 19
        Keep,    // 20 to 24: colours and visibility as the last tick left them
        Super,   // 25 and more
        Minus,   // a negative speed: the warning text, colours and visibility kept
    };
    Band band = Band::Hidden;
    QString text;
    int barWidth = 0;     // twips
    QString labelColour;  // "" = unchanged
    QString barColour;    // "" = unchanged
    int barHeight = 0;    // twips; 0 = unchanged
};
SpeedDisplay speedDisplay(long long s);

// The start button during a game: a greeting in the first ten ticks, else "Start".
struct StartCaption {
    QString caption;
    double pointSize;
};
StartCaption startCaption(int restzeit, int spieldauer, const QString& vorname);

// The last seconds: yellow at 5 to 1, the mode colour again at 0, else nothing.
enum class Warning { None, Yellow, ModeColour };
Warning closingWarning(int restzeit);
inline constexpr const char* yellow = "&HFFFF";

QString timeOutLine(const QString& vorname, qint16 punkte);

// The reference quiz's last seconds: yellow at 5 to 1, the mode colour `Farbe` at 0.
std::optional<QString> referenceWarningColour(int restzeit, const GameState& s);
}

// How a quiz's clock runs, beside the fixed order of a tick. The default is the reference quiz's.
struct ClockRule {
    QuizClock::SpeedFormula speedFormula = QuizClock::SpeedFormula::ScorePerTime;
    bool negativeTimeRestartsAtTen = false;  // some clocks set a negative Restzeit to 10 first
    // What the speed text and bar show for a speed; no value leaves them as they are.
    std::function<std::optional<QuizClock::SpeedDisplay>(long long speed)> speedDisplay = [](long long speed) {
        return std::optional(QuizClock::speedDisplay(speed));
    };
    std::function<QString()> goSound = [] { return QStringLiteral("go.wav"); };  // 4 seconds before the end; "" none
    // The colour of the last seconds and of 0; empty: the colours never change.
    std::function<std::optional<QString>(int restzeit, const GameState&)> warningColour = QuizClock::referenceWarningColour;
};
