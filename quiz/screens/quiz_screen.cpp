/*
 * Draws a timed quiz and passes clicks, menu choices and timer ticks to the game engine, which
 * holds a reference to this screen and acts on it through the show, set and arrange methods. The
 * constructor builds the controls the layout asks for, then the menus and timers; formLoad then
 * starts the engine. The arrange methods switch the whole screen between loaded, running, timed
 * out and ready for another game, and each relies on what the earlier ones left shown, enabled or
 * moved. A control the layout leaves out stays null, so code touching controls has to allow for
 * null. Names, points, start time and colours are read from the shared game state.
 */
#include "quiz/screens/quiz_screen.h"

#include "common/rules/clock.h"
#include "common/rules/game_state.h"
#include "common/screens/message_box.h"
#include "common/screens/screen_registry.h"
#include "common/screens/ui.h"
#include "common/screens/wrapping_button.h"
#include "quiz/screens/answer_box.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>

namespace {
// Accepts null, so the arrange methods can list controls without asking whether this layout has
// them. Nuxel's layout, for example, has no pctPunkte.
void setShown(QWidget* w, bool shown)
{
    if (w) w->setVisible(shown);
}

void setText(QLabel* l, const QString& text)
{
    if (l) l->setText(text);
}

// An invalid time gives an empty text, so a date label stays blank while no start time is set.
// Hours count to 24 with leading zeros: five past nine in the morning ends in "09:05:00".
QString dateText(const QDateTime& t) { return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) : QString(); }

// The smiley font: a font that has the faces the symbol letters become.
QFont symbolFont(double pointSize)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The F variant keeps fractions such as 22.2; setPointSize takes whole numbers only.
    f.setPointSizeF(pointSize);
    return f;
}

// Sets the Base role as well, because text fields such as TxtErgebnis paint their inside with Base
// rather than with the window background. The palette is read after Ui::setBackground so that
// anything that call changed in it is kept.
void setBoxBackground(QWidget* w, const QColor& c)
{
    if (!w) return;
    Ui::setBackground(w, c);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}
}

// Layout and profile are moved into the members, so the body has to read layout_ and
// engine_.profile(), not the parameters. The engine gets its reference to the screen before any
// control or timer exists; nothing may be shown through it until the three build steps are done.
QuizScreen::QuizScreen(const QString& registryName, QuizProfile profile, QuizLayout layout)
    : Screen(registryName), layout_(std::move(layout)), engine_(std::move(profile), *this)
{
    setWindowTitle(layout_.designCaption);
    // Parent of the controls and origin of their coordinates. The menu bar lies outside it, so a
    // menu doesn't shift the layout's numbers. The window owns it once it is the central widget.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(Ui::twips(layout_.clientWidth), Ui::twips(layout_.clientHeight));
    setCentralWidget(client_);
    buildControls();
    buildMenus();
    buildTimers();
}

void QuizScreen::place(QWidget* w, const TwipsPlace& p)
{
    if (w) w->setGeometry(Ui::twipsRect(p.left, p.top, p.width, p.height));
}

// The object name must be set before this call, as both lookups use it. A name without a place
// keeps the widget's present geometry, while one without a font size gets 12.
void QuizScreen::placeByName(QWidget* w)
{
    if (!w) return;
    const auto it = layout_.places.find(w->objectName());
    if (it != layout_.places.end()) place(w, it->second);
    const auto font = layout_.fontSizes.find(w->objectName());
    w->setFont(Ui::comicFont(font != layout_.fontSizes.end() ? font->second : 12));
}

