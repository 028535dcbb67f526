/*
 * Supplies presets for the name boxes from a fixed label table and from a text file that is read
 * anew on each load. Parsing goes line by line: a malformed line is left out with a message and
 * the following ones are still read.
 */
#include "primary_edition/rules/primary_quick_fill.h"

#include "common/rules/paths.h"
#include "common/rules/plain_file.h"
#include "common/rules/settings_file.h"


namespace PrimaryQuickFill {
const QList<LabelFill>& labelFills()
{
    static const QList<LabelFill> table = {
        {QStringLiteral("LblFortgeschrittene"), false, {QStringLiteral("chef"), {}, {}}},
        {QStringLiteral("lblÜbungen"), false, {QStringLiteral("e"), {}, {}}},
        {QStringLiteral("LblMorla"), false, {QStringLiteral("Tiboboy"), {}, {}}},
        {QStringLiteral("lblVorname"), true, {QStringLiteral("Virud"), QStringLiteral("Testschüler"), QStringLiteral("Test")}},
    };
    return table;
}

TestPilots parseTestPilots(const QByteArray& bytes)
{
    const QString text = SettingsFile::decodeFileText(bytes);
    TestPilots out;
    const QStringList lines = text.split(u'\n');
    // Counts blank and comment lines too, so the number in a message is the line's place in the
    // file.
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Splitting at the line feed leaves the carriage return of Windows files, which would
        // otherwise end up in the class.
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QStringLiteral("//"))) continue;
        const auto problem = [&](const QString& why) {
            out.problems.append(QStringLiteral("%1, Zeile %2: %3").arg(kTestPilotsFile).arg(i + 1).arg(why));
        };
        // Tested before the line is examined: with 40 entries stored, the next line with content
        // gives one message and ends the reading.
        if (out.entries.size() == kMaxTestPilots) {
            problem(QStringLiteral("mehr als %1 Testpiloten").arg(kMaxTestPilots));
            break;
        }
        const QStringList f = line.split(u';');
        if (f[0].trimmed().isEmpty()) {
            problem(QStringLiteral("die Beschriftung fehlt"));
            continue;
        }
        if (f.size() != 1 && f.size() != 4) {
            problem(QStringLiteral("1 oder 4 Felder erwartet, %1 gefunden").arg(f.size()));
            continue;
        }
        TestPilot pilot{f[0].trimmed(), std::nullopt};
        // The three box texts are taken with their blanks; only the caption is trimmed.
        if (f.size() == 4) pilot.boxes = NameBoxes{f[1], f[2], f[3]};
        out.entries.append(pilot);
    }
    return out;
}

TestPilots loadTestPilots()
{
    const std::optional<QByteArray> bytes = PlainFile::read(Paths::workingFile(kTestPilotsFile), 64 * 1024);  // a short list
    if (!bytes) return {};
    return parseTestPilots(*bytes);
}
}
