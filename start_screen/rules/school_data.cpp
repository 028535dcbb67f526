/*
 * Supplies the texts a school can set itself, read from small files in the working folder, with
 * built-in values where a file gives none. credits and contact both go through readLines, which
 * tells a file that cannot be read (nullopt) from one that is merely empty. The files are read
 * again on each call, as nothing is kept between calls. informationText reads no file and puts the
 * Contact it is given into the finished text.
 */
#include "start_screen/rules/school_data.h"

#include "common/rules/edition.h"
#include "common/rules/paths.h"
#include "common/rules/plain_file.h"
#include "common/rules/settings_file.h"

#include <QStringList>
#include <optional>

namespace {
// The lines of a small Windows-1252 (or UTF-8 after a byte-order mark) text file; nothing when it cannot be read.
std::optional<QStringList> readLines(const QString& name)
{
    const std::optional<QByteArray> bytes = PlainFile::read(Paths::workingFile(name), 64 * 1024);  // school data is small
    if (!bytes) return std::nullopt;
    QStringList lines = SettingsFile::decodeFileText(*bytes).split(u'\n');
    // Splitting at the line feed leaves the carriage return of a Windows line ending, which would
    // otherwise stay in the text. A line break at the end of the file yields one more, empty line.
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}
}

namespace SchoolData {
Credits sampleCredits()
{
    // Fictional persons: a school replaces them with its own credits.txt.
    static const char* const samples[kCreditCount][2] = {
        {"Dem Kollegium der Beispielschule", ""},
        {"Anna Muster", "Anna Muster hatte die Idee zu diesem Spiel und hat jede neue Fassung als Erste ausprobiert."},
        {"Bernd Beispiel", "Bernd Beispiel hat die Rechenaufgaben geprüft und viele Verbesserungen vorgeschlagen."},
        {"Clara Fiktiv", "Clara Fiktiv hat die lustigen Töne aufgenommen."},
        {"Daniel Probe", "Daniel Probe hat die Bilder gemalt."},
        {"Eva Exempel", "Eva Exempel hat die Kommentare und Erklärungen geschrieben."},
        {"Felix Vorlage", "Felix Vorlage hat das Spiel im Netzwerk der Schule eingerichtet."},
        {"Greta Platzhalter", "Greta Platzhalter hat mit ihrer Klasse die grüne Liste getestet."},
        {"den Testpiloten der 3a", ""},
        {"den Testpiloten der 4b", ""},
        {"Hans Erfunden", "Hans Erfunden hat unzählige Fehler gefunden, bevor sie jemand bemerkt hat."},
        {"Ida Ausgedacht", "Ida Ausgedacht hat die Ligen und das Plus erfunden."},
        {"und allen Kindern, die fleißig mitgerechnet haben!", ""}};
    Credits c;
    // If kCreditCount grows without new sample rows, the added pointers are null and give empty
    // texts.
    for (int i = 0; i < kCreditCount; ++i)
        c[i] = {QString::fromUtf8(samples[i][0]), QString::fromUtf8(samples[i][1])};
    return c;
}

Credits credits()
{
    // Only a file that cannot be read brings the samples. An empty file counts as read and gives
    // thirteen blank labels.
    const auto lines = readLines(edition().information.creditsFile);
    if (!lines) return sampleCredits();
    Credits c;
    // Stops at whichever ends first: a 14th line is ignored, and a file of 5 lines leaves the
    // other labels blank instead of mixing in samples.
    for (int i = 0; i < kCreditCount && i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        // Only the first tab divides the line, so further tabs stay inside the acknowledgement.
        // Without a tab indexOf gives -1 and the whole line is the caption.
        const int tab = line.indexOf(u'\t');
        c[i].caption = (tab < 0 ? line : line.left(tab)).trimmed();
        c[i].acknowledgement = tab < 0 ? QString() : line.mid(tab + 1).trimmed();
    }
    return c;
}

Contact contact()
{
    Contact c{edition().information.contactAddress, edition().information.makerName};
    // Each field is replaced on its own: a blank first line with a name in the second changes only
    // the maker.
    if (const auto lines = readLines(QString::fromLatin1(kContactFile))) {
        if (lines->size() > 0 && !lines->at(0).trimmed().isEmpty()) c.address = lines->at(0).trimmed();
        if (lines->size() > 1 && !lines->at(1).trimmed().isEmpty()) c.maker = lines->at(1).trimmed();
    }
    return c;
}

QString informationText(const Contact& contact)
{
    const InformationBox& box = edition().information;
    // The blank travels with the note, so without a note there is still just one space between the
    // sentences.
    const QString note = box.note.isEmpty() ? QString() : box.note + u' ';
    // Maker and month are joined with nothing between them, so a separator has to be part of
    // box.month.
    return QStringLiteral("Viel Spaß beim Rechnen mit Morla99! ") + note +
           QStringLiteral("Dieses Spiel kann auch in einem Netzwerk gespielt "
                          "werden, dabei werden alle Daten in dieselbe Datenbank eingetragen. Wenn du weitere "
                          "Informationen brauchst, oder Anregungen und Verbesserungsvorschläge hast, schicke am "
                          "besten eine E-mail an ") +
           contact.address + QString(9, u' ') + contact.maker + box.month;
}
}
