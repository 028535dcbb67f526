#pragma once
// What differs between the two programs built from this code base: file names, tables,
// texts and timings. Each program's main() picks its edition; nothing else asks which one runs.
#include <QString>
#include <QStringList>

struct Edition {
    QString programName;        // "Morla99" / "Tibo99": the title of message boxes
    QString startCaption;       // caption of the start screen
    QString databaseFile;       // "alle.mdb" / "vsalle.mdb"
    QString greenList;          // "sieger" / "vssieger"
    QStringList tables;         // the fixed table catalogue, green list included
    QStringList readOnlyTables; // listed, never written
    QString holidayFile;        // "Ferien.txt" / "Ferienvs.txt"
    QString firstNameSlot;      // slot file prefixes: "Vorname" / "Vorvs"
    QString familyNameSlot;     // "Famname" / "Famvs"
    QString classSlot;          // "Klasse" / "Klavs"
    int holidayTimerMs = 1000;  // when the start screen reads the holiday date
    QString infoMonth;          // signature month of the information box
    // Contact and maker for the information box: school data, settings of the deployment.
    QString contactAddress;
    QString makerName;
    int greenListColour = 4;          // the entry of Farben the green-list screen is painted with
    bool keyNamesInCaptions = true;   // button captions name the keys of their menu entries ("... F4")

    // ---- What the shared screens and rules ask of the edition, set in programs/editions/ ----
    QString startScreen;  // the screen every way back shows (ScreenRegistry::showStart)

    bool isCatalogueTable(const QString& table) const { return tables.contains(table); }
};

const Edition& edition();
void setEdition(const Edition& e);

// The two editions (programs/editions).
Edition morlaEdition();
Edition tiboEdition();
