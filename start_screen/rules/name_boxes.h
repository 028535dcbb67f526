#pragma once
// The texts of the start screen's three name boxes, as the name rules see them.
// The rules take and give plain texts; the screen writes them into its boxes in the order
// first name, family name, class (each write runs the box's change handler).
#include <QString>

struct NameBoxes {
    QString vorname;       // txtVorname
    QString familienname;  // txtFamilienname
    QString klasse;        // txtKlasse

    bool operator==(const NameBoxes&) const = default;
};
