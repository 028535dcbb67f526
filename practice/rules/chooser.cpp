#include "practice/rules/chooser.h"

#include "practice/rules/chooser_tables.h"

#include <algorithm>
#include <cmath>

namespace {
// Int(a / b) for b > 0: the next whole number downwards, also below zero.
long long floorDiv(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

long long scaledWide(Duration rule, long long d)
{
    switch (rule) {
    case Duration::Kept: return d;
    case Duration::Third: return floorDiv(d, 3);
    case Duration::Half: return floorDiv(d, 2);
    case Duration::TwoThirds: return floorDiv(2 * d, 3);
    // Two thirds of a whole number never end in one half, so rounding needs no tie rule.
    case Duration::TwoThirdsRounded: return std::llround(2.0 * static_cast<double>(d) / 3.0);
    case Duration::TwiceAThird: return 2 * floorDiv(d, 3);
    case Duration::FourTimesAThird: return 4 * floorDiv(d, 3);
    case Duration::ThreeQuarters: return floorDiv(3 * d, 4);
    case Duration::Seconds240: return 240;
    }
    return d;
}

// The operation words of the number-range titles.
std::optional<QString> operationWord(const QString& rechenart)
{
    if (rechenart == QLatin1String("AlleVier")) return QStringLiteral("alle vier");
    if (rechenart == QLatin1String("Mal")) return QStringLiteral("Multiplikation");
    if (rechenart == QLatin1String("Division")) return QStringLiteral("Division");
    if (rechenart == QLatin1String("Plus")) return QStringLiteral("Addition");
    if (rechenart == QLatin1String("Minus")) return QStringLiteral("Subtraktion");
    return std::nullopt;
}

// Whether `Titel` still holds the title that the start-screen entry of this visit to the choosers
// wrote for this child (Tibo99's fill-in practice: "Einsetzen: " and the names). An entry that
// writes none ("ÜBEN") leaves the title of whatever came before, perhaps an earlier child's game.
bool titleOfThisVisit(const GameState& s)
{
    for (const ModeEntry& entry : ModeCatalogue::entries())
        if (entry.key == s.Spielmodus && entry.screen == ChooserScreens::operation)
            return entry.titleForm && s.Titel == expandTitle(*entry.titleForm, s);
    return false;
}

struct TestIdentity {
    std::optional<QString> familienname;  // empty: any
    QString vorname;
    qint16 punkteProRechnung;
    qint16 spieldauer;
    std::optional<QString> klasse;
};

// The first names differ, so at most one row matches.
const std::vector<TestIdentity>& testIdentities()
{
    static const std::vector<TestIdentity> rows = {
        {"Schwindler", "Oida", 10, 10, "cheat"},
        {std::nullopt, "Test2", 15, 20, std::nullopt},
        {std::nullopt, "Test1", 12, 10, std::nullopt},
        {"Testschüler", "Virud", 12, 10, std::nullopt},
        {"Kiesgruber", "Sello", 15, 10, std::nullopt},
        {std::nullopt, "test", 15, 10, std::nullopt},
        {"Testschülerin", "Huppa", 12, 15, std::nullopt},
    };
    return rows;
}

void writeTitle(const ChooserButton& b, GameState& s)
{
    switch (b.titleKind) {
    case TitleKind::Kept:
        return;
    case TitleKind::Form: {
        // The duration first: a name holding "{D}" must come out as typed.
        QString form = b.title;
        form.replace(QStringLiteral("{D}"), QString::number(s.Spieldauer));
        s.Titel = expandTitle(form, s);
        return;
    }
    case TitleKind::Range:
        if (auto t = rangeTitle(b.title, s, b.bareWordTitle)) s.Titel = *t;
        return;
    }
}

void writeChoice(const ChooserButton& b, GameState& s)
{
    if (b.spielmodus) s.Spielmodus = *b.spielmodus;
    if (b.rechenart) s.Rechenart = *b.rechenart;
    if (b.zahlenraum) s.Zahlenraum = *b.zahlenraum;
    s.Spieldauer = scaleDuration(b.duration, s.Spieldauer);
    if (b.punkteProRechnung) s.PunkteProRechnung = *b.punkteProRechnung;
    if (b.morePunkteProRechnung) s.PunkteProRechnung = saturate16(s.PunkteProRechnung + b.morePunkteProRechnung);
    if (b.morePunkte) s.Punkte = saturate16(s.Punkte + b.morePunkte);
    if (b.farbe.isSet()) s.Farbe = b.farbe.text(s);
    if (b.liste) s.Liste = *b.liste;
    if (b.einmaleinsreihe) s.Einmaleinsreihe = *b.einmaleinsreihe;
    writeTitle(b, s);
    if (b.testIdentities) ChooserRules::applyTestIdentities(s);
}
}

qint16 scaleDuration(Duration rule, qint16 d)
{
    // A game of no time would never end: whatever a name code left, at least one second.
    return std::max<qint16>(1, saturate16(scaledWide(rule, d)));
}

std::optional<QString> rangeTitle(const QString& rangeLabel, const GameState& s, bool bareWord)
{
    auto word = operationWord(s.Rechenart);
    // The mixed addition and subtraction names no word and keeps the title, unless that title is
    // empty or left over from before this visit: then it gets a word of its own, so the quiz never
    // shows an earlier child's name.
    if (!word && s.Rechenart == QLatin1String("PlusMinus") && !titleOfThisVisit(s))
        word = QStringLiteral("Addition und Subtraktion");
    if (!word) return std::nullopt;
    const bool bare = bareWord && (s.Rechenart == QLatin1String("Plus") || s.Rechenart == QLatin1String("Minus"));
    return rangeLabel + QStringLiteral(", ") + *word + (bare ? QStringLiteral(" ") : QStringLiteral(", ")) + s.Vorname +
           u' ' + s.Familienname;
}

Targets always(const QString& screen) { return {screen, screen, screen, screen}; }

QString targetFor(const Targets& targets, qint16 uebungsart)
{
    // Only 0 to 3 are ever written; any other value plays the normal quiz rather than nothing.
    if (uebungsart < 0 || uebungsart > 3) return targets[0];
    return targets[static_cast<size_t>(uebungsart)];
}

ChooserButton backButton(ChooserPlace place, double fontSize, const QString& toolTip, std::optional<qint16> uebungsart)
{
    return {.name = "BtnEnde", .caption = "Zurück zum Hauptmenü", .place = place, .colour = "&HFF", .fontSize = fontSize,
            .toolTip = toolTip, .action = ChooserAction::Back, .uebungsart = uebungsart};
}

const ChooserButton* ChooserTable::button(const QString& name) const
{
    for (const auto& b : buttons)
        if (b.name == name) return &b;
    return nullptr;
}

namespace ChooserRules {
void applyTestIdentities(GameState& s)
{
    for (const auto& row : testIdentities()) {
        if (s.Vorname != row.vorname || (row.familienname && s.Familienname != *row.familienname)) continue;
        s.PunkteProRechnung = row.punkteProRechnung;
        s.Spieldauer = row.spieldauer;
        if (row.klasse) s.Klasse = *row.klasse;
    }
}

ChooserDecision click(const ChooserButton& b, GameState& s)
{
    ChooserDecision d;
    d.sound = b.sound;
    switch (b.action) {
    case ChooserAction::FillIn:
        if (b.uebungsart) s.Uebungsart = *b.uebungsart;
        d.relabelFillIns = true;
        return d;
    case ChooserAction::Back:
        if (b.uebungsart) s.Uebungsart = *b.uebungsart;
        d.toStartScreen = true;
        d.closes = true;
        return d;
    case ChooserAction::Choice:
        writeChoice(b, s);
        d.screen = targetFor(b.targets, s.Uebungsart);
        d.closes = true;
        return d;
    }
    return d;
}

QString fillInChosenColour() { return QStringLiteral("&H80FFFF"); }
}
