#pragma once
// The answer of every result-database call: success, or a German message with the reason that
// the screen shows. A failed call has always changed nothing that it reports.
#include <QString>
#include <utility>

struct DbStatus {
    QString message;  // empty exactly when the call succeeded

    bool ok() const { return message.isEmpty(); }
    explicit operator bool() const { return ok(); }

    static DbStatus success() { return {}; }
    static DbStatus failure(QString why) { return {why.isEmpty() ? QStringLiteral("Unbekannter Datenbankfehler.") : std::move(why)}; }
};

// A status with a value (a count, a list); the value is meaningful only when ok().
template <typename T>
struct DbResult : DbStatus {
    T value{};

    DbResult() = default;
    DbResult(DbStatus status) : DbStatus(std::move(status)) {}
    DbResult(T v) : value(std::move(v)) {}
};
