#pragma once
// The small values an edition sets that rules and screens take as parameters (a quiz's greeted
// child, the green-list rule, the name-slot files): a file that needs only these includes this,
// not the whole edition.
#include <QString>
#include <QStringList>
#include <optional>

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
