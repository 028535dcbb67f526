/*
 * Turns the name panel into a form for the database folder and the access code, and back again.
 * The two name boxes are moved and reused, so while the view is open the first-name box holds the
 * folder and the family-name box the code. A click hands a box's text to teacherView, which
 * decides and returns an Outcome; applyTeacherOutcome() then writes the boxes and shows the
 * messages. Whether the view is open is held both in teacherView and in the visibility of
 * btnZurück, and enterView() and btnZurück_Click() keep the two in step.
 */
#include "start_screen/screens/teacher_settings_view.h"

#include "common/screens/label_clicks.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "start_screen/rules/holiday_countdown.h"
#include "start_screen/screens/start_screen.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace {
// The settings view lays out the name panel anew: captions on the left, the two boxes in the
// middle, the buttons on the right, one row each for the folder, the code and the way back.
constexpr int kCaptionLeft = 6, kBoxLeft = 160, kButtonLeft = 422;
// Each column ends before the next begins: 6 + 148 = 154 lies before 160, and 160 + 254 = 414
// before 422. The buttons reach to 422 + 272 = 694, so the panel must be at least that wide.
constexpr int kCaptionWidth = 148, kBoxWidth = 254, kButtonWidth = 272;
// The rows are 44 apart and 40 high, which leaves a gap of 4; the last one ends at 92 + 40 = 132.
constexpr int kRowTop[3] = {4, 48, 92};
constexpr int kRowHeight = 40;

// The row is an index into kRowTop and is not checked: 0 is the folder, 1 the code, 2 the way
// back.
QRect viewCell(int left, int width, int row) { return QRect(left, kRowTop[row], width, kRowHeight); }
}

TeacherSettingsView::TeacherSettingsView(StartScreen& screen, NameArea& names, QWidget* panel, QLabel* subtitle,
                                         TeacherSettingsDesign design)
    : screen_(screen), names_(names), design_(std::move(design))
{
    // The menu must exist by now, so the screen's buildStartMenuBar() comes before this
    // constructor. The handlers capture this object but are tied to the screen, so the object has
    // to live as long as the screen can trigger them.
    QMenu* menu = screen_.MnuLehrer;
    MnuPasswort = screen_.addMenuAction(menu, design_.passwordEntry, design_.passwordCaption, {},
                                        [this] { MnuPasswort_Click(); });
    MnuListenlöschen = screen_.addMenuAction(menu, QStringLiteral("MnuListenlöschen"), TeacherTexts::kListsMenu, {},
                                             [this] { MnuListenlöschen_Click(); });
    MnuFerien = screen_.addMenuAction(menu, QStringLiteral("MnuFerien"), design_.holidayCaption, {},
                                      [this] { MnuFerien_Click(); });
    MnuHilfeFerien = screen_.addMenuAction(menu, QStringLiteral("MnuHilfeFerien"), design_.holidayHelpCaption, {},
                                           [this] { MnuHilfeFerien_Click(); });
    buildControls(panel);

    // The new code is masked while the teacher types it; what the program writes there is shown.
    QObject::connect(names_.txtFamilienname, &QLineEdit::textEdited, &screen_, [this] {
        // textEdited fires for the user's typing and not for setText(), so a message the program
        // writes does not bring the mask back. With the view closed the box holds a family name
        // and stays readable.
        if (teacherView.isOpen()) names_.setPasswordChar(names_.txtFamilienname, QStringLiteral("y"));
    });
    // The callback reads btnZurück, so it may be set only after buildControls().
    // settingsViewOpen() asks isHidden() and not isVisible(), because the view still counts as
    // open while the whole start screen is hidden behind another screen.
    names_.showsSettings = [this] { return settingsViewOpen(); };
    if (subtitle && design_.subtitleHint)
        LabelClicks::hookEveryRelease(subtitle, [this] { lblbegrü2_Click(); }, [this](int button) { lblbegrü2_MouseUp(button); });
    else if (subtitle)
        LabelClicks::hookEveryRelease(subtitle, [this] { lblbegrü2_Click(); });
}

