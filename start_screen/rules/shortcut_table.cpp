/*
 * Turns the school's shortcut file into an ordered list of rows. load fetches the bytes, parse
 * goes through the lines, parseLine fills one Row and hands its class field to parseClass. A
 * malformed line does not stop the parse: it is reported and left out. Rows are gathered per group
 * and joined at the end, which fixes the order in which they are to be tested. The class of a
 * dated row is not settled here but when classOn is asked for a day.
 */
#include "start_screen/rules/shortcut_table.h"

#include "common/rules/edition.h"
#include "common/rules/paths.h"
#include "common/rules/plain_file.h"
#include "common/rules/settings_file.h"

#include <algorithm>

namespace Shortcuts {
QString fileName() { return edition().shortcutFile; }

// Looks from the latest step back and takes the first one dated before today, which relies on the
// ascending order parseClass leaves. With "1a|01.07.2000=2a|01.07.2001=3a", 1 July 2001 still
// gives 2a and 2 July 2001 gives 3a.
QString ClassRule::classOn(const QDate& today) const
{
    if (kind != Kind::Dated) return base;
    for (auto it = steps.crbegin(); it != steps.crend(); ++it)
        if (it->cutOver < today) return it->klasse;
    return base;
}

namespace {
// "" none, "Lehrer" fixed, "1a|01.07.2000=2a|..." dated. False with a reason when malformed.
bool parseClass(const QString& text, ClassRule& rule, QString& why)
{
    if (text.isEmpty()) return true;
    const QStringList parts = text.split(u'|');
    rule.base = parts[0];
    if (parts.size() == 1) {
        rule.kind = ClassRule::Kind::Fixed;
        return true;
    }
    rule.kind = ClassRule::Kind::Dated;
    for (int i = 1; i < parts.size(); ++i) {
        // Without "=" the date stays invalid, so one test refuses both a missing and a wrong date.
        // Blanks around the date are dropped, but the class after "=" is kept as typed.
        const int eq = parts[i].indexOf(u'=');
        const QDate date = eq < 0 ? QDate() : QDate::fromString(parts[i].left(eq).trimmed(), QStringLiteral("dd.MM.yyyy"));
        if (!date.isValid()) {
            why = QStringLiteral("Klassenwechsel \"%1\" ist nicht TT.MM.JJJJ=Klasse").arg(parts[i]);
            return false;
        }
        rule.steps.append({date, parts[i].mid(eq + 1)});
    }
    // The file may list the steps in any order. The stable sort keeps steps of the same date in
    // file order, so the later one wins in classOn.
    std::stable_sort(rule.steps.begin(), rule.steps.end(),
                     [](const ClassRule::Step& a, const ClassRule::Step& b) { return a.cutOver < b.cutOver; });
    return true;
}

Row builtIn(Row::Kind kind, int group)
{
    Row row;
    row.kind = kind;
    row.group = group;
    return row;
}

bool parseLine(const QString& line, Row& row, QString& why)
{
    // The split keeps empty fields, so positions hold: "1;ab;;Anna;Muster;" has six fields, the
    // last being an empty class.
    const QStringList f = line.split(u';');
    const QString group = f[0].trimmed();
    if (group != u"1" && group != u"2") {
        why = QStringLiteral("die Gruppe muss 1 oder 2 sein");
        return false;
    }
    row.group = group.toInt();
    // Has to come before the field count, which would refuse these two-field lines.
    if (f.size() == 2 && (f[1] == u"wer" || f[1] == u"ich")) {
        row.kind = f[1] == u"wer" ? Row::Kind::Wer : Row::Kind::Ich;
        return true;
    }
    if (f.size() < 6 || f.size() > 7) {
        why = QStringLiteral("6 oder 7 Felder erwartet, %1 gefunden").arg(f.size());
        return false;
    }
    row.firstCode = f[1];
    row.familyCode = f[2];
    row.firstName = f[3];
    row.familyName = f[4];
    if (row.firstCode.isEmpty()) {
        why = QStringLiteral("das Vornamen-Kürzel fehlt");
        return false;
    }
    if (row.familyName.isEmpty()) {
        why = QStringLiteral("der Familienname fehlt");
        return false;
    }
    if (!parseClass(f[5], row.classRule, why)) return false;
    // A missing and an empty last field both mean no personal button. "+" shows it with its own
    // caption, any other text both shows it and renames it.
    const QString button = f.size() == 7 ? f[6] : QString();
    row.personalButton = !button.isEmpty();
    if (button != u"+") row.buttonCaption = button;
    return true;
}
}

Table parse(const QByteArray& bytes)
{
    Table table;
    QList<Row> groups[2];
    bool hasWer = false, hasIch = false;
    const QStringList lines = SettingsFile::decodeFileText(bytes).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r')) line.chop(1);
        // Skipped lines still count in i, so the line number in a problem text matches the file.
        if (line.trimmed().isEmpty() || line.startsWith(QStringLiteral("//"))) continue;
        Row row;
        QString why;
        if (!parseLine(line, row, why)) {
            table.problems.append(QStringLiteral("%1, Zeile %2: %3").arg(fileName()).arg(i + 1).arg(why));
            continue;
        }
        hasWer |= row.kind == Row::Kind::Wer;
        hasIch |= row.kind == Row::Kind::Ich;
        groups[row.group - 1].append(row);
    }
    // Added only when no accepted line placed the test, whichever group it named. An empty file
    // therefore gives two rows, "wer" and then "ich".
    if (!hasWer) groups[0].append(builtIn(Row::Kind::Wer, 1));
    if (!hasIch) groups[1].append(builtIn(Row::Kind::Ich, 2));
    table.rows = groups[0] + groups[1];
    return table;
}

Table load()
{
    // An edition without a file takes the same path as empty input: the two built-in rows and no
    // problems.
    if (fileName().isEmpty()) return parse({});
    // A table of a few hundred rows; never read a huge file whole.
    return parse(PlainFile::read(Paths::workingFile(fileName()), 4 * 1024 * 1024).value_or(QByteArray()));
}
}
