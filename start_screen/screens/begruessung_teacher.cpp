// The teacher's settings on the start screen: the settings view (access code and database
// folder), the holiday date, the way to the list deletion and the credits labels' shortcuts.
// What each click decides lies in TeacherSettings::View; this file shows it.
#include "start_screen/screens/begruessung.h"

#include "common/screens/label_clicks.h"
#include "common/screens/message_box.h"
#include "common/screens/ui.h"
#include "start_screen/rules/holiday_countdown.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

namespace {
// The settings view lays out the name panel anew: captions on the left, the two boxes in the
// middle, the buttons on the right, one row each for the folder, the code and the way back.
constexpr int kCaptionLeft = 6, kBoxLeft = 160, kButtonLeft = 422;
// The columns must not overlap: the captions end at 6 + 148 = 154 before the boxes at 160, and the
// boxes end at 160 + 254 = 414 before the buttons at 422.
constexpr int kCaptionWidth = 148, kBoxWidth = 254, kButtonWidth = 272;
// The tops lie 44 apart, which leaves a gap of 4 between rows of height 40; the last row ends at
// 132.
constexpr int kRowTop[3] = {4, 48, 92};
constexpr int kRowHeight = 40;

// The row indexes kRowTop, so it must be 0, 1 or 2. The code box, for example, is viewCell(160,
// 254, 1), the rectangle at (160, 48) of size 254 by 40.
QRect viewCell(int left, int width, int row) { return QRect(left, kRowTop[row], width, kRowHeight); }
}

// Expects the teacher menu, the name panel, the way-back button and the credits labels to exist.
// The captions and buttons created here start hidden; showSettingsView shows them when the view
// opens.
void Begrüßung::buildTeacherSettings()
{
    using namespace TeacherTexts;
    MnuPasswort = addMenuAction(MnuLehrer, QStringLiteral("MnuPasswort"), kPasswordMenu, {}, [this] { MnuPasswort_Click(); });
    MnuListenlöschen = addMenuAction(MnuLehrer, QStringLiteral("MnuListenlöschen"), kListsMenu, {},
                                     [this] { MnuListenlöschen_Click(); });
    MnuFerien = addMenuAction(MnuLehrer, QStringLiteral("MnuFerien"), kHolidayMenu, {}, [this] { MnuFerien_Click(); });
    MnuHilfeFerien = addMenuAction(MnuLehrer, QStringLiteral("MnuHilfeFerien"), kHolidayHelpMenu, {},
                                   [this] { MnuHilfeFerien_Click(); });

    QWidget* area = FmeMorla[0];
    LblBegrüßung = Ui::label(area, QStringLiteral("LblBegrüßung"));
    LblGeheimcode = Ui::label(area, QStringLiteral("LblGeheimcode"), kCodeCaption);
    LblBegrüßung->setGeometry(viewCell(kCaptionLeft, kCaptionWidth, 0));
    LblGeheimcode->setGeometry(viewCell(kCaptionLeft, kCaptionWidth, 1));
    for (QLabel* caption : {LblBegrüßung, LblGeheimcode}) {
        caption->setFont(Ui::comicFont(9, true));
        caption->setWordWrap(true);
        caption->hide();
    }
    BtnÄnderungDaten = Ui::button(area, QStringLiteral("BtnÄnderungDaten"), kFolderButton);
    BtnÄnderung2 = Ui::button(area, QStringLiteral("BtnÄnderung2"), kCodeButton);
    BtnÄnderungDaten->setGeometry(viewCell(kButtonLeft, kButtonWidth, 0));
    BtnÄnderung2->setGeometry(viewCell(kButtonLeft, kButtonWidth, 1));
    for (QPushButton* b : {BtnÄnderungDaten, BtnÄnderung2}) {
        b->setFont(Ui::comicFont(9, true));
        b->hide();
    }
    connect(BtnÄnderungDaten, &QPushButton::clicked, this, [this] { BtnÄnderungDaten_Click(); });
    connect(BtnÄnderung2, &QPushButton::clicked, this, [this] { BtnÄnderung2_Click(); });
    connect(btnZurück, &QPushButton::clicked, this, [this] { btnZurück_Click(); });

    // The new code is masked while the teacher types it; what the program writes there is shown.
    connect(txtFamilienname, &QLineEdit::textEdited, this, [this] {
        // textEdited reports the user's typing but not setText, so a message written by the
        // program stays readable until the next keystroke masks the box again. Outside the view
        // the family name is typed without this mask.
        if (teacherView.isOpen()) setPasswordChar(txtFamilienname, QStringLiteral("y"));
    });

    LabelClicks::hookEveryRelease(lblbegrü2, [this] { lblbegrü2_Click(); }, [this](int button) { lblbegrü2_MouseUp(button); });
    // Each label captures its own index by copy; lblCredits2_Click uses it to pick the matching
    // entry in credits.
    for (int i = 0; i < SchoolData::kCreditCount; ++i)
        LabelClicks::hookEveryRelease(lblCredits2[i], [this, i] { lblCredits2_Click(i); });
}

