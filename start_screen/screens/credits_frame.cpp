/*
 * Builds the credits frame, hidden at first, and answers its clicks. The menu entry brings it to
 * the front and the OK button hides it again. A click on a person's label either leads to the list
 * deletion (index 0) or swaps the credits for that person's acknowledgement in the description
 * frame. One index ties a label to its caption, its acknowledgement and this special case, so the
 * order of the entries matters.
 */
#include "start_screen/screens/credits_frame.h"

#include "common/screens/label_clicks.h"
#include "common/screens/ui.h"
#include "start_screen/screens/design_controls.h"
#include "start_screen/screens/explanation_frames.h"
#include "start_screen/screens/start_screen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

CreditsFrame::CreditsFrame(StartScreen& screen, QWidget* parent, NameArea& names, ExplanationFrames& frames,
                           QAction* mnuCredits)
    : screen_(screen), names_(names), frames_(frames)
{
    fmeCredits = new QGroupBox(QStringLiteral("credits"), parent);
    fmeCredits->setObjectName(QStringLiteral("fmeCredits"));
    fmeCredits->setGeometry(40, 24, 620, 396);
    fmeCredits->setFont(Ui::comicFont(11, true));
    Ui::setBackground(fmeCredits, QColor(255, 250, 205));

    lblCredits1 = StartDesign::label(fmeCredits, QStringLiteral("lblCredits1"),
                                     QStringLiteral("Bei folgenden Personen, die am Zustandekommen dieses Programms wesentlich "
                                                    "beteiligt waren, möchte ich mich besonders bedanken:"),
                                     QRect(14, 28, 592, 56), Ui::comicFont(12, true));
    lblCredits1->setWordWrap(true);

    entries = SchoolData::credits();
    for (int i = 0; i < SchoolData::kCreditCount; ++i) {
        // The first seven labels fill the left column, the others the right one: index 9 gives
        // column 1, row 2, so x 318 and y 172. An index of 13 would lie at y 332 to 370 and run
        // into the OK button, which begins at y 346.
        const int column = i < 7 ? 0 : 1;
        const int row = i < 7 ? i : i - 7;
        lblCredits2[i] = StartDesign::label(fmeCredits, QStringLiteral("lblCredits2_%1").arg(i), entries[i].caption,
                                            QRect(18 + column * 300, 92 + row * 40, 290, 38), Ui::comicFont(11));
        lblCredits2[i]->setWordWrap(true);
    }

    BtnOK = Ui::button(fmeCredits, QStringLiteral("BtnOK"), QStringLiteral("OK"));
    BtnOK->setGeometry(490, 346, 116, 38);
    BtnOK->setFont(Ui::comicFont(13, true));
    QObject::connect(BtnOK, &QPushButton::clicked, &screen_, [this] { BtnOK_Click(); });
    fmeCredits->hide();

    for (int i = 0; i < SchoolData::kCreditCount; ++i)
        LabelClicks::hookEveryRelease(lblCredits2[i], [this, i] { lblCredits2_Click(i); });
    screen_.whenTriggered(mnuCredits, [this] { mnuCredits_Click(); });
}

void CreditsFrame::mnuCredits_Click()
{
    fmeCredits->show();
    fmeCredits->raise();
    frames_.hideLine();
    frames_.hideStrip();
}

void CreditsFrame::BtnOK_Click() { fmeCredits->hide(); }

void CreditsFrame::lblCredits2_Click(int index)
{
    // Credits have no evaluation to go to. The button stays hidden until describe or
    // Command1_Click shows it again.
    frames_.hideEvaluationButton();
    if (index == 0) {
        if (names_.Lehrer_erkennen()) screen_.handOverTo(QStringLiteral("frmLöschen"));
        return;
    }
    const QString& acknowledgement = entries[index].acknowledgement;
    if (acknowledgement.isEmpty()) return;
    // The credits have to go first: showDescription does not raise its frame, and mnuCredits_Click
    // has put this one in front.
    fmeCredits->hide();
    frames_.showDescription(acknowledgement);
}
