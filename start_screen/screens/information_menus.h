#pragma once
// The information of a start screen: the information box ("Info"), the league count of the typed
// names, the Plus entries ("Wie viele Punkte brauchst du für ein PLUS:", "Plus-Info"), the holiday
// countdown, and what the date label tells when the mouse moves over it.
#include "start_screen/rules/date_label.h"
#include "start_screen/rules/holiday_countdown.h"
#include "start_screen/rules/league_count_cache.h"

class QAction;
class QLabel;
class QMenu;
class ExplanationFrames;
class NameArea;
class StartScreen;

// What a start screen's information has of its own; the defaults are Morla99's.
struct InformationMenusDesign {
    bool pointsEntry = true;  // "Wie viele Punkte brauchst du für ein PLUS:" in "Einstellungen"
    QString holidayEntryCaption = QStringLiteral("wie viele Tage noch bis zu den Ferien?");
    QString holidayEnding = HolidayCountdown::kSummerEnding;  // of the menu's countdown line
    QString plusInfoText;  // set: "Plus-Info" shows this text in a box, not the league in the strip
};

class InformationMenus {
public:
    // Puts its entries into "Einstellungen" and hooks the menu bar's "Info" and "Plus-Info" and
    // the date label.
    InformationMenus(StartScreen& screen, NameArea& names, ExplanationFrames& frames, QAction* MnuInfo,
                     QAction* MnuPlus, QLabel* lblHeute, InformationMenusDesign design = {});

    QAction* MnuWievielePunktePlus = nullptr;       // "Wie viele Punkte brauchst du für ein PLUS:" (if any)
    QMenu* MnuVerschiedeneInformationen = nullptr;  // "Verschiedene Informationen"
    QAction* MnuWannFerien = nullptr;               // the holiday countdown
    DateLabel::Birthday birthday;                   // the child whose birthday the date label counts down to
    LeagueCountCache dateLabelLeague;               // the date label's league count, kept briefly

    // The league count of the typed names: AnzahlEintragungen and PunkteFuerPlus.
    void Liga_ermitteln();
    void MnuInfo_Click();
    void MnuWievielePunktePlus_Click();
    void MnuPlus_Click();
    void MnuWannFerien_Click();
    void lblHeute_MouseMove();

private:
    StartScreen& screen_;
    NameArea& names_;
    ExplanationFrames& frames_;
    InformationMenusDesign design_;
};
