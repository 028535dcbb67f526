#pragma once
// The end-of-game comment: the comment table loaded from k01.txt..k17.txt, and
// Kommentar_bilden(), which every timed quiz calls once at time-out.
#include <QString>

// Default text of comment entry i (1..17).
QString defaultKommentar(int entry);
// Fills state().Kommentare from the comment files in the working folder.
void loadKommentare();
// Reads Zahlenraum, Punkte, Vorname, PunkteFuerPlus and Kommentare; writes only Kommentar.
void Kommentar_bilden();
// The smiley row: n letters "J" in groups of five separated by one space.
QString smileyRow(int n);
