#pragma once
// What differs between the two programs built from this code base: files, tables, texts and
// strategies. Each program's main() picks its edition; nothing else asks which one runs.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <functional>

struct GameState;

// The child a quiz greets by a short name at its top scores and in its count of wrong answers.
struct GreetedChild {
    QString firstName;  // compared exactly; empty: nobody is greeted
    QString shortName;
};

// The title and colour a quiz screen hands to the evaluation screen.
struct EvaluationLook {
    QString titel;
    QString farbe;
};

// The edition's tables are written in the floors that read them; here they are only named.
struct ModeCatalogueTable;             // start_screen/rules/mode_catalogue.h
struct ResultListTable;                // start_screen/rules/result_views.h
namespace PlayerCodes { struct Row; }  // start_screen/rules/player_codes.h

// Which stored games may go on to the green list, beside the league threshold.
struct GreenListRule {
    int dailyLimit = 0;               // a player's green-list rows of one day, at most
    std::optional<int> minimumRange;  // the number range a game needs; none: any range
    QStringList excludedTables;       // lists whose games never go on (exact names)
};

// The three file-name prefixes of a name slot: "<prefix><key>.txt".
struct NameSlotPrefixes {
    QString firstName;   // "Vorname" / "Vorvs"
    QString familyName;  // "Famname" / "Famvs"
    QString klasse;      // "Klasse" / "Klavs"
};

// The information box and the credits. Contact and maker are school data: samples here, the
// school's own in kontakt.txt.
struct InformationBox {
    QString month;           // the signature's month, " im Oktober 1999"
    QString contactAddress;
    QString makerName;
    QString note;            // a sentence added after the first one; empty: none
    QString creditsFile;     // the persons thanked in the credits, in the working folder
};

struct Edition {
    QString programName;        // "Morla99" / "Tibo99": the title of message boxes
    QString databaseFile;       // "alle.mdb" / "vsalle.mdb"
    QString greenList;          // "sieger" / "vssieger"
    QStringList tables;         // the fixed table catalogue, green list included
    QStringList readOnlyTables; // listed, never written
    QString holidayFile;        // "Ferien.txt" / "Ferienvs.txt"
    NameSlotPrefixes nameSlots; // the remembered players' files
    InformationBox information;
    int greenListColour = 0;          // the entry of Farben the green-list screen is painted with

    // ---- What the shared screens and rules ask of the edition, set in programs/editions/ ----
    QString startScreen;  // the screen every way back shows (ScreenRegistry::showStart)
    GreenListRule greenListRule;
    const ModeCatalogueTable& (*modeCatalogue)() = nullptr;    // the mode buttons; none: no modes
    const QList<PlayerCodes::Row>& (*playerCodes)() = nullptr;  // Alle_Namen_richtig's codes; none: no codes
    const ResultListTable& (*resultLists)() = nullptr;         // the start screen's result-list menus; none: empty
    // Two cheat codes the table reads from here, settings of the deployment (Tibo99's table;
    // an empty one is switched off).
    std::array<QString, 2> hiddenPlayerCodes;
    QString shortcutFile;  // the school's first-name shortcuts in the working folder; empty: none

    // The timed quizzes: the end-of-game comment routine called at time-out, the child greeted
    // at the top scores, and the evaluation title and colour of the reference quiz's hand-over.
    // Left empty: no comment is built, nobody is greeted, title and colour stay.
    std::function<void()> buildComment;
    GreetedChild greetedChild;
    std::function<EvaluationLook(const GameState&)> quizEvaluationLook;

    bool isCatalogueTable(const QString& table) const { return tables.contains(table); }
};

// The running edition. Asking before setEdition() stops the program with a message.
const Edition& edition();
void setEdition(const Edition& e);
