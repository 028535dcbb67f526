#pragma once
// The holiday countdown of the start screen: days from today to the holiday date the teacher
// typed (day.month.year), with the old fixed date as a fallback; texts of the menu answer,
// its "no date" answer and the teacher's help.
#include <QDate>
#include <QString>
#include <optional>

namespace HolidayCountdown {
// Line endings: the menu of Morla99 speaks of the summer holidays; the date label and Tibo99
// of the holidays.
inline const QString kSummerEnding = QStringLiteral(" Tage bis zu den Sommerferien!!");
inline const QString kHolidayEnding = QStringLiteral(" Tage bis zu den Ferien!!");

// The date behind the fallback when the holiday date is not ahead.
QDate fallbackDate();

// A text "day.month.year" with points (two- or four-digit year; 90..99 are 19xx, other
// two-digit years 20xx; blanks around it are ignored). Anything else is no date.
std::optional<QDate> parseDate(const QString& text);

// Days from `today` to `date`, positive when it lies ahead. Wide: never overflows.
qint64 daysUntil(const QDate& today, const QDate& date);

// Days left to the holidays: to the holiday date when it lies ahead, else to the fallback
// date when that does; nothing when neither does. A text that is no date counts as not ahead.
std::optional<qint64> daysLeft(const QString& feriendatum, const QDate& today);

// "Noch N ..." with twenty spaces in front.
QString countdownLine(qint64 days, const QString& ending);

// The menu's answer when there is no holiday date ahead: texts for the two name boxes.
inline const QString kNoDateFirstName = QStringLiteral("Es wurde kein");
inline const QString kNoDateFamilyName = QStringLiteral("Ferientermin eingegeben!");

// The teacher's help on setting the holiday date.
QString helpText();
}
