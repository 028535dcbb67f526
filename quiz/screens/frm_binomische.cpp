/*
 * Puts two games on one form: picking one of four answers, and typing the answer. Clicks and timer
 * ticks go to the game object quiz_, which decides what happens and calls back into the view
 * functions here to show, hide, fill and move controls. The constructor creates all the controls
 * and timers once, and formLoad then hands the game its question bank. From there arrangeLoaded,
 * arrangeRunning, arrangeStopped and arrangeTimedOut set up the phases, each relying on what an
 * earlier phase showed, hid or moved.
 */
#include "quiz/screens/frm_binomische.h"

#include "common/rules/game_state.h"
#include "common/screens/event_hook.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/sound_player.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "quiz/screens/answer_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// The design, in twips. The form is light green; the answers lie in a 2 x 2 grid under the question.
const QString kFormColour = QStringLiteral("&H80FF80");
// All places below are in twips inside this fixed area, so a control moved past 7900 x 6240 is cut
// off.
constexpr int kClientWidth = 7900, kClientHeight = 6240;
const QRect kStartButton = Ui::twipsRect(120, 120, 1800, 600);
const QRect kQuestion = Ui::twipsRect(120, 840, 7600, 660);
// The columns are 120 apart (120 + 3740 = 3860, next at 3980) and end at 7720, flush with the
// question (120 + 7600). The lower row ends at 2580, just above the comment line at 2640.
const std::array<QRect, 4> kAnswers = {Ui::twipsRect(120, 1560, 3740, 480), Ui::twipsRect(3980, 1560, 3740, 480),
                                       Ui::twipsRect(120, 2100, 3740, 480), Ui::twipsRect(3980, 2100, 3740, 480)};
const std::array<QString, 4> kAnswerColours = {QStringLiteral("&H80FF"), QStringLiteral("&HFF00"), QStringLiteral("&HFFFF"),
                                               QStringLiteral("&HFFFF00")};
// The help covers the middle of the form, the answer places included, so it must be hidden before
// the answers show; arrangeRunning does that.
const QRect kHelpAtLoad = Ui::twipsRect(1000, 1000, 6000, 5000);
// Fits between the comment, which as built ends at 2640 + 750 = 3390, and the picture, which
// starts at 4080.
const QRect kRatingPlace = Ui::twipsRect(40, 3480, 7600, 500);
// Starts 120 to the right of the hand-over button, which ends at 120 + 4200 = 4320.
const QRect kEndButton = Ui::twipsRect(4440, 5280, 3200, 720);

void setColours(QWidget* w, const QString& fore, const QString& back)
{
    Ui::setForeground(w, Ui::colour(fore));
    Ui::setBackground(w, Ui::colour(back));
}
}

REGISTER_SCREEN(FrmBinomische, "FrmBinomische")

FrmBinomische::FrmBinomische() : Screen(QStringLiteral("FrmBinomische")), quiz_(*this)
{
    // A first title only; arrangeLoaded replaces it with the caption the game passes.
    setWindowTitle(binomialRules(BinomialGame::MultipleChoice).designCaption);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(Ui::twips(kClientWidth), Ui::twips(kClientHeight));
    Ui::setBackground(client_, Ui::colour(kFormColour));
    setCentralWidget(client_);
    // quiz_ already holds this object as its view, but the control pointers are set only here, so
    // no view function may run earlier.
    buildControls();
    // The timers only pass their ticks on. The game switches them through setTimer: the clock and
    // the comment tick once a second, the hand-over after 10 ms.
    tmrZeit_ = makeTimer(QStringLiteral("TmrZeit"), 1000, false, [this] { quiz_.tick(); });
    tmrKommentar_ = makeTimer(QStringLiteral("TmrKommentar"), 1000, false, [this] { quiz_.commentTick(); });
    tmrGeduld_ = makeTimer(QStringLiteral("TmrGeduld"), 10, false, [this] { quiz_.handOverTick(); });
}