// Controls are made in stacking order: among children of one parent, Qt draws a later one above an
// earlier one. Moving a line here can therefore cover or uncover a control wherever places
// overlap.
void QuizScreen::buildControls()
{
    auto makeLabel = [this](const QString& name, const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        // The null is cast because both returns of the lambda must have the same type for it to be
        // deduced.
        if (!has(name)) return static_cast<QLabel*>(nullptr);
        QLabel* l = Ui::label(client_, name, text);
        // An alignment in the layout wins over the one passed by the caller.
        const auto own = layout_.alignments.find(name);
        l->setAlignment(own != layout_.alignments.end() ? own->second : align);
        placeByName(l);
        return l;
    };
    auto makeButton = [this](QWidget* parent, const QString& name, const QString& caption) {
        if (!has(name)) return static_cast<QPushButton*>(nullptr);
        QPushButton* b = new WrappingButton(parent, name, caption);
        placeByName(b);
        return b;
    };
    auto makeBox = [this](const QString& name) {
        if (!has(name)) return static_cast<QWidget*>(nullptr);
        auto* w = new QWidget(client_);
        w->setObjectName(name);
        placeByName(w);
        return w;
    };

    // Labels first: every label lies beneath every windowed control.
    LblGeheimergebnis = makeLabel(QStringLiteral("LblGeheimergebnis"), QStringLiteral("Geheimergebnis"));
    setShown(LblGeheimergebnis, false);  // the expected result is never seen
    LblDatum = makeLabel(QStringLiteral("LblDatum"), {});
    // arrangeRunning writes the start time into this label, but it stays hidden.
    setShown(LblDatum, false);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto centre = Qt::AlignCenter;
    LblZahl1 = makeLabel(QStringLiteral("LblZahl1"), QStringLiteral("1"), right);
    LblRechnung = makeLabel(QStringLiteral("LblRechnung"), QStringLiteral("-"), centre);
    LblMal = makeLabel(QStringLiteral("LblMal"), QStringLiteral("."), centre);
    LblZahl2 = makeLabel(QStringLiteral("LblZahl2"), QStringLiteral("2 ="));
    LblErgebnis = makeLabel(QStringLiteral("LblErgebnis"), {}, centre);
    LblPunkteSchrift = makeLabel(QStringLiteral("LblPunkteSchrift"), QStringLiteral("Punktestand:"), right);
    LblPunkte1 = makeLabel(QStringLiteral("LblPunkte1"), QStringLiteral("Punkte:"));
    LblPunkte = makeLabel(QStringLiteral("LblPunkte"), {});
    lblPunkteanzahl = makeLabel(QStringLiteral("lblPunkteanzahl"), QStringLiteral("Punktethermometer:"), right);
    LblZeitangabe1 = makeLabel(QStringLiteral("LblZeitangabe1"), QStringLiteral("Du hast noch "), right);
    LblZeit = makeLabel(QStringLiteral("LblZeit"), {}, centre);
    LblZeitangabe3 = makeLabel(QStringLiteral("LblZeitangabe3"), QStringLiteral("Sekunden Zeit"));
    LblRechengeschwindigkeit = makeLabel(QStringLiteral("LblRechengeschwindigkeit"), {}, centre);
    LblKommentar3 = makeLabel(QStringLiteral("LblKommentar3"), {});
    lblKommentar4 = makeLabel(QStringLiteral("lblKommentar4"), {});
    lblKommentar = makeLabel(QStringLiteral("lblKommentar"), QStringLiteral("Kommentar"));
    LblKommentar1 = makeLabel(QStringLiteral("LblKommentar1"), QStringLiteral("Kommentar1"), Qt::AlignLeft | Qt::AlignTop);
    lblSiegerVorname = makeLabel(QStringLiteral("lblSiegerVorname"), {});
    lblSiegerFamilienname = makeLabel(QStringLiteral("lblSiegerFamilienname"), {});
    lblSiegerKlasse = makeLabel(QStringLiteral("lblSiegerKlasse"), {});
    lblSiegerPunkte = makeLabel(QStringLiteral("lblSiegerPunkte"), {}, right);
    lblSiegerPunkte1 = makeLabel(QStringLiteral("lblSiegerPunkte1"), QStringLiteral("Punkte"));
    lblSiegerDatum = makeLabel(QStringLiteral("lblSiegerDatum"), {});
    // The smiley rows of the beginners' task rows, in the symbol font, where the layout places them.
    auto makeSmileyRow = [&](const QString& name, Qt::Alignment align) -> QLabel* {
        // Unlike the other controls, a smiley row exists only if the layout gives it a place. The
        // reference layout has none, so both pointers stay null there and showTask's calls do
        // nothing.
        if (!layout_.places.count(name)) return nullptr;
        QLabel* l = makeLabel(name, {}, align | Qt::AlignTop);  // as a label of the old design: text at the top
        const auto size = layout_.fontSizes.find(name);
        // Has to follow makeLabel, whose placeByName sets the comic font and would overwrite the
        // symbol font. Without a size in the layout the row uses 22.2, not the usual 12.
        l->setFont(symbolFont(size != layout_.fontSizes.end() ? size->second : 22.2));
        l->hide();
        return l;
    };
    LblSmiley1 = makeSmileyRow(QStringLiteral("LblSmiley1"), Qt::AlignRight);
    LblSmiley2 = makeSmileyRow(QStringLiteral("LblSmiley2"), Qt::AlignLeft);
    for (QLabel* l : std::initializer_list<QLabel*>{LblRechengeschwindigkeit.data(), LblKommentar3.data(), lblKommentar4.data(), lblKommentar.data(),
                      LblKommentar1.data()})
        if (l) l->setWordWrap(true);
    // These labels carry design texts such as "Kommentar1" or belong to a running game, so they
    // must not be seen yet. LblPunkteSchrift and lblPunkteanzahl aren't in the list and stay
    // visible from the start.
    for (QWidget* w : std::initializer_list<QWidget*>{LblZahl1.data(), LblRechnung.data(), LblMal.data(), LblZahl2.data(), LblErgebnis.data(),
                       LblPunkte1.data(), LblPunkte.data(), LblZeitangabe1.data(), LblZeitangabe3.data(),
                       LblRechengeschwindigkeit.data(), lblKommentar.data(), LblKommentar1.data(), lblSiegerPunkte.data(),
                       lblSiegerPunkte1.data(), lblSiegerDatum.data()})
        setShown(w, false);

    // Windowed controls from the lowest layer up.
    if (has(QStringLiteral("TxtErgebnis"))) {
        TxtErgebnis = new QLineEdit(client_);
        TxtErgebnis->setObjectName(QStringLiteral("TxtErgebnis"));
        TxtErgebnis->setAlignment(Qt::AlignCenter);
        placeByName(TxtErgebnis);
        TxtErgebnis->hide();
        letMenuShortcutsWin(TxtErgebnis);
        // The lambda reads BtnÜberprüfen when the text changes, not now, so it doesn't matter that
        // the button is made only afterwards.
        connect(TxtErgebnis, &QLineEdit::textChanged, this, [this](const QString& t) { AnswerBox::follow(*this, BtnÜberprüfen, t); });
    }
    // Must be made before BtnStart. In the reference layout Start spans 720 to 5172 across and 360
    // to 912 down, which covers this button completely; in the opposite order it would lie on top
    // of Start.
    BtnÜberprüfen = makeButton(client_, QStringLiteral("BtnÜberprüfen"), QStringLiteral("Überprüfen"));
    BtnStart = makeButton(client_, QStringLiteral("BtnStart"), layout_.startCaption);
    // The answer box first, the start button second: with the box hidden at load the focus is on
    // Start (not on the check button beneath it), so Enter starts.
    if (TxtErgebnis && BtnStart) QWidget::setTabOrder(TxtErgebnis, BtnStart);
    if (BtnStart && layout_.startButtonPointer) BtnStart->setCursor(Ui::clickPointer());
    pctPunkte = makeBox(QStringLiteral("pctPunkte"));
    if (pctPunkte)
        pctPunkte->setToolTip(QStringLiteral("Je mehr Punkte du hast, desto höher steigt das \"Thermometer\""));
    setShown(pctPunkte, false);
    PctRechengeschwindigkeit = makeBox(QStringLiteral("PctRechengeschwindigkeit"));
    if (PctRechengeschwindigkeit) {
        PctRechengeschwindigkeit->setToolTip(QStringLiteral("Dieser Streifen zeigt deine Rechengeschwindigkeit an!"));
        Ui::setBackground(PctRechengeschwindigkeit, Ui::colour(QStringLiteral("&H404040")));
        PctRechengeschwindigkeit->hide();
    }
    if (has(QStringLiteral("PctErgebnis"))) {
        // A label rather than a plain box, because showPicture needs setPixmap.
        PctErgebnis = Ui::label(client_, QStringLiteral("PctErgebnis"));
        PctErgebnis->setAlignment(Qt::AlignCenter);
        placeByName(PctErgebnis);
    }
    BtnAuswertung = makeButton(client_, QStringLiteral("BtnAuswertung"), layout_.evaluationCaption);
    BtnEnde = makeButton(client_, QStringLiteral("BtnEnde"), QStringLiteral("Zurück zum Hauptmenü"));
    BtnMistake = makeButton(client_, QStringLiteral("BtnMistake"), QStringLiteral("Wieviele Fehler habe ich gemacht?"));
    // The restart button and its text are children of the frame, so they appear and vanish with it
    // and their places count from its corner. Without the frame lblNeubeginn stays null.
    if (has(QStringLiteral("fmeNeubeginn"))) {
        fmeNeubeginn = new QFrame(client_);
        fmeNeubeginn->setObjectName(QStringLiteral("fmeNeubeginn"));
        placeByName(fmeNeubeginn);
        BtnNeubeginn = makeButton(fmeNeubeginn, QStringLiteral("BtnNeubeginn"), QStringLiteral("Neubeginn"));
        lblNeubeginn = Ui::label(fmeNeubeginn, QStringLiteral("lblNeubeginn"),
                                 QStringLiteral("Klicke auf \"Neubeginn\", wenn du dein Ergebnis NICHT eintragen möchtest!"));
        lblNeubeginn->setWordWrap(true);
        placeByName(lblNeubeginn);
        fmeNeubeginn->hide();
    } else {
        // Without the restart frame the restart button lies on the screen itself.
        BtnNeubeginn = makeButton(client_, QStringLiteral("BtnNeubeginn"), QStringLiteral("Neubeginn"));
        setShown(BtnNeubeginn, false);
    }
    // Only a banner: it looks like a button, but no click is connected to it.
    BtnGeduld = makeButton(client_, QStringLiteral("BtnGeduld"), QStringLiteral("Einen Moment Geduld! Deine Daten werden eingetragen!"));
    setShown(BtnGeduld, false);
    setShown(BtnAuswertung, false);
    setShown(BtnMistake, false);
    if (BtnGeduld) BtnGeduld->setStyleSheet(QStringLiteral("QPushButton { background: #ffff00; }"));
    if (BtnAuswertung) BtnAuswertung->setStyleSheet(QStringLiteral("QPushButton { background: #ff8000; }"));
    if (BtnEnde) BtnEnde->setStyleSheet(QStringLiteral("QPushButton { background: #ff0000; }"));
    if (BtnNeubeginn) BtnNeubeginn->setStyleSheet(QStringLiteral("QPushButton { background: #c0c0c0; }"));
    setCancelButton(BtnEnde);
    // The check goes through checkClicked because the answer must be read first and the button
    // hidden afterwards; the other buttons call the engine directly.
    if (BtnÜberprüfen) connect(BtnÜberprüfen, &QPushButton::clicked, this, [this] { checkClicked(); });
    if (BtnStart) connect(BtnStart, &QPushButton::clicked, this, [this] { engine_.start(); });
    if (BtnEnde) connect(BtnEnde, &QPushButton::clicked, this, [this] { engine_.back(); });
    if (BtnNeubeginn) connect(BtnNeubeginn, &QPushButton::clicked, this, [this] { engine_.restart(); });
    if (BtnMistake) connect(BtnMistake, &QPushButton::clicked, this, [this] { engine_.reportMistakes(); });
    if (BtnAuswertung) connect(BtnAuswertung, &QPushButton::clicked, this, [this] { engine_.requestHandOver(); });
}