// ---- The settings view --------------------------------------------------------------------------

void Begrüßung::showSettingsView(bool open)
{
    if (open) {
        // The normal layout is remembered before anything moves. Opening twice in a row would
        // store the view's own layout as the normal one, so Lehrerzugang calls this only on the
        // change from closed to open.
        normalNameArea_ = {txtVorname->geometry(), txtFamilienname->geometry(), btnZurück->geometry(), txtVorname->font()};
        const QFont boxFont = Ui::comicFont(14);
        txtVorname->setFont(boxFont);
        txtFamilienname->setFont(boxFont);
        txtVorname->setGeometry(viewCell(kBoxLeft, kBoxWidth, 0));
        txtFamilienname->setGeometry(viewCell(kBoxLeft, kBoxWidth, 1));
        btnZurück->setGeometry(viewCell(kButtonLeft, kButtonWidth, 2));
        // The path field is inset by 8 at top and bottom, which centres it in the third row: top
        // 100, height 24.
        RichTextBoxDatenbankpfad->setGeometry(kBoxLeft, kRowTop[2] + 8, kBoxWidth, kRowHeight - 16);
    } else if (normalNameArea_.vorname.isValid()) {
        // The validity test above covers closing a view that was never opened: nothing has been
        // stored, so the boxes keep their place.
        txtVorname->setGeometry(normalNameArea_.vorname);
        txtFamilienname->setGeometry(normalNameArea_.familienname);
        btnZurück->setGeometry(normalNameArea_.zurück);
        txtVorname->setFont(normalNameArea_.boxFont);
        txtFamilienname->setFont(normalNameArea_.boxFont);
    }
    const TeacherSettings::Controls c = TeacherSettings::controlsFor(open);
    // The visibility of btnZurück carries meaning beyond the display: settingsViewOpen reads it,
    // and with it saving a name slot and the exit decide whether the boxes hold names.
    for (QWidget* w : {static_cast<QWidget*>(btnZurück), static_cast<QWidget*>(RichTextBoxDatenbankpfad),
                       static_cast<QWidget*>(LblBegrüßung), static_cast<QWidget*>(LblGeheimcode),
                       static_cast<QWidget*>(BtnÄnderung2), static_cast<QWidget*>(BtnÄnderungDaten)})
        w->setVisible(c.viewControls);
    LblBegrüßung->setText(c.folderCaption);
    for (QWidget* w : {lblVorname, lblFamilienname, lblKlasse}) w->setVisible(c.nameLabels);
    txtKlasse->setVisible(c.classBox);
    if (!open) {
        // Leaving the view also takes the teacher menu away; a click on a name label with a valid
        // login brings it back.
        MnuLehrer->menuAction()->setVisible(false);
        txtVorname->show();
        txtFamilienname->show();
    }
}