void TeacherSettingsView::buildControls(QWidget* panel)
{
    btnZurück = Ui::button(panel, QStringLiteral("btnZurück"), TeacherTexts::kBackButton);
    // The button's place in the normal layout. showSettingsView() saves it on opening, moves the
    // button to the third row and puts it back on leaving.
    btnZurück->setGeometry(Ui::twipsRect(6960, 120, 3228, 792));
    btnZurück->setFont(Ui::comicFont(14, true));
    RichTextBoxDatenbankpfad = new QTextEdit(panel);
    RichTextBoxDatenbankpfad->setObjectName(QStringLiteral("RichTextBoxDatenbankpfad"));
    RichTextBoxDatenbankpfad->setGeometry(Ui::twipsRect(2280, 930, 4572, 120));
    // Pasted text arrives without its formatting.
    RichTextBoxDatenbankpfad->setAcceptRichText(false);
    RichTextBoxDatenbankpfad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // In the view Tab goes from the two boxes to the way back and the folder box.
    QWidget::setTabOrder(names_.txtKlasse, btnZurück);
    // The chain has to be built from front to back: this call continues from btnZurück, which the
    // call before has just placed behind txtKlasse.
    QWidget::setTabOrder(btnZurück, RichTextBoxDatenbankpfad);

    LblBegrüßung = Ui::label(panel, QStringLiteral("LblBegrüßung"));
    LblGeheimcode = Ui::label(panel, QStringLiteral("LblGeheimcode"), TeacherTexts::kCodeCaption);
    LblBegrüßung->setGeometry(viewCell(kCaptionLeft, kCaptionWidth, 0));
    LblGeheimcode->setGeometry(viewCell(kCaptionLeft, kCaptionWidth, 1));
    for (QLabel* caption : {LblBegrüßung, LblGeheimcode}) {
        caption->setFont(Ui::comicFont(9, true));
        caption->setWordWrap(true);
        caption->hide();
    }
    BtnÄnderungDaten = Ui::button(panel, QStringLiteral("BtnÄnderungDaten"), TeacherTexts::kFolderButton);
    BtnÄnderung2 = Ui::button(panel, QStringLiteral("BtnÄnderung2"), TeacherTexts::kCodeButton);
    BtnÄnderungDaten->setGeometry(viewCell(kButtonLeft, kButtonWidth, 0));
    BtnÄnderung2->setGeometry(viewCell(kButtonLeft, kButtonWidth, 1));
    for (QPushButton* b : {BtnÄnderungDaten, BtnÄnderung2}) {
        b->setFont(Ui::comicFont(9, true));
        b->hide();
    }
    QObject::connect(BtnÄnderungDaten, &QPushButton::clicked, &screen_, [this] { BtnÄnderungDaten_Click(); });
    QObject::connect(BtnÄnderung2, &QPushButton::clicked, &screen_, [this] { BtnÄnderung2_Click(); });
    QObject::connect(btnZurück, &QPushButton::clicked, &screen_, [this] { btnZurück_Click(); });
}

// ---- The settings view --------------------------------------------------------------------------

bool TeacherSettingsView::settingsViewOpen() const { return !btnZurück->isHidden(); }

void TeacherSettingsView::showSettingsView(bool open)
{
    QLineEdit* vorname = names_.txtVorname;
    QLineEdit* familienname = names_.txtFamilienname;
    if (open) {
        // Must run only when the view changes from closed to open. A second opening in a row would
        // save the view's own cells as the normal places, and the way back would then restore
        // nothing. Only the first-name box's font is kept, and both boxes get it back.
        normalNameArea_ = {vorname->geometry(), familienname->geometry(), btnZurück->geometry(), vorname->font()};
        const QFont boxFont = Ui::comicFont(14);
        vorname->setFont(boxFont);
        familienname->setFont(boxFont);
        vorname->setGeometry(viewCell(kBoxLeft, kBoxWidth, 0));
        familienname->setGeometry(viewCell(kBoxLeft, kBoxWidth, 1));
        btnZurück->setGeometry(viewCell(kButtonLeft, kButtonWidth, 2));
        // Lower than its row and centred in it: the top is 92 + 8 = 100 and the height 40 - 16 =
        // 24, which leaves 8 above and below.
        RichTextBoxDatenbankpfad->setGeometry(kBoxLeft, kRowTop[2] + 8, kBoxWidth, kRowHeight - 16);
    } else if (normalNameArea_.vorname.isValid()) {
        // A default QRect is invalid, so closing a view that was never opened leaves places and
        // fonts as they are.
        vorname->setGeometry(normalNameArea_.vorname);
        familienname->setGeometry(normalNameArea_.familienname);
        btnZurück->setGeometry(normalNameArea_.zurück);
        vorname->setFont(normalNameArea_.boxFont);
        familienname->setFont(normalNameArea_.boxFont);
    }
    const TeacherSettings::Controls c = TeacherSettings::controlsFor(open);
    // These six switch together, which is why the visibility of btnZurück alone can stand for the
    // whole view in settingsViewOpen().
    for (QWidget* w : {static_cast<QWidget*>(btnZurück), static_cast<QWidget*>(RichTextBoxDatenbankpfad),
                       static_cast<QWidget*>(LblBegrüßung), static_cast<QWidget*>(LblGeheimcode),
                       static_cast<QWidget*>(BtnÄnderung2), static_cast<QWidget*>(BtnÄnderungDaten)})
        w->setVisible(c.viewControls);
    LblBegrüßung->setText(c.folderCaption);
    for (QWidget* w : {names_.lblVorname, names_.lblFamilienname, names_.lblKlasse}) w->setVisible(c.nameLabels);
    names_.txtKlasse->setVisible(c.classBox);
    if (!open) {
        // This also ends the teacher's login: teacherLoggedIn() reads the visibility of this same
        // action, so the holiday entry does nothing until the menu is shown again.
        screen_.MnuLehrer->menuAction()->setVisible(false);
        vorname->show();
        familienname->show();
    }
}