void QuizScreen::buildMenus()
{
    // A screen without menus has no menu bar at all.
    if (!has(QStringLiteral("MnuHilfe")) && !has(QStringLiteral("MnuSound")) && !has(QStringLiteral("MnuExtras"))) return;
    // The first call of menuBar() creates the bar, which is why the test for menus has to come
    // before it.
    QMenuBar* bar = menuBar();
    if (has(QStringLiteral("MnuHilfe"))) {
        auto help = [this] {
            if (!isClosing()) engine_.help();
        };
        // With no entry caption, help is a plain entry in the bar without a key. With one, as in
        // nuxelLayout, it becomes a menu whose single entry answers to F1. MnuHilfe holds the
        // bar's action in both cases, so setHelpEnabled needn't know which was built.
        if (layout_.helpEntryCaption.isEmpty()) {
            MnuHilfe = bar->addAction(QStringLiteral("Hilfe"));
            connect(MnuHilfe, &QAction::triggered, this, help);
        } else {
            QMenu* menu = bar->addMenu(QStringLiteral("Hilfe"));
            menu->setObjectName(QStringLiteral("MnuHilfe"));
            MnuHilfe = menu->menuAction();
            MnuHilfeF1 = addMenuAction(menu, QStringLiteral("MnuHilfeF1"), layout_.helpEntryCaption,
                                       QKeySequence(Qt::Key_F1), help);
        }
        MnuHilfe->setObjectName(QStringLiteral("MnuHilfe"));
    }
    if (has(QStringLiteral("MnuSound"))) {
        QMenu* sound = bar->addMenu(QStringLiteral("Sound"));
        sound->setObjectName(QStringLiteral("MnuSound"));
        MnuSoundEin = addMenuAction(sound, QStringLiteral("MnuSoundEin"), QStringLiteral("Ein"), QKeySequence(Qt::Key_F11),
                                    [this] { engine_.soundOn(); });
        MnuSoundAus = addMenuAction(sound, QStringLiteral("MnuSoundAus"), QStringLiteral("Aus"), QKeySequence(Qt::Key_F12),
                                    [this] { engine_.soundOff(); });
    }
    if (!has(QStringLiteral("MnuExtras"))) return;
    QMenu* extras = bar->addMenu(QStringLiteral("Extras"));
    extras->setObjectName(QStringLiteral("MnuExtras"));
    if (has(layout_.handOverMenuName))
        MnuAuswertung = addMenuAction(extras, layout_.handOverMenuName, layout_.handOverMenuCaption, QKeySequence(Qt::Key_F4),
                                      [this] { engine_.requestHandOver(); });
    // This entry uses F1, as MnuHilfeF1 does. Qt triggers neither of two enabled actions sharing a
    // shortcut, so a layout with a help entry has to leave this one out, as nuxelLayout does
    // through its absent list.
    if (has(QStringLiteral("MnuRichtig")) && engine_.profile().help.solutionMenu)
        MnuRichtig = addMenuAction(extras, QStringLiteral("MnuRichtig"), layout_.solutionMenuCaption, QKeySequence(Qt::Key_F1),
                                   [this] { engine_.solution(); });
}

