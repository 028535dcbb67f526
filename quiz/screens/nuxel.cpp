// Nuxel: the quiz of the mode Kelt98 and of its advanced level "Fortgeschritten". The game is the
// quiz engine's with Nuxel's profile; the screen differs in its design: no thermometer and no
// praise lines, help in a menu of its own (F1), the result block with the start date on view
// from the beginning, a back button that never moves.
#include "common/screens/ui.h"
#include "quiz/screens/quiz_kinds.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr TwipsPlace commentPlace{250, 2912, 10000, 1300};
constexpr TwipsPlace speedPlace{5865, 1577, 3132, 1346};

void setShown(QWidget* w, bool shown)
{
    if (w) w->setVisible(shown);
}
}

QuizLayout nuxelLayout()
{
    QuizLayout l = referenceQuizLayout();
    l.designCaption = QStringLiteral("Kelt 98 der Rechenprofi");
    l.absent = {QStringLiteral("pctPunkte"),     QStringLiteral("lblPunkteanzahl"), QStringLiteral("LblKommentar3"),
                QStringLiteral("lblKommentar4"), QStringLiteral("LblErgebnis"),     QStringLiteral("MnuExtras"),
                QStringLiteral("MnuRichtig")};
    l.helpEntryCaption = QStringLiteral("Hilfe");
    l.evaluationCaption = QStringLiteral("Ich möchte mein Ergebnis in die Liste eintragen!");
    auto& p = l.places;
    p[QStringLiteral("LblRechengeschwindigkeit")] = speedPlace;
    p[QStringLiteral("TxtErgebnis")] = {4040, 1008, 1740, 1128};  // clear of the speed text
    p[QStringLiteral("lblKommentar")] = {250, 2400, 10800, 420};
    p[QStringLiteral("LblKommentar1")] = commentPlace;
    p[QStringLiteral("BtnAuswertung")] = {120, 5760, 3480, 1340};
    p[QStringLiteral("BtnMistake")] = {6720, 5760, 2885, 1340};
    p[QStringLiteral("BtnEnde")] = {3720, 5880, 2892, 1092};
    p[QStringLiteral("lblSiegerDatum")] = {8940, 7260, 2760, 372};
    l.fontSizes[QStringLiteral("BtnAuswertung")] = 13.8;
    l.endButtonAtLoad = p[QStringLiteral("BtnEnde")];
    l.endButtonAtStart = p[QStringLiteral("BtnEnde")];
    l.speedTextAtLoad = speedPlace;
    l.speedTextAtTimeOut = TwipsPlace{250, 4250, speedPlace.width, speedPlace.height};
    l.speedTextAtRestart = speedPlace;
    return l;
}

class Nuxel : public QuizScreen {
public:
    using QuizScreen::QuizScreen;

protected:
    void arrangeLoaded() override
    {
        QuizScreen::arrangeLoaded();
        // The date's place in the result block asks to be checked until Start writes it.
        lblSiegerDatum->setText(QStringLiteral("Datum überprüfen !!"));
        lblSiegerDatum->show();
    }

    void arrangeRunning() override
    {
        QuizScreen::arrangeRunning();
        setShown(LblZeit, true);
        fillResultBlock();
        for (QLabel* l : {lblSiegerFamilienname.data(), lblSiegerKlasse.data(), lblSiegerDatum.data(), lblSiegerVorname.data()})
            setShown(l, true);
        setShown(lblSiegerPunkte, false);
        setShown(lblSiegerPunkte1, false);
    }

    void arrangeTimedOut() override
    {
        QuizScreen::arrangeTimedOut();
        lblNeubeginn->setText(QStringLiteral("Klicke auf NEUBEGINN, wenn du dein Ergebnis NICHT eintragen möchtest!"));
    }

    void arrangeReady() override
    {
        QuizScreen::arrangeReady();
        setShown(LblRechengeschwindigkeit, false);
        setShown(LblZeit, false);
        // The rating may have slid the comment away and made it big: back to its place, black, size 14.
        LblKommentar1->setFont(Ui::comicFont(14));
        LblKommentar1->move(Ui::twips(commentPlace.left), Ui::twips(commentPlace.top));
        Ui::setForeground(LblKommentar1, Qt::black);
    }
};

REGISTER_QUIZ_SCREEN(Nuxel, "Nuxel")
