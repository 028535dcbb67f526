#pragma once
// The storing of a finished game on the evaluation screen, as plain rules: the league threshold
// from the player's green-list rows, the daily limit of the green list, the exclusions, the row
// appended to the mode's table, and whether the game goes on to the green list.
//
// Only a row that was really stored may go on to the green list, and the screen says "stored"
// only then; a failed count or save gives the reason and the program goes on.
// The daily limit, the number range a game needs and the excluded lists are the edition's
// green-list rule (Edition::greenListRule).
#include "common/rules/edition_parts.h"
#include "results/store/db_status.h"
#include "results/store/result_row.h"

#include <QString>
#include <optional>

class ResultDatabase;

// What the decision reads. A count that could not be read is empty.
struct EntryFacts {
    std::optional<int> greenListRows;       // the player's rows of the green list
    std::optional<int> todayGreenListRows;  // the player's rows of the green list of today
    QString liste;                          // the table the game is stored in
    int zahlenraum = 0;
    int punkte = 0;
    int previousThreshold = 60;             // PunkteFuerPlus before the step
};

// The first exclusion from the green list that holds, in the order they are tested.
// BeginnersTable: one of the rule's excluded lists (the beginners' lists).
enum class Exclusion { None, BeginnersTable, NumberRange, BelowThreshold, CountsUnknown };

struct EntryDecision {
    int punkteFuerPlus = 60;         // the league threshold (the previous one when not counted)
    bool dailyLimitReached = false;  // the daily limit's rows today, or more: the daily-limit message
    Exclusion exclusion = Exclusion::None;
    bool eligible = false;           // may go on to the green list, once the row is stored
};

EntryDecision decideEntry(const EntryFacts& facts, const GreenListRule& rule);
// By the running edition's rule.
EntryDecision decideEntry(const EntryFacts& facts);

// The daily-limit message on BtnGenug.
QString dailyLimitText(const QString& vorname, int todayRows);

// What the step gets from the screen.
struct EntryInput {
    QString lblVorname, lblName;  // the player whose green-list rows are counted
    QString dayKey;               // today as "dd.MM.yy"
    QString greenList;            // the edition's green list
    QString liste;                // the mode's table, which receives the row
    ResultEntry row;              // the game: names, Punkte, Startzeit
    int zahlenraum = 0;
    int previousThreshold = 60;
};

struct EntryOutcome {
    EntryDecision decision;
    std::optional<int> todayGreenListRows;
    DbStatus countStatus;  // the two green-list counts
    DbStatus saveStatus;   // the append to the mode's table

    bool stored() const { return saveStatus.ok(); }
    // The game goes on to the green list: eligible and its mode row really stored.
    bool goesToGreenList() const { return decision.eligible && stored(); }
    // The note lblEintragung shows after the step.
    QString note() const;
    // The German message for a failure (empty when all went well).
    QString failureMessage() const;
};

// Counts, decides and appends the row, in this order. The row is stored whatever the decision.
EntryOutcome runEntryStep(ResultDatabase& db, const EntryInput& input);
