/*
 * Reads the typed holiday date, counts the days to it and builds the countdown text. daysLeft()
 * ties these together and falls back to a fixed date when the typed one is unreadable or not
 * ahead.
 */
#include "start_screen/rules/holiday_countdown.h"

#include <QRegularExpression>

namespace HolidayCountdown {
QDate fallbackDate() { return QDate(2001, 6, 29); }

std::optional<QDate> parseDate(const QString& text)
{
    // The anchors rule out three-digit years and trailing text.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4}|\\d{2})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return std::nullopt;
    int year = m.captured(3).toInt();
    // 89 becomes 2089, while 90 becomes 1990.
    if (m.captured(3).size() == 2) year += year >= 90 ? 1900 : 2000;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    // The pattern lets impossible days such as 31.2. through; they are rejected here.
    if (!date.isValid()) return std::nullopt;
    return date;
}

qint64 daysUntil(const QDate& today, const QDate& date) { return today.daysTo(date); }

std::optional<qint64> daysLeft(const QString& feriendatum, const QDate& today)
{
    if (const auto holidays = parseDate(feriendatum)) {
        const qint64 days = daysUntil(today, *holidays);
        // A holiday starting today gives 0, which is not ahead, so the fallback is tried.
        if (days > 0) return days;
    }
    const qint64 fallback = daysUntil(today, fallbackDate());
    // From 29 June 2001 on the fallback is not ahead either, and the result is empty.
    if (fallback > 0) return fallback;
    return std::nullopt;
}

QString countdownLine(qint64 days, const QString& ending)
{
    return QString(20, u' ') + QStringLiteral("Noch ") + QString::number(days) + ending;
}

QString helpText()
{
    return QStringLiteral("Gib den Termin der nächsten Ferien ins Vornamen-Textfeld ein, z.B. 1.7.2001 dann gehe im "
                          "Menü auf 'Ferientermin übernehmen'.");
}
}