// Reads the profile, so the engine must already exist. The load sound and feedback delays belong
// to the profile, while the clock is fixed at 1000 to give one engine tick a second, matching the
// seconds shown in LblZeit.
void QuizScreen::buildTimers()
{
    tmrSound_ = makeTimer(QStringLiteral("TmrSound"), engine_.profile().feedback.loadSoundMs, false,
                          [this] { engine_.loadSoundTick(); });
    tmrErgebnis_ = makeTimer(QStringLiteral("TmrErgebnis"), engine_.profile().feedback.feedbackMs, false,
                             [this] { engine_.feedbackTick(); });
    tmrZeit_ = makeTimer(QStringLiteral("TmrZeit"), 1000, false, [this] { engine_.tick(); });
    tmrGeduld_ = makeTimer(QStringLiteral("TmrGeduld"), 10, false, [this] { engine_.handOverTick(); });
}

// Loading waits for this call instead of running in the constructor, where virtual calls wouldn't
// yet reach overrides such as Nuxel's arrangeLoaded.
void QuizScreen::formLoad() { engine_.load(); }

// setTimer and restartTimer use the result without testing it, so a new QuizTimer value needs its
// case here and its timer in buildTimers before it is used.
Timer* QuizScreen::timerOf(QuizTimer timer) const
{
    switch (timer) {
    case QuizTimer::LoadSound: return tmrSound_;
    case QuizTimer::Feedback: return tmrErgebnis_;
    case QuizTimer::Clock: return tmrZeit_;
    case QuizTimer::HandOver: return tmrGeduld_;
    }
    return nullptr;
}

