#pragma once
// The school's table of first-name shortcuts (Kuerzelliste): a code typed as a first name
// expands into a pupil's first name, family name and class. The table is the school's data:
// it is read from the edition's file in the working folder (Edition::shortcutFile; Morla99:
// "Kuerzelliste.txt"); without that file there are no table shortcuts (the built-in tests
// "wer", "ich" and the letter slots still work).
//
// File format (Windows-1252, or UTF-8 with a byte-order mark), one row per line, fields
// separated by ";" and taken literally (no trimming); empty lines and lines beginning with
// "//" are ignored:
//   Gruppe;Vornamen-Kürzel;Familiennamen-Kürzel;Vorname;Familienname;Klasse;Knopf
// - Gruppe: 1 (the class box is not looked at) or 2 (the class box must be empty too).
//   The rows of group 1 are tested before those of group 2, each group in file order.
// - Familiennamen-Kürzel: usually empty (the family-name box must be empty).
// - Familienname: never empty.
// - Klasse: empty (the class box is not written), a fixed class ("Lehrer"), or a class that
//   follows the school year: the base class, then steps "dd.mm.yyyy=class" separated by "|";
//   a step's class applies from the day after its date ("1a|01.07.2000=2a|01.07.2001=3a").
// - Knopf (may be left out): empty, "+" (show the personal button) or the personal button's caption.
// - The lines "1;wer" and "2;ich" place the built-in tests "wer" and "ich" among the rows;
//   without them "wer" follows the rows of group 1 and "ich" those of group 2.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace Shortcuts {
// The running edition's file (empty: the edition has none).
QString fileName();

struct ClassRule {
    enum class Kind { None, Fixed, Dated };
    struct Step {
        QDate cutOver;  // the class applies from the day after
        QString klasse;
    };
    Kind kind = Kind::None;
    QString base;  // Fixed: the class; Dated: the class before the first cut-over
    QList<Step> steps;  // Dated: in date order

    // The class on `today` (Dated: the latest cut-over that lies before today, else the base).
    QString classOn(const QDate& today) const;
};

struct Row {
    enum class Kind { Table, Wer, Ich };
    Kind kind = Kind::Table;
    int group = 1;
    QString firstCode;
    QString familyCode;
    QString firstName;
    QString familyName;
    ClassRule classRule;
    bool personalButton = false;
    QString buttonCaption;  // empty: the button keeps its caption
};

struct Table {
    QList<Row> rows;       // group 1 first, then group 2; "wer" and "ich" among them
    QStringList problems;  // German texts about lines that were left out
};

// Parses the file's bytes. Malformed lines are left out and named in `problems` (with the file's name).
Table parse(const QByteArray& bytes);
// Reads the table from the working folder; a missing or unreadable file gives only "wer" and "ich".
Table load();
}
