#pragma once
// What differs between the two programs built from this code base: files, tables, texts and
// strategies. Each program's main() picks its edition; nothing else asks which one runs.
#include "common/rules/edition_parts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

struct GameState;

// The edition's tables are written in the floors that read them; here they are only named.
struct ModeCatalogueTable;             // start_screen/rules/mode_catalogue.h
struct ResultListTable;                // start_screen/rules/result_views.h
namespace PlayerCodes { struct Row; }  // start_screen/rules/player_codes.h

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
