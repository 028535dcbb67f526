/*
 * Stores a finished game and decides whether it may go on to the green list. runEntryStep counts
 * the player's green-list rows, passes them to decideEntry as facts and then appends the game;
 * EntryOutcome turns the decision and the two statuses into texts for the screen. A failed count
 * does not stop the save: it leaves an empty optional, which rules out the green list.
 */
#include "results/rules/entry_step.h"

#include "common/rules/edition.h"
#include "common/rules/league.h"
#include "results/store/result_database.h"

EntryDecision decideEntry(const EntryFacts& f, const GreenListRule& rule)
{
    EntryDecision d;
    d.punkteFuerPlus = f.greenListRows ? leagueThreshold(*f.greenListRows) : f.previousThreshold;
    // An unknown count leaves this false, but the tests below then exclude the game anyway. With a
    // limit of 3, the third row of today sets it.
    d.dailyLimitReached = f.todayGreenListRows && *f.todayGreenListRows >= rule.dailyLimit;
    // The first test that holds is the one reported. With the green-list rows unknown and a
    // previous threshold of 60, 55 points give BelowThreshold and 65 give CountsUnknown; a score
    // equal to the threshold passes.
    if (rule.excludedTables.contains(f.liste)) d.exclusion = Exclusion::BeginnersTable;
    else if (rule.minimumRange && f.zahlenraum < *rule.minimumRange) d.exclusion = Exclusion::NumberRange;
    else if (f.punkte < d.punkteFuerPlus) d.exclusion = Exclusion::BelowThreshold;
    // Without the counts neither the league nor the daily limit is known: no green list.
    else if (!f.greenListRows || !f.todayGreenListRows) d.exclusion = Exclusion::CountsUnknown;
    // The daily limit is kept apart from the exclusions, so both can hold at once and note() can
    // tell them apart.
    d.eligible = !d.dailyLimitReached && d.exclusion == Exclusion::None;
    return d;
}

EntryDecision decideEntry(const EntryFacts& f) { return decideEntry(f, edition().greenListRule); }

QString dailyLimitText(const QString& vorname, int todayRows)
{
    return vorname + QStringLiteral(", ich glaube für heute hast du genug gerechnet! (schon ") + QString::number(todayRows) +
           QStringLiteral(" mal!)");
}

QString EntryOutcome::note() const
{
    if (!stored()) return QStringLiteral("Deine Daten konnten leider nicht eingetragen werden!");
    // The daily limit alone keeps the first note; BtnGenug says the rest.
    if (decision.exclusion == Exclusion::None)
        return QStringLiteral("Deine Daten wurden eingetragen! Wenn du ein Plus bekommen möchtest, musst du dich jetzt noch in "
                              "die GRÜNE Liste eintragen!! (Klicke auf die grüne Schaltfläche!)");
    return QStringLiteral("Deine Daten wurden eingetragen, du kannst jetzt deine persönlichen Leistungen anschauen!");
}

QString EntryOutcome::failureMessage() const
{
    // The save comes first because the count message says that the result was stored, which is
    // only true once this test has passed.
    if (!saveStatus) return saveStatus.message;
    if (!countStatus)
        return countStatus.message +
               QStringLiteral("\nDein Ergebnis wurde gespeichert, kann aber nicht in die grüne Liste eingetragen werden.");
    return {};
}

EntryOutcome runEntryStep(ResultDatabase& db, const EntryInput& in)
{
    EntryOutcome out;
    EntryFacts facts;
    facts.liste = in.liste;
    facts.zahlenraum = in.zahlenraum;
    facts.punkte = in.row.punkte;
    facts.previousThreshold = in.previousThreshold;

    const DbResult<int> all = db.countPlayerRows(in.greenList, in.lblVorname, in.lblName);
    if (all) facts.greenListRows = all.value;
    else out.countStatus = all;
    // After a failed first count the second is skipped, so countStatus keeps the first reason and
    // both counts stay empty.
    if (out.countStatus) {
        const DbResult<int> today = db.countPlayerRows(in.greenList, in.lblVorname, in.lblName, in.dayKey);
        if (today) facts.todayGreenListRows = today.value;
        else out.countStatus = today;
    }
    out.todayGreenListRows = facts.todayGreenListRows;
    out.decision = decideEntry(facts);
    out.saveStatus = db.append(in.liste, in.row, ResultDatabase::AppendWait::UntilStored);  // a finished game is never refused for a dead workstation
    return out;
}