// Creates the controls as siblings in client_. Qt draws later siblings over earlier ones, so the
// order of creation is also the stacking order wherever places overlap.
void FrmBinomische::buildControls()
{
    auto label = [this](const QString& name, const QString& text, double points, const QRect& place) {
        QLabel* l = Ui::label(client_, name, text);
        l->setFont(Ui::comicFont(points));
        l->setGeometry(place);
        return l;
    };
    // Labels first: every label lies beneath the buttons and boxes.
    LblZeitangabe1 = label(QStringLiteral("LblZeitangabe1"), QStringLiteral("Du hast noch "), 12, Ui::twipsRect(2040, 200, 1560, 440));
    // The three labels adjoin (2040 + 1560 = 3600, 3600 + 600 = 4200) and read as one sentence
    // around the number, such as "Du hast noch 42 Sekunden Zeit". showClock shows and hides them
    // together.
    LblZeitangabe = label(QStringLiteral("LblZeitangabe"), {}, 12, Ui::twipsRect(3600, 200, 600, 440));
    LblZeitangabe3 = label(QStringLiteral("LblZeitangabe3"), QStringLiteral("Sekunden Zeit"), 12, Ui::twipsRect(4200, 200, 1560, 440));
    LblZeitangabe1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblZeitangabe->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {LblZeitangabe1, LblZeitangabe, LblZeitangabe3}) Ui::setBackground(l, Ui::colour(kFormColour));
    LblPunkte = label(QStringLiteral("LblPunkte"), {}, 12, Ui::twipsRect(5780, 200, 1840, 440));
    LblPunkte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Shares its place with txtFrage: this label shows the question in the multiple-choice game,
    // the box in the typed one.
    LblFrage = label(QStringLiteral("LblFrage"), {}, 24, kQuestion);
    LblFrage->setAlignment(Qt::AlignCenter);
    LblFrage->hide();
    const std::array<QString, 4> answerNames = {QStringLiteral("lblA1"), QStringLiteral("lblA2"), QStringLiteral("lblA3"),
                                                QStringLiteral("lblA4")};
    for (int i = 0; i < 4; ++i) {
        QLabel* a = label(answerNames[i], {}, 18, kAnswers[i]);
        a->setAlignment(Qt::AlignCenter);
        a->setFrameShape(QFrame::Box);
        Ui::setBackground(a, Ui::colour(kAnswerColours[i]));
        a->hide();
        // A QLabel has no clicked signal, so the release of the left button counts as the click.
        // Nothing is picked once the screen is closing. The index is captured by value because the
        // handler outlives the loop.
        EventHook::install(a, [this, i](QEvent* e) {
            if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && !isClosing())
                quiz_.pick(i);
            return false;
        });
        lblA[i] = a;
    }
    lblKommentar = label(QStringLiteral("lblKommentar"), {}, 12, Ui::twipsRect(40, 2640, 7600, 750));
    lblKommentar->setWordWrap(true);
    lblKommentar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKommentar->setMargin(4);
    setColours(lblKommentar, QStringLiteral("&H0"), QStringLiteral("&HFF"));
    lblKommentar->hide();
    // One label with two uses: the help text before a game and the rating after the time-out. The
    // phases move it between kHelpAtLoad and kRatingPlace.
    LblKommentar1 = label(QStringLiteral("LblKommentar1"), {}, 12, kHelpAtLoad);
    LblKommentar1->setWordWrap(true);
    pctBild = label(QStringLiteral("pctBild"), {}, 12, Ui::twipsRect(120, 4080, 2160, 1440));
    pctBild->setAlignment(Qt::AlignCenter);

    // Boxes and buttons.
    auto box = [this](const QString& name, const QRect& place) {
        auto* b = new QLineEdit(client_);
        b->setObjectName(name);
        b->setFont(Ui::comicFont(18));
        b->setGeometry(place);
        b->setAlignment(Qt::AlignCenter);
        return b;
    };
    txtFrage = box(QStringLiteral("txtFrage"), kQuestion);
    txtFrage->setReadOnly(true);  // it shows the bank's question, which is never written
    txtFrage->setFocusPolicy(Qt::NoFocus);
    txtAntwort = box(QStringLiteral("txtAntwort"), Ui::twipsRect(120, 1560, 4400, 620));
    txtAntwort->setMaxLength(1000);
    // Ties the check button to the text in the box. QLineEdit sends textChanged only when the text
    // really changes, so code that empties the box goes through AnswerBox::setText instead.
    connect(txtAntwort, &QLineEdit::textChanged, this, [this](const QString& t) { AnswerBox::follow(*this, BtnÜberprüfen, t); });
    auto button = [this](const QString& name, const QString& caption, const QRect& place) {
        QPushButton* b = new WrappingButton(client_, name, caption);
        b->setFont(Ui::comicFont(12));
        b->setGeometry(place);
        return b;
    };
    BtnÜberprüfen = button(QStringLiteral("BtnÜberprüfen"), QStringLiteral("Ergebnis überprüfen"), Ui::twipsRect(4640, 1560, 3080, 620));
    // Both start buttons stand in the same place, since a running game shows only its own.
    BtnStart1 = button(QStringLiteral("BtnStart1"), QStringLiteral("Start"), kStartButton);
    BtnStart2 = button(QStringLiteral("BtnStart2"), QStringLiteral("Start"), kStartButton);
    BtnAuswertung = button(QStringLiteral("BtnAuswertung"), QStringLiteral("Ich möchte mein Ergebnis in die Liste eintragen!"),
                           Ui::twipsRect(120, 5280, 4200, 720));
    BtnAuswertung->setStyleSheet(QStringLiteral("QPushButton { background: #ff8000; }"));
    BtnEnd = button(QStringLiteral("BtnEnd"), QStringLiteral("Schnell zurück zum Hauptmenü!"), kEndButton);
    BtnEnd->hide();
    // Spans 120 to 7640, exactly the width of the hand-over and end buttons together, so that it
    // covers both.
    BtnGeduld = button(QStringLiteral("BtnGeduld"), QStringLiteral("Einen Moment Geduld! Deine Daten werden eingetragen!"),
                       Ui::twipsRect(120, 5280, 7520, 720));
    BtnGeduld->setStyleSheet(QStringLiteral("QPushButton { background: #ffff00; }"));
    BtnGeduld->hide();
    setCancelButton(BtnEnd);

    // Each start button is bound to one game. The same click also restarts it, once arrangeRunning
    // has renamed the button "Neuanfang".
    connect(BtnStart1, &QPushButton::clicked, this, [this] { quiz_.start(BinomialGame::MultipleChoice); });
    connect(BtnStart2, &QPushButton::clicked, this, [this] { quiz_.start(BinomialGame::Typed); });
    connect(BtnÜberprüfen, &QPushButton::clicked, this, [this] { quiz_.check(txtAntwort->text()); });
    connect(BtnAuswertung, &QPushButton::clicked, this, [this] { quiz_.requestHandOver(); });
    connect(BtnEnd, &QPushButton::clicked, this, [this] { quiz_.back(); });
}