void QuizScreen::setTimer(QuizTimer timer, bool enabled) { timerOf(timer)->setEnabled(enabled); }

void QuizScreen::restartTimer(QuizTimer timer)
{
    // Switching off first makes the next line a real start even if the timer is already running.
    timerOf(timer)->setEnabled(false);
    timerOf(timer)->setEnabled(true);
}

// The engine may close the screen while checking, hence the test before touching the button again.
// Hiding comes last so that it also holds if the check changed the answer box, since setAnswer
// hands this button to AnswerBox too. A screen without a box passes an empty answer.
void QuizScreen::checkClicked()
{
    engine_.check(TxtErgebnis ? TxtErgebnis->text() : QString());
    if (!isClosing()) setShown(BtnÜberprüfen, false);
}

// Writes texts only; whether the labels are seen is up to the caller. The values are copies of the
// moment, so arrangeTimedOut has to call it again to show the final points.
void QuizScreen::fillResultBlock()
{
    const GameState& s = state();
    setText(lblSiegerFamilienname, s.Familienname);
    setText(lblSiegerKlasse, s.Klasse);
    setText(lblSiegerPunkte, QString::number(s.Punkte));
    setText(lblSiegerDatum, dateText(s.Startzeit));
    setText(lblSiegerVorname, s.Vorname);
}

// Sets the screen before the first game. The player's names and class are shown, but points, date
// and the hand-over button stay hidden because there is no result yet. Mode colours go to the
// background and to the controls named in modeColoured.
void QuizScreen::arrangeLoaded()
{
    const GameState& s = state();
    setShown(BtnMistake, false);
    place(BtnEnde, layout_.endButtonAtLoad);
    const QColor mode = Ui::colour(s.Farbe);
    Ui::setBackground(client_, mode);
    colourControls(layout_.modeColoured, mode);
    if (layout_.speedTextAtLoad) place(LblRechengeschwindigkeit, *layout_.speedTextAtLoad);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSiegerFamilienname.data(), lblSiegerKlasse.data(), lblSiegerVorname.data()}) setShown(w, true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSiegerPunkte.data(), lblSiegerPunkte1.data(), lblSiegerDatum.data(), static_cast<QWidget*>(BtnAuswertung.data())})
        setShown(w, false);
    fillResultBlock();
    setDefaultButton(BtnStart);
}

void QuizScreen::arrangeRunning()
{
    if (BtnMistake) {
        BtnMistake->hide();
        // showMistakeReport replaces this caption with the last game's report, so the question is
        // put back for the new game.
        BtnMistake->setText(QStringLiteral("Wie viele Fehler habe ich gemacht?"));
    }
    setFeedbackLines(QString(), QString());
    if (layout_.startButtonAtStart) place(BtnStart, *layout_.startButtonAtStart);
    place(BtnEnde, layout_.endButtonAtStart);
    setText(LblDatum, dateText(state().Startzeit));
    // LblMal is missing here on purpose: showTask decides for each task whether it or LblRechnung
    // is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{LblZahl1.data(), LblZahl2.data(), LblRechnung.data(), LblErgebnis.data(), LblPunkte.data(),
                       LblPunkte1.data(), LblZeitangabe1.data(), LblZeitangabe3.data(),
                       static_cast<QWidget*>(TxtErgebnis.data()), static_cast<QWidget*>(BtnÜberprüfen.data())})
        setShown(w, true);
    setText(lblKommentar, QString());
    setText(LblKommentar1, QString());
    setAnswer(QString());
    setShown(PctErgebnis, true);
    // A disabled field can't take the focus. From the second game on this relies on arrangeReady
    // having enabled the box that arrangeTimedOut disabled.
    if (TxtErgebnis) TxtErgebnis->setFocus();
}