void TeacherSettingsView::applyTeacherOutcome(const TeacherSettings::Outcome& out)
{
    // Masks are removed before any text is written, so a new text does not appear masked, not even
    // briefly.
    if (out.plainBoxes) {
        names_.setPasswordChar(names_.txtVorname, {});
        names_.setPasswordChar(names_.txtFamilienname, {});
    }
    // A text the program writes into the code box is a message, never a code: shown plainly.
    if (out.familyBox && teacherView.isOpen()) names_.setPasswordChar(names_.txtFamilienname, {});
    // writeNameBoxes() takes all three texts at once, so a box the outcome leaves out gets its
    // present text back. If only familyBox is set, the first name and the class are rewritten
    // unchanged; if none is set, nothing is written.
    if (out.firstBox || out.familyBox || out.classBox)
        names_.writeNameBoxes({out.firstBox.value_or(names_.txtVorname->text()),
                               out.familyBox.value_or(names_.txtFamilienname->text()),
                               out.classBox.value_or(names_.txtKlasse->text())});
    // Messages come last, because each box waits for its answer and the texts behind it should
    // already be right. The warning flag applies to all messages of one outcome.
    for (const QString& message : out.messages)
        MessageBox::show(&screen_, message, out.warning ? MessageBox::Kind::Exclamation : MessageBox::Kind::Plain);
}

void TeacherSettingsView::enterView(const std::optional<NameBoxes>& reminder)
{
    // Remembered before enter(), which may open the view. Choosing the entry again in an open view
    // thus skips showSettingsView() and keeps the saved normal layout intact.
    const bool wasOpen = teacherView.isOpen();
    const TeacherSettings::Outcome out = teacherView.enter(names_.Lehrer_erkennen(), reminder);
    // The layout changes before the outcome is applied, so the texts go into boxes that are
    // already in place.
    if (!wasOpen && teacherView.isOpen()) showSettingsView(true);
    applyTeacherOutcome(out);
}

void TeacherSettingsView::Lehrerzugang() { enterView(design_.loginReminder); }

void TeacherSettingsView::MnuPasswort_Click() { Lehrerzugang(); }

void TeacherSettingsView::lblbegrü2_Click() { enterView(std::nullopt); }

void TeacherSettingsView::lblbegrü2_MouseUp(int button)
{
    // 2 is the right button, the value of Qt::RightButton; releases of other buttons give no hint.
    if (button == 2) applyTeacherOutcome(teacherView.subtitleHint());
}

void TeacherSettingsView::BtnÄnderung2_Click()
{
    // The text goes on as typed. Whether it is accepted is decided in teacherView, and a refusal
    // comes back as an outcome like a success.
    applyTeacherOutcome(teacherView.changeCode(names_.txtFamilienname->text()));
}

void TeacherSettingsView::BtnÄnderungDaten_Click()
{
    applyTeacherOutcome(teacherView.changeFolder(names_.txtVorname->text()));
}

void TeacherSettingsView::btnZurück_Click()
{
    // The outcome is taken first but applied last: the normal layout is back before its texts are
    // written and before a message box can hold things up.
    const TeacherSettings::Outcome out = teacherView.leave();
    showSettingsView(false);
    applyTeacherOutcome(out);
}

// ---- Holiday date and list deletion -------------------------------------------------------------

bool TeacherSettingsView::teacherLoggedIn() const { return screen_.MnuLehrer->menuAction()->isVisible(); }

void TeacherSettingsView::MnuFerien_Click()
{
    // The first-name box holds the date now, not the login: the teacher's menu on view is the
    // login. Reached without it (the entry triggered while the menu is hidden), nothing changes.
    if (!teacherLoggedIn()) return;
    applyTeacherOutcome(TeacherSettings::takeHolidayDate(names_.txtVorname->text(), screen_.Feriendatum));
}

void TeacherSettingsView::MnuHilfeFerien_Click() { MessageBox::show(&screen_, HolidayCountdown::helpText()); }

void TeacherSettingsView::MnuListenlöschen_Click()
{
    // Unlike the holiday entry, this one asks for the login in the name boxes at the moment of the
    // click; a visible menu is not enough. A teacher who has typed a date over the first name gets
    // the login hint instead of the deletion screen.
    if (names_.Lehrer_erkennen()) screen_.handOverTo(QStringLiteral("frmLöschen"));
    else applyTeacherOutcome(TeacherSettings::loginHint());
}
