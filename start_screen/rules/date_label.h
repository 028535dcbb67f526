#pragma once
// What the date label of the start screen tells when the mouse moves over it: the days to the
// holidays when no first name is typed, the days to the configured child's birthday for that
// child, and otherwise the league line of the typed player.
#include <QDate>
#include <QString>
#include <optional>

namespace DateLabel {
// The birthday entry belongs to the school: "Geburtstag.txt" in the working folder holds one line
// "first name,family name,nickname,date" (date day.month.year, or day.month. for every year), in
// Windows-1252 or in UTF-8 after a byte-order mark.
// Without the file the program uses a fictional sample.
struct Birthday {
    QString firstName;
    QString familyName;
    QString nickname;
    QString date;
};
inline const QString kBirthdayFile = QStringLiteral("Geburtstag.txt");
Birthday sampleBirthday();
Birthday loadBirthday();
Birthday parseBirthday(const QString& line);

// Days to the birthday, positive when it lies ahead; a yearly date counts to its next
// occurrence from today on (0 on the day itself). Nothing for a date that cannot be read.
std::optional<qint64> birthdayDaysLeft(const Birthday& birthday, const QDate& today);
QString birthdayLine(qint64 days, const QString& nickname);

struct Hover {
    enum class Kind { Nothing, Line, League };
    Kind kind = Kind::Nothing;
    QString line;  // for Kind::Line
};
// Kind::League asks the screen for the league count and its threshold line.
Hover hover(const QString& firstName, const QString& familyName, const QString& feriendatum, const QDate& today,
            const Birthday& birthday);
}