void QuizScreen::arrangeTimedOut()
{
    setShown(LblSmiley1, false);
    setShown(LblSmiley2, false);
    setShown(fmeNeubeginn, true);
    setShown(BtnMistake, true);
    setFeedbackLines(QString(), QString());
    setShown(BtnAuswertung, true);
    // The focus leaves the answer box for the screen itself, not for a button: Enter still pressed
    // as the time runs out does nothing (the check button is hidden), and a child who moves to
    // the hand-over button (Tab, a click) then hands the game over with Enter.
    client_->setFocus();
    // Done only after the focus has moved: Qt passes the focus on when the focused widget is
    // disabled, and it could then land on a button that Enter would press.
    if (TxtErgebnis) TxtErgebnis->setEnabled(false);
    if (layout_.speedTextAtTimeOut) place(LblRechengeschwindigkeit, *layout_.speedTextAtTimeOut);
    setShown(LblRechengeschwindigkeit, true);
    fillResultBlock();
    for (QWidget* w : std::initializer_list<QWidget*>{lblSiegerFamilienname.data(), lblSiegerKlasse.data(), lblSiegerPunkte.data(), lblSiegerPunkte1.data(),
                       lblSiegerDatum.data(), lblSiegerVorname.data()})
        setShown(w, true);
    setShown(LblZeitangabe1, false);
    setShown(LblZeitangabe3, false);
    if (BtnStart) {
        // setStartCaption may have changed the size for its own text; 18 is the value put back for
        // the next start.
        BtnStart->setFont(Ui::comicFont(18));
        BtnStart->hide();
    }
    setShown(BtnNeubeginn, true);
    setShown(TxtErgebnis, true);
    setShown(lblKommentar, true);
    setShown(LblKommentar1, true);
    // In the reference layout the picture begins at 2400 and the comment lines at 2340 and 2820,
    // and the picture was made later, so it would cover them if it stayed.
    setShown(PctErgebnis, false);
    setShown(BtnÜberprüfen, false);
}

// Takes the screen from timed out back to waiting for Start, undoing what arrangeTimedOut showed,
// moved and disabled. The smiley rows aren't mentioned because arrangeTimedOut has already hidden
// them.
void QuizScreen::arrangeReady()
{
    setShown(PctRechengeschwindigkeit, false);
    setText(LblRechengeschwindigkeit, QString());
    if (layout_.speedTextAtRestart) place(LblRechengeschwindigkeit, *layout_.speedTextAtRestart);
    setText(LblZeit, QString());
    setShown(LblMal, false);
    setShown(BtnMistake, false);
    setShown(fmeNeubeginn, false);
    if (BtnNeubeginn) BtnNeubeginn->setText(QStringLiteral("Neubeginn"));
    if (TxtErgebnis) TxtErgebnis->setEnabled(true);
    setShown(BtnNeubeginn, false);
    setShown(BtnStart, true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblKommentar.data(), LblKommentar1.data(), LblPunkte1.data(), LblZeitangabe1.data(), LblZeitangabe3.data(),
                       static_cast<QWidget*>(TxtErgebnis.data()), PctErgebnis.data(), LblZahl1.data(), LblZahl2.data(),
                       LblRechnung.data(), LblErgebnis.data(), LblPunkte.data(), lblSiegerVorname.data(),
                       lblSiegerFamilienname.data(), lblSiegerKlasse.data(), lblSiegerPunkte.data(), lblSiegerPunkte1.data(),
                       lblSiegerDatum.data(), static_cast<QWidget*>(BtnAuswertung.data())})
        setShown(w, false);
    // As at load, Start has the focus (not the back button, where the hidden restart button passed it).
    if (BtnStart) BtnStart->setFocus();
}

void QuizScreen::showTask(const Task& task)
{
    setText(LblZahl1, task.first);
    // Multiplication has a label of its own, since the dot sits in a taller box than the other
    // signs. For 7 times 8, LblMal appears and LblRechnung is hidden; for 7 plus 8 it is the
    // reverse and the sign is written into LblRechnung.
    if (task.sign == TaskSign::Times) {
        setShown(LblRechnung, false);
        setShown(LblMal, true);
    } else {
        setText(LblRechnung, signText(task.sign));
        setShown(LblRechnung, true);
        setShown(LblMal, false);
    }
    // Both parts share one label: "8" followed by " =" reads "8 =". A task without equalsSign
    // leaves LblErgebnis as it was.
    setText(LblZahl2, task.second + task.afterSecond);
    if (task.equalsSign) setText(LblErgebnis, *task.equalsSign);
    if (task.smileys) {
        setText(LblSmiley1, Ui::symbolText(task.smileys->left));
        setText(LblSmiley2, Ui::symbolText(task.smileys->right));
        setShown(LblSmiley1, true);
        setShown(LblSmiley2, true);
    }
    setText(LblGeheimergebnis, task.expectedText);
}

