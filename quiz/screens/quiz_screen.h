#pragma once
// The screen side of every timed quiz: the controls under their names, placed by a layout, the
// menus and timers, wired to a QuizEngine. A quiz screen class is this base with its own
// profile (what happens) and layout (where things stand).
#include "common/screens/screen.h"
#include "common/screens/sound_player.h"
#include "quiz/rules/quiz_engine.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <map>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;
class QAction;

// Places in twips, as the screens are designed (1440 twips per logical inch).
struct TwipsPlace {
    int left = 0, top = 0, width = 0, height = 0;
};

struct QuizLayout {
    QString designCaption;                  // the caption before the load handler writes the title
    int clientWidth = 11724, clientHeight = 8484;
    std::map<QString, TwipsPlace> places;   // design places by control name
    std::map<QString, double> fontSizes;    // point sizes by control name (Comic Sans MS)
    std::map<QString, Qt::Alignment> alignments;  // labels aligned otherwise than in frmRechnen
    // The controls that take the mode colour at load along with the screen, and those that turn
    // yellow with it in the last seconds.
    QStringList modeColoured{QStringLiteral("PctErgebnis"), QStringLiteral("fmeNeubeginn")};
    QStringList warningColoured{QStringLiteral("TxtErgebnis"), QStringLiteral("PctErgebnis")};
    TwipsPlace endButtonAtLoad;             // the back button covers the task area until Start
    TwipsPlace endButtonAtStart;
    QString startCaption = QStringLiteral("Start");  // the start button's caption until the clock writes it
    std::optional<TwipsPlace> startButtonAtStart;    // where Start moves its own button, for good
    bool startButtonPointer = false;                 // the pencil pointer over the start button
    std::optional<TwipsPlace> speedTextAtLoad;     // where the load handler puts the speed text
    std::optional<TwipsPlace> speedTextAtTimeOut;  // the strip of the result state
    std::optional<TwipsPlace> speedTextAtRestart;  // where "Neubeginn" puts it back
    QStringList absent;                     // controls and menus (MnuHilfe, MnuSound, MnuExtras) this screen does not have
    QString handOverMenuName = QStringLiteral("MnuAuswertung");
    QString handOverMenuCaption = QStringLiteral("Ich möchte das Ergebnis eintragen!");
    QString solutionMenuCaption = QStringLiteral("Die richtige Lösung");
    QString evaluationCaption = QStringLiteral("Ich möchte das Ergebnis eintragen!");
    // Set: "Hilfe" is a menu whose one entry of this caption (MnuHilfeF1, F1) asks for help;
    // empty: "Hilfe" is itself the menu entry.
    QString helpEntryCaption;
};

// The design of the reference quiz frmRechnen; the other quiz screens start from it.
QuizLayout referenceQuizLayout();

class QuizScreen : public Screen, protected QuizView {
public:
    QuizScreen(const QString& registryName, QuizProfile profile, QuizLayout layout);

    void formLoad() override;
    void titleBarClose() override { engine_.back(); }

    QuizEngine& engine() { return engine_; }

protected:
    // QuizView
    void arrangeLoaded() override;
    void arrangeRunning() override;
    void arrangeTimedOut() override;
    void arrangeReady() override;
    void showTask(const Task& task) override;
    void setAnswer(const QString& text) override;
    void setAnswerRed(bool red) override;
    void setHelpEnabled(bool enabled) override;
    void showPicture(const QString& file) override;
    void revealPicture() override;
    void hidePicture() override;
    void setFeedbackLines(const QString& first, const QString& second) override;
    void playSound(const QString& file) override;
    void stopSound() override;
    void message(const QString& text, bool exclamation) override;
    void showScore(qint16 punkte) override;
    void showThermometer(const Scoring::Thermometer& bar) override;
    void showTime(int restzeit) override;
    void revealSpeed() override;
    void showSpeed(const QuizClock::SpeedDisplay& display) override;
    void setStartCaption(const QString& caption, double pointSize) override;
    void setWarningColour(const QString& colourText) override;
    void setTitle(const QString& text) override;
    void setHeadline(const QString& text) override;
    void showRating(const Rating& rating) override;
    void showMistakeReport(const MistakeReport& report) override;
    void setTimer(QuizTimer timer, bool enabled) override;
    void restartTimer(QuizTimer timer) override;
    void showHandOverBanner() override;
    void leaveForEvaluation() override;
    void leaveForPenalty() override;
    void leaveForStart() override;

    // The speed bar's length for a speed: it lies flat and grows to the right.
    virtual void sizeSpeedBar(const QuizClock::SpeedDisplay& display);

    QWidget* client() const { return client_; }
    void place(QWidget* w, const TwipsPlace& p);
    void placeByName(QWidget* w);
    // The result block's names, score and start date from the game state.
    void fillResultBlock();

    QPointer<QLabel> LblGeheimergebnis, LblDatum, LblZahl1, LblRechnung, LblMal, LblZahl2, LblErgebnis;
    QPointer<QLabel> LblPunkte, LblPunkteSchrift, LblPunkte1, lblPunkteanzahl;
    QPointer<QLabel> LblZeit, LblZeitangabe1, LblZeitangabe3, LblRechengeschwindigkeit;
    QPointer<QLabel> LblKommentar3, lblKommentar4, lblKommentar, LblKommentar1;
    QPointer<QLabel> lblSiegerVorname, lblSiegerFamilienname, lblSiegerKlasse, lblSiegerPunkte, lblSiegerDatum, lblSiegerPunkte1;
    QPointer<QLabel> lblNeubeginn;
    QPointer<QLabel> LblSmiley1, LblSmiley2;  // only where the layout places them
    QPointer<QLineEdit> TxtErgebnis;
    QPointer<QPushButton> BtnÜberprüfen, BtnStart, BtnEnde, BtnNeubeginn, BtnMistake, BtnAuswertung, BtnGeduld;
    QPointer<QLabel> PctErgebnis;
    QPointer<QWidget> pctPunkte, PctRechengeschwindigkeit;
    QPointer<QFrame> fmeNeubeginn;
    QPointer<QAction> MnuHilfe, MnuHilfeF1, MnuSoundEin, MnuSoundAus, MnuAuswertung, MnuRichtig;

private:
    void buildControls();
    void buildMenus();
    void buildTimers();
    void checkClicked();
    void setCommentLook(const CommentLook& look);
    void colourControls(const QStringList& names, const QColor& colour);
    void slide(QLabel* label, bool horizontal, int from, int steps);
    Timer* timerOf(QuizTimer timer) const;
    bool has(const QString& name) const { return !layout_.absent.contains(name); }

    QuizLayout layout_;
    QuizEngine engine_;
    SoundPlayer sound_;
    QWidget* client_ = nullptr;
    QHash<QString, QPixmap> pictures_;
    Timer* tmrSound_ = nullptr;
    Timer* tmrErgebnis_ = nullptr;
    Timer* tmrZeit_ = nullptr;
    Timer* tmrGeduld_ = nullptr;
};