void Begrüßung::applyTeacherOutcome(const TeacherSettings::Outcome& out)
{
    // The order counts: masks first, so that new text appears in the right form, then the boxes,
    // and the messages last, so that the boxes already show the result while a message waits for
    // its answer.
    if (out.plainBoxes) {
        setPasswordChar(txtVorname, {});
        setPasswordChar(txtFamilienname, {});
    }
    // A text the program writes into the code box is a message, never a code: shown plainly.
    if (out.familyBox && teacherView.isOpen()) setPasswordChar(txtFamilienname, {});
    // One box to write leads to all three being written. A box without a new value gets its own
    // text back, which still runs the change handlers of the first and family name.
    if (out.firstBox || out.familyBox || out.classBox)
        writeNameBoxes({out.firstBox.value_or(txtVorname->text()), out.familyBox.value_or(txtFamilienname->text()),
                        out.classBox.value_or(txtKlasse->text())});
    for (const QString& message : out.messages)
        MessageBox::show(this, message, out.warning ? MessageBox::Kind::Exclamation : MessageBox::Kind::Plain);
}

NameBoxes Begrüßung::namesForAGame() const
{
    NameBoxes boxes = nameBoxes();
    // While the view is open the family name box holds a code or a message, which must not enter a
    // game as a name. Only the returned copy is emptied, not the box.
    if (teacherView.isOpen()) boxes.familienname.clear();
    return boxes;
}

void Begrüßung::Lehrerzugang()
{
    // The state before the call is kept because entering can leave the view closed or find it open
    // already. The layout is switched before the outcome is applied, so texts and messages meet
    // the finished view.
    const bool wasOpen = teacherView.isOpen();
    const TeacherSettings::Outcome out = teacherView.enter(Lehrer_erkennen());
    if (!wasOpen && teacherView.isOpen()) showSettingsView(true);
    applyTeacherOutcome(out);
}

void Begrüßung::MnuPasswort_Click() { Lehrerzugang(); }

void Begrüßung::lblbegrü2_Click() { Lehrerzugang(); }

void Begrüßung::lblbegrü2_MouseUp(int button)
{
    if (button == 2) applyTeacherOutcome(teacherView.subtitleHint());
}

// In the open view the name boxes change their meaning: the family name box supplies the new code
// here, and the first name box supplies the folder below.
void Begrüßung::BtnÄnderung2_Click() { applyTeacherOutcome(teacherView.changeCode(txtFamilienname->text())); }

void Begrüßung::BtnÄnderungDaten_Click() { applyTeacherOutcome(teacherView.changeFolder(txtVorname->text())); }

void Begrüßung::btnZurück_Click()
{
    // The normal layout is back before the outcome fills the boxes and shows its messages.
    const TeacherSettings::Outcome out = teacherView.leave();
    showSettingsView(false);
    applyTeacherOutcome(out);
}

// ---- Holiday date, list deletion, credits labels --------------------------------------------------

void Begrüßung::MnuFerien_Click() { applyTeacherOutcome(TeacherSettings::takeHolidayDate(txtVorname->text(), Feriendatum)); }

void Begrüßung::MnuListenlöschen_Click()
{
    // The login is checked again at the click, because the boxes may have changed since the menu
    // was revealed.
    if (Lehrer_erkennen()) handOverTo(QStringLiteral("frmLöschen"));
    else applyTeacherOutcome(TeacherSettings::loginHint());
}

void Begrüßung::lblCredits2_Click(int index)
{
    BtnAuswertung->hide();
    // The first label doubles as the teacher's way to the list deletion. Without a valid login the
    // click shows no hint, unlike the menu entry.
    if (index == 0) {
        if (Lehrer_erkennen()) handOverTo(QStringLiteral("frmLöschen"));
        return;
    }
    const QString& acknowledgement = credits[index].acknowledgement;
    // An entry without an acknowledgement leaves the credits open instead of replacing them with
    // an empty explanation.
    if (acknowledgement.isEmpty()) return;
    fmeCredits->hide();
    FmeErklärung->show();
    LblErklärung->setText(acknowledgement);
}
