/*
 * Builds the complete description of each program, from database tables, files and texts to the
 * green-list rule, as one Edition value. The shared code works from this value, so a difference
 * between the two programs is a different field here. The larger tables and the comment builder
 * are handed over as functions and are not run while the edition is put together. A field that one
 * function leaves out keeps Edition's default: Tibo99 sets no minimumRange, Morla99 no
 * hiddenPlayerCodes.
 */
#include "programs/editions/editions.h"

#include "common/rules/kommentar.h"
#include "programs/editions/morla_quiz_hand_over.h"
#include "common/rules/game_state.h"
#include "primary_edition/rules/primary_kommentar.h"
#include "primary_edition/rules/primary_player_codes.h"
#include "primary_edition/rules/primary_shortcuts.h"
#include "primary_edition/rules/primary_start_values.h"
#include "programs/editions/edition_tables.h"
#include "start_screen/rules/name_slots.h"

namespace {
// Fictional samples: a school sets its own in kontakt.txt in the working folder.
const QString kSampleContact = QStringLiteral("rechentrainer@beispielschule.example");
// Constants like this one are initialised at start-up, so the edition functions belong in main()
// or later, not in another file's static initialiser.
const QString kSampleMaker = QStringLiteral("Marta Beispiel");
}

Edition morlaEdition()
{
    // A fresh value for each call: what a caller changes in its copy does not reach the next one.
    Edition e;
    e.programName = QStringLiteral("Morla99");
    e.databaseFile = QStringLiteral("alle.mdb");
    e.greenList = QStringLiteral("sieger");
    // Each list that the mode catalogue writes to or evaluates must be named here, as must the
    // tables in greenList, readOnlyTables and excludedTables. A new mode with its own list
    // therefore needs an entry in this row as well.
    e.tables = {QStringLiteral("nopp"), QStringLiteral("solt"), QStringLiteral("huppa"),
                QStringLiteral("kelt"), QStringLiteral("lork"), QStringLiteral("morla"),
                QStringLiteral("kravo"), QStringLiteral("pelma"), QStringLiteral("nobe"),
                QStringLiteral("kimpa"), QStringLiteral("wendo"), QStringLiteral("welo"),
                QStringLiteral("pimsel"), QStringLiteral("anfänger"), QStringLiteral("fortgeschrittene"),
                QStringLiteral("großesEinmaleins"), QStringLiteral("NuxelFortgeschrittene"),
                QStringLiteral("alt"), QStringLiteral("sieger")};
    e.readOnlyTables = {QStringLiteral("alt")};
    e.holidayFile = QStringLiteral("Ferien.txt");
    e.nameSlots = NameSlots::kMorlaPrefixes;
    e.information = {.month = QStringLiteral(" im Oktober 1999"), .contactAddress = kSampleContact,
                     .makerName = kSampleMaker, .note = {}, .creditsFile = QStringLiteral("credits.txt")};
    // The timed quizzes: the comment at time-out, "Morlinde" greeted as "Morla", the hand-over titles.
    e.buildComment = Kommentar_bilden;
    e.greetedChild = {QStringLiteral("Morlinde"), QStringLiteral("Morla")};
    e.quizEvaluationLook = morlaQuizEvaluationLook;
    e.greenListColour = 4;

    e.startScreen = QStringLiteral("Begrüßung");
    e.greenListRule.dailyLimit = 15;
    // Compares with the Zahlenraum of the modes: Pimsel's 10 lies below it, the 100, 101 and 130
    // of the contests above. That is why Pimsel's list needs no entry in excludedTables here,
    // while Tibo99 has to exclude it by name.
    e.greenListRule.minimumRange = 90;
    e.greenListRule.excludedTables = {QStringLiteral("anfänger")};  // the beginners' practice list
    // The function itself is stored, without a call; the catalogue is built when somebody first
    // asks for it. The player codes and result lists below are handed over in the same way.
    e.modeCatalogue = morlaModeCatalogue;
    e.playerCodes = PlayerCodes::morlaTable;
    e.resultLists = morlaResultLists;
    e.shortcutFile = QStringLiteral("Kuerzelliste.txt");
    return e;
}

Edition tiboEdition()
{
    Edition e;
    e.programName = QStringLiteral("Tibo99");
    e.databaseFile = QStringLiteral("vsalle.mdb");
    e.greenList = PrimaryStartValues::kGreenList;
    // The names all begin with "vs", also where Morla99 has a list of the same mode, such as
    // "vspimsel" beside "pimsel". The lists named in the read-only and excluded sets below must be
    // spelled with the prefix too.
    e.tables = {QStringLiteral("vssorn"), QStringLiteral("vsrulo"), QStringLiteral("vspimsel"),
                QStringLiteral("vslork"), QStringLiteral("vspelma"), QStringLiteral("vstibo"),
                QStringLiteral("vsfimbo"), QStringLiteral("vswendo"), QStringLiteral("vszeb"),
                QStringLiteral("vsmelbo"), QStringLiteral("vshuppa"), QStringLiteral("vsfenk"),
                QStringLiteral("vstassolino"), QStringLiteral("vsnobe"), QStringLiteral("vsmorla"),
                QStringLiteral("vsrupp"), QStringLiteral("vsanfänger"), QStringLiteral("vsfortgeschrittene"),
                QStringLiteral("vsgroßes1x1"), QStringLiteral("vsnuxelfort"), QStringLiteral("vsalt"),
                QStringLiteral("vssieger")};
    e.readOnlyTables = {QStringLiteral("vsnuxelfort"), QStringLiteral("vsalt")};
    e.holidayFile = QStringLiteral("Ferienvs.txt");
    e.nameSlots = {.firstName = QStringLiteral("Vorvs"), .familyName = QStringLiteral("Famvs"), .klasse = QStringLiteral("Klavs")};
    e.greenListColour = 3;
    e.information = {.month = QStringLiteral(" im März 1999"), .contactAddress = kSampleContact,
                     .makerName = kSampleMaker,
                     .note = QStringLiteral("Achtung: Das Vorzeichen  +  braucht nicht eingegeben zu werden! Der "
                                            "Computer wertet sonst die Eingabe als Fehler!"),
                     .creditsFile = QStringLiteral("creditsvs.txt")};
    // The timed quizzes: Tibo99's own comment at time-out.
    e.buildComment = [] { PrimaryKommentar::Kommentar_bilden(state()); };

    e.startScreen = QStringLiteral("Begrüßung");
    e.modeCatalogue = tiboModeCatalogue;
    e.playerCodes = PlayerCodes::tiboTable;
    e.resultLists = tiboResultLists;
    // One call supplies both codes, so the two always come from the same pair.
    const PrimaryPlayerCodes::HiddenCodes hidden = PrimaryPlayerCodes::defaultHiddenCodes();
    e.hiddenPlayerCodes = {hidden.first, hidden.second};
    e.shortcutFile = PrimaryShortcuts::kFileName;
    e.greenListRule.dailyLimit = 15;
    // No number-range test; the beginners' practice list and Pimsel's list never go on.
    e.greenListRule.excludedTables = {QStringLiteral("vsanfänger"), QStringLiteral("vspimsel")};

    // The timed quizzes: "Morlinde" is greeted as "Morla" here too.
    e.greetedChild = {QStringLiteral("Morlinde"), QStringLiteral("Morla")};
    return e;
}