// The bank is read on loading, not in the constructor, when the controls that show the outcome
// already exist.
void FrmBinomische::formLoad() { quiz_.load(QuestionBankFile::readFromProgramFolder()); }

void FrmBinomische::showClock(bool shown)
{
    for (QLabel* l : {LblZeitangabe1, LblZeitangabe, LblZeitangabe3}) l->setVisible(shown);
}

// Sets up the form before a game. A null game means none is chosen yet: both start buttons are
// shown and the help stays empty.
void FrmBinomische::arrangeLoaded(const BinomialRules* game, const QString& caption)
{
    BtnStart1->setVisible(!game || game->game == BinomialGame::MultipleChoice);
    BtnStart2->setVisible(!game || game->game == BinomialGame::Typed);
    setWindowTitle(caption);
    LblKommentar1->setText(game ? game->helpText : QString());
    for (QWidget* w : std::initializer_list<QWidget*>{pctBild, BtnÜberprüfen, txtAntwort, txtFrage, BtnAuswertung, LblPunkte})
        w->hide();
    showClock(false);
    // Undoes the move to kRatingPlace that arrangeRunning makes.
    LblKommentar1->setGeometry(kHelpAtLoad);
    LblKommentar1->setAlignment(Qt::AlignCenter);
    LblKommentar1->setFont(Ui::comicFont(12));
    // isHidden tells whether the button itself was hidden. isVisible would be false for both
    // buttons as long as the window is not on screen.
    setDefaultButton(BtnStart2->isHidden() ? BtnStart1 : BtnStart2);
}

