#pragma once
// How the two results screens, Auswert and frmAlle, look where an edition shows them apart. Each
// edition writes its look in programs/editions/screens/ and hands it to both screens in their
// rows of its screen table (auswertRow, frmAlleRow); the screens read nothing of it elsewhere.
#include "common/screens/screen_registry.h"

#include <QList>
#include <QString>

// A list button of both screens whose font an edition sets apart from the shared layout.
struct ListButtonFont {
    QString button;
    double pointSize;
    bool bold;
};

// What Auswert alone shows apart; the green list's twins of its views keep the shared form.
struct EvaluationScreenLook {
    QString winnersMenuCaption = QStringLiteral("Siegerlisten");  // the menu MnuSiegerlisten
    bool greenListOpenersSetFarbe = true;    // the three green-list openers put the green-list colour into Farbe
    bool rankingButtonFocusesGrid = true;    // btnRangliste gives the grid the focus
    bool dayWinnerButtonsFocusGrid = true;   // BtnTagessieger and BtnAlleKlasseHeute give the grid the focus
    bool todayListKeepsDistribution = false; // "Alle Eintragungen von heute" leaves the distribution labels
    QString todaySentence;                   // its sentence, "{n}" the count; empty: the shared one
};

// frmAlle's day-winner menu views ("Tagessieger" F6, "Klassentagessieger" F5).
struct GreenListDayWinners {
    bool dayWinnerFocusesGrid = false;  // "Tagessieger" gives the grid the focus first
    bool classViewReadsListe = false;   // "Klassentagessieger" reads the table in Liste, not the green list
};

// The look of both screens; the defaults are the shared form.
struct ResultScreensLook {
    bool keyNamesInCaptions = false;        // button captions name the keys of their menu entries ("... F4")
    QList<ListButtonFont> listButtonFonts;  // both screens' list buttons
    EvaluationScreenLook evaluation;        // Auswert's
    GreenListDayWinners greenListDayWinners;  // frmAlle's
};

// The rows of the two screens in an edition's screen table.
ScreenRow auswertRow(const ResultScreensLook& look);
ScreenRow frmAlleRow(const ResultScreensLook& look);