void QuizScreen::setAnswer(const QString& text) { AnswerBox::setText(*this, TxtErgebnis, BtnÜberprüfen, text); }

// Only the text role changes, so a background given to the box by colourControls survives.
void QuizScreen::setAnswerRed(bool red)
{
    if (!TxtErgebnis) return;
    QPalette pal = TxtErgebnis->palette();
    pal.setColor(QPalette::Text, Ui::colour(red ? QStringLiteral("&HFF") : QStringLiteral("&H80000012")));
    TxtErgebnis->setPalette(pal);
}

// The F1 entry is switched together with its menu so that the key stops working too. It is null
// where help is a plain entry.
void QuizScreen::setHelpEnabled(bool enabled)
{
    if (MnuHilfe) MnuHilfe->setEnabled(enabled);
    if (MnuHilfeF1) MnuHilfeF1->setEnabled(enabled);
}

void QuizScreen::showPicture(const QString& file)
{
    if (!PctErgebnis) return;
    PctErgebnis->setProperty("picture", file);
    // The few pictures of a game come again and again: load and scale each once.
    auto cached = pictures_.find(file);
    if (cached == pictures_.end()) {
        const QPixmap p = Ui::picture(file);
        // The picture is fitted into the label without distortion: 800 by 400 pixels in a 400 by
        // 260 label becomes 400 by 200. A picture that can't be loaded is cached as null and not
        // tried again. The key is the file alone, so resizing the label later wouldn't rescale
        // cached pictures.
        cached = pictures_.insert(file, p.isNull() ? p : p.scaled(PctErgebnis->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Clearing keeps the previous task's picture from standing in for a missing one.
    if (cached->isNull()) PctErgebnis->clear();
    else PctErgebnis->setPixmap(*cached);
    PctErgebnis->show();
}

void QuizScreen::revealPicture() { setShown(PctErgebnis, true); }

void QuizScreen::hidePicture() { setShown(PctErgebnis, false); }

void QuizScreen::setFeedbackLines(const QString& first, const QString& second)
{
    setText(LblKommentar3, first);
    setText(lblKommentar4, second);
}

void QuizScreen::playSound(const QString& file)
{
    // An empty name means no new sound; one already playing goes on.
    if (!file.isEmpty()) sound_.play(file);
}

void QuizScreen::stopSound() { sound_.stop(); }

void QuizScreen::message(const QString& text, bool exclamation)
{
    MessageBox::show(this, text, exclamation ? MessageBox::Kind::Exclamation : MessageBox::Kind::Plain);
}

void QuizScreen::showScore(qint16 punkte) { setText(LblPunkte, QString::number(punkte)); }

// Left and width come from the layout, top and height from the score. With the reference column at
// 11340, 300 wide and 6800 high, a bar of top 3400 and height 3400 fills its lower half. The
// colour is the fifth in Farben, so that list needs at least five entries.
void QuizScreen::showThermometer(const Scoring::Thermometer& bar)
{
    if (!pctPunkte) return;
    Ui::setBackground(pctPunkte, Ui::colour(state().Farben[4]));
    if (!bar.visible) {
        pctPunkte->hide();
        return;
    }
    const auto it = layout_.places.find(QStringLiteral("pctPunkte"));
    const TwipsPlace design = it != layout_.places.end() ? it->second : TwipsPlace{};
    place(pctPunkte, {design.left, bar.top, design.width, bar.height});
    pctPunkte->show();
}

void QuizScreen::showTime(int restzeit) { setText(LblZeit, QString::number(restzeit)); }

void QuizScreen::revealSpeed()
{
    setShown(PctRechengeschwindigkeit, true);
    setShown(LblRechengeschwindigkeit, true);
}

// Updates text, bar and colours but never makes them visible; that is left to revealSpeed. An
// empty colour keeps the present one. The hidden band is handled last and takes both controls
// away.
void QuizScreen::showSpeed(const QuizClock::SpeedDisplay& d)
{
    using Band = QuizClock::SpeedDisplay::Band;
    setText(LblRechengeschwindigkeit, d.text);
    if (PctRechengeschwindigkeit) {
        sizeSpeedBar(d);
        if (!d.barColour.isEmpty()) Ui::setBackground(PctRechengeschwindigkeit, Ui::colour(d.barColour));
    }
    if (LblRechengeschwindigkeit && !d.labelColour.isEmpty())
        Ui::setBackground(LblRechengeschwindigkeit, Ui::colour(d.labelColour));
    if (d.band == Band::Hidden) {
        setShown(LblRechengeschwindigkeit, false);
        setShown(PctRechengeschwindigkeit, false);
    }
}

// The caller has checked that the strip exists. Left and top stay, so it grows to the right; a
// height of zero or less keeps the present height.
void QuizScreen::sizeSpeedBar(const QuizClock::SpeedDisplay& d)
{
    QRect g = PctRechengeschwindigkeit->geometry();
    g.setWidth(Ui::twips(d.barWidth));
    if (d.barHeight > 0) g.setHeight(Ui::twips(d.barHeight));
    PctRechengeschwindigkeit->setGeometry(g);
}

void QuizScreen::setStartCaption(const QString& caption, double pointSize)
{
    if (!BtnStart) return;
    BtnStart->setText(Ui::buttonCaption(caption));
    // A size of zero or less changes the caption only.
    if (pointSize > 0) BtnStart->setFont(Ui::comicFont(pointSize));
}

// Controls coloured at load but not named in warningColoured keep the mode colour.
void QuizScreen::setWarningColour(const QString& colourText)
{
    const QColor c = Ui::colour(colourText);
    Ui::setBackground(client_, c);
    colourControls(layout_.warningColoured, c);
}

void QuizScreen::colourControls(const QStringList& names, const QColor& colour)
{
    // findChild searches all levels, so controls inside the restart frame are found as well. A
    // name this screen lacks gives null, which setBoxBackground ignores.
    for (const QString& name : names) setBoxBackground(client_->findChild<QWidget*>(name), colour);
}

void QuizScreen::setTitle(const QString& text) { setWindowTitle(text); }

void QuizScreen::setHeadline(const QString& text) { setText(lblKommentar, text); }

// An empty colour or an unset text keeps what is there. Font and text go together: symbol letters
// have to pass through Ui::symbolText to be readable in the symbol font.
void QuizScreen::setCommentLook(const CommentLook& look)
{
    if (!LblKommentar1) return;
    LblKommentar1->setFont(look.symbolFont ? symbolFont(look.pointSize) : Ui::comicFont(look.pointSize));
    if (!look.colour.isEmpty()) Ui::setForeground(LblKommentar1, Ui::colour(look.colour));
    if (look.text) LblKommentar1->setText(look.symbolFont ? Ui::symbolText(*look.text) : *look.text);
    LblKommentar1->setProperty("symbolFont", look.symbolFont);
}

void QuizScreen::slide(QLabel* label, bool horizontal, int from, int steps)
{
    // The label moves one twip a step; nothing else is handled meanwhile. On screen it is drawn
    // in a few frames, in manual time (tests) it lands at once.
    const int frames = Clock::isManual() ? 1 : 30;
    for (int f = 1; f <= frames; ++f) {
        // Each position is worked out from the start, so rounding doesn't add up, and the last
        // frame lands exactly on from minus steps. From 6000 with 3000 steps in 30 frames gives
        // 5900, then 5800, and finally 3000. The wide type keeps the product from overflowing.
        const int at = from - static_cast<int>(static_cast<long long>(steps) * f / frames);
        if (horizontal) label->move(Ui::twips(at), label->y());
        else label->move(label->x(), Ui::twips(at));
        if (frames > 1) {
            // No events are handled during the loop, so update() would not be drawn in time;
            // repaint() draws at once. The 30 pauses of 12 ms hold the screen for at least 360 ms.
            client_->repaint();
            QThread::msleep(12);
        }
    }
}

void QuizScreen::showRating(const Rating& rating)
{
    if (!rating.headline.isEmpty()) setHeadline(rating.headline);
    setCommentLook(rating.first);
    // Without a start position nothing slides, and a second look is ignored too, as it belongs to
    // the upward slide that follows the first.
    if (!LblKommentar1 || rating.slideLeftFrom <= 0) return;
    // Labels were made beneath the other controls, so the comment would otherwise slide behind
    // them.
    LblKommentar1->raise();
    slide(LblKommentar1, true, rating.slideLeftFrom, slideSteps);
    if (!rating.second) return;
    setCommentLook(*rating.second);
    slide(LblKommentar1, false, slideUpFrom, slideUpSteps);
}

void QuizScreen::showMistakeReport(const MistakeReport& report)
{
    if (BtnMistake) BtnMistake->setText(report.caption);
    // An empty comment keeps the text already beside the restart button.
    if (!report.comment.isEmpty()) setText(lblNeubeginn, report.comment);
}

void QuizScreen::showHandOverBanner()
{
    if (!BtnGeduld) return;
    BtnGeduld->show();
    // showRating may have raised the comment above everything, including this banner, so being
    // made last isn't enough.
    BtnGeduld->raise();
}

// The next screen is shown before this one closes, as in the two methods below. By default Qt ends
// the application when its last window closes, which the opposite order could bring about.
void QuizScreen::leaveForEvaluation()
{
    ScreenRegistry::show(QStringLiteral("Auswert"));
    closeScreen();
}

void QuizScreen::leaveForPenalty()
{
    ScreenRegistry::show(QStringLiteral("frmEnde"));
    closeScreen();
}

void QuizScreen::leaveForStart()
{
    ScreenRegistry::showStart();
    closeScreen();
}
