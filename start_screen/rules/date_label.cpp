/*
 * Chooses what the date label shows: a holiday countdown, a birthday countdown or a request for
 * the league line. hover() makes the choice from the typed names and today's date, using a
 * Birthday that its caller passes in. loadBirthday() obtains such an entry from the first line of
 * a file in the working folder, or from the built-in sample when the read yields nothing.
 */
#include "start_screen/rules/date_label.h"

#include "common/rules/paths.h"
#include "common/rules/plain_file.h"
#include "common/rules/settings_file.h"
#include "start_screen/rules/holiday_countdown.h"

#include <QRegularExpression>
#include <QStringList>

namespace DateLabel {
Birthday sampleBirthday()
{
    return {QStringLiteral("Huppadora"), QStringLiteral("Quendler"), QStringLiteral("Huppa"), QStringLiteral("14.5.")};
}

Birthday parseBirthday(const QString& line)
{
    // Missing fields become empty and fields after the fourth are ignored. A comma inside a name
    // would therefore shift the rest.
    QStringList items = line.split(u',');
    for (QString& item : items) item = item.trimmed();
    while (items.size() < 4) items.append(QString());
    return {items[0], items[1], items[2], items[3]};
}

Birthday loadBirthday()
{
    const std::optional<QByteArray> bytes = PlainFile::read(Paths::workingFile(kBirthdayFile), 4096);
    // Only a failed read leads to the sample. An empty file gives an entry with four empty fields,
    // which hover() cannot match, since an empty first name is handled before.
    if (!bytes) return sampleBirthday();
    const qsizetype end = bytes->indexOf('\n');
    QByteArray line = end < 0 ? *bytes : bytes->left(end);
    while (line.endsWith('\r')) line.chop(1);
    return parseBirthday(SettingsFile::decodeFileText(line));
}

std::optional<qint64> birthdayDaysLeft(const Birthday& birthday, const QDate& today)
{
    // A date with a year is tried first and counts to that one day, so the result turns negative
    // once it has passed.
    if (const auto date = HolidayCountdown::parseDate(birthday.date))
        return HolidayCountdown::daysUntil(today, *date);
    static const QRegularExpression yearly(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.?\\s*$"));
    const QRegularExpressionMatch m = yearly.match(birthday.date);
    if (!m.hasMatch()) return std::nullopt;
    const int day = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    if (!QDate::isValid(2000, month, day)) return std::nullopt;  // 2000 is a leap year: 29.2. passes
    // The next occurrence from today on; 29 February waits for the next leap year.
    for (int year = today.year();; ++year) {
        // On 1 March 2024 the date "29.2." is invalid in 2025 to 2027, so the loop stops at 29
        // February 2028 and gives 1460 days.
        const QDate next(year, month, day);
        if (next.isValid() && next >= today) return HolidayCountdown::daysUntil(today, next);
    }
}

QString birthdayLine(qint64 days, const QString& nickname)
{
    return HolidayCountdown::countdownLine(days, QStringLiteral(" Tage bis zum Geburtstag von ") + nickname +
                                                     QStringLiteral("!!"));
}

Hover hover(const QString& firstName, const QString& familyName, const QString& feriendatum, const QDate& today,
            const Birthday& birthday)
{
    if (firstName.isEmpty()) {
        const auto days = HolidayCountdown::daysLeft(feriendatum, today);
        if (!days) return {};
        return {Hover::Kind::Line, HolidayCountdown::countdownLine(*days, HolidayCountdown::kHolidayEnding)};
    }
    if (firstName == birthday.firstName && familyName == birthday.familyName) {
        const auto days = birthdayDaysLeft(birthday, today);
        // Nothing is shown on the birthday itself (0 days), after a dated birthday has passed, or
        // for an unreadable date.
        if (!days || *days <= 0) return {};
        return {Hover::Kind::Line, birthdayLine(*days, birthday.nickname)};
    }
    return {Hover::Kind::League, {}};
}
}
