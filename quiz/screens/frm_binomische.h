#pragma once
// FrmBinomische: the binomial-formula quiz of "Wendo 99" (click one of four answers) and
// "Welo 99" (type the answer), with its questions from the bank beside the program. The game is
// BinomialQuiz's; this class owns the controls, places them and draws what the game asks.
#include "common/screens/screen.h"
#include "quiz/rules/binomial_quiz.h"

#include <QHash>
#include <QPixmap>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class FrmBinomische : public Screen, private BinomialView {
public:
    FrmBinomische();

    void formLoad() override;
    void titleBarClose() override { quiz_.back(); }

    const BinomialQuiz& quiz() const { return quiz_; }

    QPushButton *BtnStart1, *BtnStart2, *BtnÜberprüfen, *BtnEnd, *BtnAuswertung, *BtnGeduld;
    QLabel *LblFrage, *lblKommentar, *LblKommentar1, *LblPunkte;
    QLabel *LblZeitangabe1, *LblZeitangabe, *LblZeitangabe3, *pctBild;
    std::array<QLabel*, 4> lblA;
    QLineEdit *txtFrage, *txtAntwort;

private:
    // BinomialView
    void arrangeLoaded(const BinomialRules* game, const QString& caption) override;
    void arrangeUnavailable(const QString& problem) override;
    void message(const QString& text) override;
    void arrangeRunning(BinomialGame game, int restzeit) override;
    void setCaption(const QString& caption) override;
    void showQuestion(const BinomialQuestion& question) override;
    void showScore(qint16 punkte) override;
    void showTime(int restzeit) override;
    void showPicture(const QString& file) override;
    void showComment(const CommentLine& look) override;
    void setEndButtonShown(bool shown) override;
    void readyForNextTypedAnswer() override;
    void clearTypedAnswer() override;
    void clearFeedback() override;
    void beep() override;
    void arrangeStopped(BinomialGame game) override;
    void arrangeTimedOut(const QString& rating) override;
    void setTimer(BinomialTimer timer, bool enabled) override;
    void showHandOverBanner() override;
    void leaveForEvaluation() override;
    void leaveForStart() override;

    void buildControls();
    void showClock(bool shown);

    BinomialQuiz quiz_;
    QWidget* client_ = nullptr;
    Timer* tmrZeit_ = nullptr;
    Timer* tmrKommentar_ = nullptr;
    Timer* tmrGeduld_ = nullptr;
    QHash<QString, QPixmap> pictures_;
};
