/*
 * Keeps players in slots of three files and treats a slot as one unit when writing. The function
 * files builds the paths, read and write walk them in the same order, and recall and save build on
 * those two. GameState is shared between the operations: recall fills its names, a refused save
 * parks the typed names there, and a later restoreOrClear hands them back. The menu operations
 * return box texts for the caller to show.
 */
#include "start_screen/rules/name_slots.h"

#include "common/rules/edition.h"
#include "common/rules/paths.h"
#include "common/rules/plain_file.h"
#include "common/rules/settings_file.h"
#include "start_screen/rules/teacher_login.h"

#include <QFile>
#include <QSaveFile>

namespace NameSlots {
namespace {
bool isAsciiLower(QChar c) { return c >= u'a' && c <= u'z'; }

// What a file held before a save, to put it back when a later file fails.
struct Previous {
    bool existed = false;
    QByteArray bytes;
};

// A slot file is a line or three; one larger than this is not put back cut short but left alone.
constexpr qint64 kSlotFileLimit = 1024 * 1024;

// Nothing when the file cannot be kept to put back (and so is not to be written either).
std::optional<Previous> remember(const QString& path)
{
    switch (PlainFile::kind(path)) {
    case PlainFile::Kind::Missing:
        return Previous{};
    case PlainFile::Kind::Other:
        return std::nullopt;
    case PlainFile::Kind::Plain:
        break;
    }
    const std::optional<QByteArray> bytes = PlainFile::read(path, kSlotFileLimit);
    // A read that reaches the limit may have been cut off there, so 1048576 bytes already count as
    // too large, while 1048575 can still be put back.
    if (!bytes || bytes->size() >= kSlotFileLimit) return std::nullopt;
    return Previous{true, *bytes};
}

void putBack(const QString& path, const Previous& previous)
{
    if (!previous.existed) {
        QFile::remove(path);
        return;
    }
    if (!PlainFile::mayReplace(path)) return;
    QSaveFile file(path);
    // The commit needs a full write. Otherwise QSaveFile discards its temporary file and the file
    // on disk stays as it is.
    if (file.open(QIODevice::WriteOnly) && file.write(previous.bytes) == previous.bytes.size()) file.commit();
}
}

bool isKey(const QString& key)
{
    return key.size() == 1 && ((key[0] >= u'1' && key[0] <= u'9') || isAsciiLower(key[0]));
}

std::optional<QString> letterKey(const QString& text)
{
    if (text.size() == 1 && isAsciiLower(text[0])) return text;
    return std::nullopt;
}

QStringList fileNames(const NameSlotPrefixes& prefixes, const QString& key)
{
    const QString suffix = key + QStringLiteral(".txt");
    return {prefixes.firstName + suffix, prefixes.familyName + suffix, prefixes.klasse + suffix};
}

QStringList files(const QString& key)
{
    QStringList paths = fileNames(edition().nameSlots, key);
    for (QString& p : paths) p = Paths::workingFile(p);
    return paths;
}

bool read(const QString& key, GameState& st)
{
    if (!isKey(key)) return false;
    const QStringList paths = files(key);
    // This order must match fileNames: first name, family name, class.
    QString* targets[] = {&st.Vorname, &st.Familienname, &st.Klasse};
    for (int i = 0; i < 3; ++i)
        if (SettingsFile::failed(SettingsFile::read(paths[i], *targets[i]))) return false;
    return true;
}

bool write(const QString& key, const NameBoxes& boxes, const QString& geheimcode)
{
    if (!isKey(key)) return false;
    const NameBoxes values = TeacherLogin::storable(boxes, geheimcode);
    const QString texts[] = {values.vorname, values.familienname, values.klasse};
    const QStringList paths = files(key);
    std::vector<Previous> written;
    for (int i = 0; i < 3; ++i) {
        const std::optional<Previous> previous = remember(paths[i]);
        if (!previous || !SettingsFile::write(paths[i], texts[i])) {
            // Undoes files 0 to i - 1. If the class file fails (i = 2), both name files get their
            // old bytes back, or are removed if they did not exist before.
            for (int j = 0; j < i; ++j) putBack(paths[j], written[j]);
            return false;
        }
        written.push_back(*previous);
    }
    return true;
}

Recall recall(const QString& key, GameState& st)
{
    Recall out;
    out.clearMasks = true;
    if (read(key, st)) out.boxes = NameBoxes{st.Vorname, st.Familienname, st.Klasse};
    return out;
}

Recall recallLast(GameState& st)
{
    // One non-empty name is enough to use the state and leave the files unread.
    if (st.Vorname.isEmpty() && st.Familienname.isEmpty() && st.Klasse.isEmpty()) return recall(QStringLiteral("1"), st);
    return Recall{false, NameBoxes{st.Vorname, st.Familienname, st.Klasse}};
}

Save save(const QString& key, const NameBoxes& boxes, GameState& st)
{
    if (!isKey(key)) return {};
    // Tested before the slot is probed, so a teacher login empties a taken slot instead of being
    // refused.
    if (TeacherLogin::recognised(boxes, st.Geheimcode)) {
        // The teacher empties the slot: three empty lines, a free slot.
        st.Vorname.clear();
        st.Familienname.clear();
        st.Klasse.clear();
        const bool ok = write(key, NameBoxes{}, st.Geheimcode);
        return Save{ok ? Save::Kind::Emptied : Save::Kind::Failed, NameBoxes{}};
    }
    // Vorname is the probe for a taken slot. An empty file leaves its target unchanged, so without
    // this clearing a name from earlier would make a free slot look taken.
    st.Vorname.clear();
    read(key, st);  // a failure only ends the reading: a missing first name means free
    if (!st.Vorname.isEmpty()) {
        // The class is not parked, because the refusal leaves it in its box.
        st.gemerkterVorname = boxes.vorname;
        st.gemerkterFamilienname = boxes.familienname;
        return Save{Save::Kind::Refused, NameBoxes{kTakenFirst, kTakenFamily, boxes.klasse}};
    }
    return Save{write(key, boxes, st.Geheimcode) ? Save::Kind::Saved : Save::Kind::Failed, std::nullopt};
}

Clear restoreOrClear(const NameBoxes& boxes, GameState& st)
{
    // Parked names are given back once: they are cleared after the copy, so the next call empties
    // the boxes.
    if (!st.gemerkterVorname.isEmpty() || !st.gemerkterFamilienname.isEmpty()) {
        Clear out{NameBoxes{st.gemerkterVorname, st.gemerkterFamilienname, boxes.klasse}, false};
        st.gemerkterVorname.clear();
        st.gemerkterFamilienname.clear();
        return out;
    }
    return Clear{NameBoxes{}, true};
}
}
