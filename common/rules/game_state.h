#pragma once
// The program-wide game state: the only channel between screens. A screen writes what the
// next one needs, shows it, and the next screen reads these values in its load handler.
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

// Scores, counters and durations are kept as signed 16-bit numbers: compute wide, store saturated.
qint16 saturate16(long long value);

struct GameState {
    QString Vorname;
    QString Familienname;
    QString Klasse;
    QString gemerkterVorname;
    QString gemerkterFamilienname;
    qint16 Punkte = 0;
    QDateTime Startzeit;
    int AnzahlEintragungen = 0;  // a row count: exact, never 16-bit
    QString Datenbankpfad;
    qint16 Zahlenraum = 0;
    QString Rechenart;
    QString Spielmodus;
    qint16 Spieldauer = 0;
    qint16 PunkteProRechnung = 0;
    QString Liste;
    QString Farbe;
    QString Titel;
    qint16 Einmaleinsreihe = 0;
    qint16 AnzahlFehler = 0;
    QString SoundBefehl;
    qint16 Uebungsart = 0;
    qint16 PunkteFuerPlus = 0;
    qint16 MitNamen = 0;
    QString Geheimcode;
    std::array<QString, 22> Farben;      // used 1..21
    std::array<QString, 18> Kommentare;  // used 1..17
    QString Kommentar;
};

// The one instance of the running program.
GameState& state();
// Back to the empty state a program starts with (tests).
void resetState();