// Leaves the end button as the way out and puts the problem where the help would stand. Without a
// default button, Enter cannot start a game.
void FrmBinomische::arrangeUnavailable(const QString& problem)
{
    BtnStart1->hide();
    BtnStart2->hide();
    LblKommentar1->setText(problem);
    BtnEnd->show();
    setDefaultButton(nullptr);
}

void FrmBinomische::message(const QString& text) { MessageBox::show(this, text, MessageBox::Kind::Exclamation); }

// Serves the first start and every restart, so it also clears away what a time-out left: the
// rating and the hand-over button.
void FrmBinomische::arrangeRunning(BinomialGame game, int restzeit)
{
    QPushButton* pressed = game == BinomialGame::MultipleChoice ? BtnStart1 : BtnStart2;
    if (game == BinomialGame::MultipleChoice) {
        BtnStart2->hide();
        setDefaultButton(nullptr);
        // From now on neither Tab nor a click gives this button the focus.
        BtnStart1->setFocusPolicy(Qt::NoFocus);
    } else {
        txtFrage->show();
        BtnStart1->hide();
        BtnÜberprüfen->show();
        setDefaultButton(BtnÜberprüfen);
        // Shown before it is given the focus, because Qt focuses a widget at once only when it is
        // visible.
        txtAntwort->show();
        txtAntwort->setFocus();
        // Emptying the box hides the check button again, also when the box was empty already.
        AnswerBox::setText(*this, txtAntwort, BtnÜberprüfen, {});
    }
    BtnAuswertung->hide();
    showClock(true);
    LblZeitangabe->setText(QString::number(restzeit));
    LblKommentar1->clear();
    LblKommentar1->hide();
    // Moved while hidden and empty; arrangeTimedOut later only fills and shows it.
    LblKommentar1->setGeometry(kRatingPlace);
    const bool choices = game == BinomialGame::MultipleChoice;
    for (QLabel* a : lblA) a->setVisible(choices);
    LblFrage->setVisible(choices);
    pctBild->hide();
    LblPunkte->show();
    BtnEnd->show();
    pressed->setText(QStringLiteral("Neuanfang"));
}

void FrmBinomische::setCaption(const QString& caption) { setWindowTitle(caption); }

// Fills the controls of both games, so it needs no mode; those of the other game are hidden.
void FrmBinomische::showQuestion(const BinomialQuestion& question)
{
    LblFrage->setText(question.frage);
    txtFrage->setText(question.frage);
    // After setText the cursor stands at the end, and a long question would show its tail instead
    // of its beginning.
    txtFrage->setCursorPosition(0);
    for (int i = 0; i < 4; ++i) lblA[i]->setText(question.antworten[i]);
}

void FrmBinomische::showScore(qint16 punkte) { LblPunkte->setText(QString::number(punkte) + QStringLiteral(" Punkte")); }

void FrmBinomische::showTime(int restzeit) { LblZeitangabe->setText(QString::number(restzeit)); }

