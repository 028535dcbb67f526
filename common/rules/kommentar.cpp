/*
 * Fills the table of comments and builds the sentence for the end of a game. loadKommentare puts
 * file texts or built-in defaults into state().Kommentare, and Kommentar_bilden later picks from
 * that table by score, so the loading has to come first. Small number ranges get a row of letters
 * from smileyRow instead.
 */
#include "common/rules/kommentar.h"

#include "common/rules/game_state.h"
#include "common/rules/paths.h"
#include "common/rules/settings_file.h"

#include <cmath>

QString defaultKommentar(int entry)
{
    static const char* const texts[17] = {
        "Was soll ich dazu sagen?",
        "Das war aber nicht dein Ernst, oder?",
        "Schöne Grüße an deinen Mathe-Lehrer!!!",
        "Wen hast denn du in Mathematik?",
        "Mit etwas Übung wirst du es schaffen!",
        "Übung macht den Meister!!",
        "Bald wirst du 60 Punkte schaffen!!",
        "Schon über 60 Punkte!!",
        "Ausgezeichnete Leistung!",
        "Ausgezeichnete Leistung!",
        "Ausgezeichnete Leistung, weiter so!!",
        "Du rechnest ja schneller, als es die Polizei erlaubt!!",
        "Weiß dein Lehrer, dass du so gut bist?",
        "Bist du eigentlich mit Wurzelhuber verwandt?",
        "Ein Taschenrechner hat keine Chance gegen dich!!!",
        "Du solltest in 'Wetten dass...' auftreten!!!!!",
        "Ich glaube, dieses Spiel ist viel zu leicht für dich!"};
    if (entry < 1 || entry > 17) return {};
    return QString::fromUtf8(texts[entry - 1]);
}

void loadKommentare()
{
    auto& k = state().Kommentare;
    bool stopped = false;
    for (int i = 1; i <= 17; ++i) {
        // After the first failure the remaining files are not tried; their entries keep what they
        // hold, or get the default when empty.
        if (!stopped) {
            const QString name = QStringLiteral("k%1.txt").arg(i, 2, 10, QChar(u'0'));
            // The first file that cannot be read ends the loading.
            if (SettingsFile::failed(SettingsFile::read(Paths::workingFile(name), k[i]))) stopped = true;
        }
        if (k[i].isEmpty()) k[i] = defaultKommentar(i);
    }
}

QString smileyRow(int n)
{
    QString row;
    for (int i = 0; i < n; ++i) {
        // The space goes before letters 6, 11 and so on, so none trails: n = 7 gives "JJJJJ JJ".
        if (i > 0 && i % 5 == 0) row += u' ';
        row += u'J';
    }
    return row;
}

void Kommentar_bilden()
{
    GameState& s = state();
    if (s.Zahlenraum <= 90) {
        if (s.Punkte >= 1 && s.Punkte <= 60) s.Kommentar = smileyRow(s.Punkte);
        return;
    }
    // Rounding down, not towards zero, sends -5 points to z = -1 and so to entry 1, while 0 to 9
    // points give z = 0 and entry 2. 150 to 159 points reach the last one, entry 17.
    const int z = static_cast<int>(std::floor(s.Punkte / 10.0));
    if (z < 0) s.Kommentar = s.Kommentare[1];
    else if (z <= 15) s.Kommentar = s.Kommentare[z + 2];
    else if (z <= 26) s.Kommentar = QStringLiteral("J");
    else s.Kommentar = s.Vorname + QStringLiteral(", du bist super! ") + QString::number(s.Punkte) + QStringLiteral(" Punkte!!!!");

    if (s.Punkte >= s.PunkteFuerPlus)
        s.Kommentar += QStringLiteral(" (Klicke auf die orange Schaltfläche, um dich einzutragen und dir ein Plus zu verdienen!)");
    else
        s.Kommentar = QStringLiteral("(Du brauchst aber mindestens ") + QString::number(s.PunkteFuerPlus) +
                      QStringLiteral(" Punkte, um ein Plus zu bekommen!) ");
}
