/*
 * Finds mode rows and reaction texts in the running edition's table and writes a row's values into
 * the game state. An edition without a catalogue counts as an empty table, so lookups then end in
 * null or in empty texts. byKey and byButton hand out pointers into the table, which the caller
 * must not free.
 */
#include "start_screen/rules/mode_catalogue.h"

#include "common/rules/edition.h"

QString ColourRef::text(const GameState& s) const
{
    // Entry 0 marks a literal. A number past the end of Farben also falls through to the literal,
    // which is a null string when the reference came from farben().
    if (entry > 0 && entry < static_cast<int>(s.Farben.size())) return s.Farben[entry];
    return literal;
}

ColourRef farben(int entry) { return ColourRef{entry, {}}; }
ColourRef colourLiteral(const QString& text) { return ColourRef{0, text}; }

QString expandTitle(const QString& form, const GameState& s)
{
    QString out;
    for (qsizetype i = 0; i < form.size(); ++i) {
        // The closing brace must lie inside the form: in "{V}" i + 2 is 2, below the size 3, while
        // a trailing "{V" is copied as plain text.
        if (form[i] == u'{' && i + 2 < form.size() && form[i + 2] == u'}') {
            const QChar field = form[i + 1];
            if (field == u'V' || field == u'F' || field == u'K') {
                out += field == u'V' ? s.Vorname : field == u'F' ? s.Familienname : s.Klasse;
                i += 2;
                continue;
            }
        }
        out += form[i];
    }
    return out;
}

ResultView auswertView(const ColourRef& colour, const QString& liste, const QString& titleForm,
                       std::optional<QString> spielmodus)
{
    ResultView v;
    v.target = QStringLiteral("Auswert");
    v.colour = colour;
    v.liste = liste;
    v.titleForm = titleForm;
    v.spielmodus = std::move(spielmodus);
    return v;
}

void ModeValues::writeTo(GameState& s) const
{
    if (rechenart) s.Rechenart = *rechenart;
    if (zahlenraum) s.Zahlenraum = *zahlenraum;
    if (punkteProRechnung) s.PunkteProRechnung = *punkteProRechnung;
    if (liste) s.Liste = *liste;
    // The entry is resolved now, so a later change to Farben does not reach s.Farbe.
    if (farbe.isSet()) s.Farbe = farbe.text(s);
    if (uebungsart) s.Uebungsart = *uebungsart;
}

QString ModeEntry::screenFor(qint16 uebungsart) const
{
    if (screenByUebungsart.empty()) return screen;
    // With three screens, 0 to 2 pick their own, while -1 or 3 falls back to index 0, which exists
    // because the empty list has returned above.
    const bool held = uebungsart >= 0 && uebungsart < static_cast<qint16>(screenByUebungsart.size());
    return screenByUebungsart[held ? static_cast<size_t>(uebungsart) : 0];
}

namespace {
const ModeCatalogueTable& editionTable()
{
    static const ModeCatalogueTable none;
    return edition().modeCatalogue ? edition().modeCatalogue() : none;
}
}

const ReactionText& reactionText(NoNameReaction r)
{
    static const ReactionText unknown;
    const auto& texts = editionTable().reactions;
    const auto it = texts.find(r);
    return it == texts.end() ? unknown : it->second;
}

namespace ModeCatalogue {
const std::vector<ModeEntry>& entries() { return editionTable().modes; }

const ModeEntry* byKey(const QString& key)
{
    // A mode that writes no key is never found by it.
    if (key.isEmpty()) return nullptr;
    for (const auto& m : entries())
        if (m.key == key) return &m;
    return nullptr;
}

const ModeEntry* byButton(const QString& buttonName)
{
    for (const auto& m : entries())
        if (m.button == buttonName) return &m;
    return nullptr;
}
}