void FrmBinomische::showPicture(const QString& file)
{
    // Keeps the name of the requested file on the label, even if no picture could be loaded.
    pctBild->setProperty("picture", file);
    auto cached = pictures_.find(file);
    if (cached == pictures_.end()) {
        const QPixmap p = Ui::picture(file);
        // A failed load is cached as a null pixmap too, so a missing file is tried only once.
        // Other pictures are scaled to fit inside the label with their proportions kept: a square
        // one is limited by the height of 1440.
        cached = pictures_.insert(file, p.isNull() ? p : p.scaled(pctBild->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Without the clear, a missing picture would leave the previous one standing.
    if (cached->isNull()) pctBild->clear();
    else pctBild->setPixmap(*cached);
    pctBild->show();
}

// Changes only the fields that are set; the rest keep the look of the comment before. A look with
// nothing but a text, for example, keeps the font, colours and place.
void FrmBinomische::showComment(const CommentLine& look)
{
    if (look.text) lblKommentar->setText(*look.text);
    if (look.pointSize) lblKommentar->setFont(Ui::comicFont(*look.pointSize));
    if (look.fore) Ui::setForeground(lblKommentar, Ui::colour(*look.fore));
    if (look.back) Ui::setBackground(lblKommentar, Ui::colour(*look.back));
    QRect g = lblKommentar->geometry();
    // moveLeft and moveTop keep the size, whereas setLeft and setTop would stretch the rectangle.
    if (look.left) g.moveLeft(Ui::twips(*look.left));
    if (look.top) g.moveTop(Ui::twips(*look.top));
    if (look.width) g.setWidth(Ui::twips(*look.width));
    if (look.height) g.setHeight(Ui::twips(*look.height));
    lblKommentar->setGeometry(g);
    lblKommentar->show();
}

void FrmBinomische::setEndButtonShown(bool shown) { BtnEnd->setVisible(shown); }

void FrmBinomische::readyForNextTypedAnswer()
{
    AnswerBox::setText(*this, txtAntwort, BtnÜberprüfen, {});
    txtAntwort->setFocus();
    // Comes last, so that Enter on the freshly emptied box has no default button to press.
    setDefaultButton(nullptr);
}

void FrmBinomische::clearTypedAnswer() { AnswerBox::setText(*this, txtAntwort, BtnÜberprüfen, {}); }

// Only hides the feedback. The comment keeps its text and look, on which the next showComment
// builds.
void FrmBinomische::clearFeedback()
{
    pctBild->hide();
    lblKommentar->hide();
    BtnEnd->show();
}

void FrmBinomische::beep() { SoundPlayer::systemBeep(); }

void FrmBinomische::arrangeStopped(BinomialGame game)
{
    pctBild->hide();
    showClock(false);
    BtnStart1->hide();
    BtnStart2->hide();
    // Only the game that ran has answer controls to hide; those of the other were never shown.
    if (game == BinomialGame::MultipleChoice) {
        for (QLabel* a : lblA) a->hide();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{txtAntwort, txtFrage, BtnÜberprüfen}) w->hide();
    }
    BtnEnd->setGeometry(kEndButton);
    BtnEnd->show();
}

// Gets no mode, so it hides the answer controls of both games; hiding a hidden one does nothing.
// The start button stays, so a new game can begin from here.
void FrmBinomische::arrangeTimedOut(const QString& rating)
{
    BtnAuswertung->show();
    BtnEnd->show();
    // Enter presses the hand-over button now, also where the hidden answer box would pass its
    // focus on to "Neuanfang".
    BtnAuswertung->setFocus();
    for (QWidget* w : std::initializer_list<QWidget*>{BtnÜberprüfen, txtAntwort, LblFrage, pctBild}) w->hide();
    for (QLabel* a : lblA) a->hide();
    showClock(false);
    LblKommentar1->setText(rating);
    LblKommentar1->show();
    setDefaultButton(BtnAuswertung);
}

void FrmBinomische::setTimer(BinomialTimer timer, bool enabled)
{
    // Whatever is neither Clock nor Comment means the hand-over timer, so a new kind of timer
    // needs its own case here.
    Timer* t = timer == BinomialTimer::Clock ? tmrZeit_ : timer == BinomialTimer::Comment ? tmrKommentar_ : tmrGeduld_;
    t->setEnabled(enabled);
}

void FrmBinomische::showHandOverBanner()
{
    BtnGeduld->show();
    // It must lie on top, so that neither button beneath can be clicked while the entry is made.
    BtnGeduld->raise();
}

void FrmBinomische::leaveForEvaluation()
{
    // The next screen opens before this one closes, so the program is not without a window in
    // between; leaveForStart keeps the same order.
    ScreenRegistry::show(QStringLiteral("Auswert"));
    closeScreen();
}

void FrmBinomische::leaveForStart()
{
    ScreenRegistry::showStart();
    closeScreen();
}
