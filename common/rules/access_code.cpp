/*
 * Turns an access code into a storable line and checks typed text against such a line. hashLine
 * writes the marker, iteration count, salt and derived key, separated by dollar signs; matches
 * splits them again and repeats the derivation with the line's own count and salt. Both go through
 * derive, which holds a busy notice open while it runs.
 */
#include "common/rules/access_code.h"

#include "common/rules/busy_notice.h"
#include "common/rules/pbkdf2_sha256.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {
const QString kMarker = QStringLiteral("PBKDF2-SHA256$");

// Costs a noticeable moment by design (a third of a second here, more on a school PC): the
// person sees the wait cursor meanwhile.
QByteArray derive(const QString& code, const QByteArray& salt, int iterations, const QString& busyText)
{
    BusyScope busy(busyText);
    return pbkdf2Sha256(code.toUtf8(), salt, iterations);
}
}

namespace AccessCode {
QString builtInDefault() { return QStringLiteral(MORLA_DEFAULT_ACCESS_CODE); }

QString hashLine(const QString& code)
{
    QByteArray salt(16, '\0');
    // A fresh salt makes two lines for the same code differ.
    for (auto& b : salt) b = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return kMarker + QString::number(kIterations) + u'$' + QString::fromLatin1(salt.toHex()) + u'$' +
           QString::fromLatin1(derive(code, salt, kIterations, QStringLiteral("Der neue Geheimcode wird gespeichert …")).toHex());
}

bool isHashLine(const QString& stored) { return stored.startsWith(kMarker); }

bool matches(const QString& stored, const QString& typed)
{
    // An empty stored line opens for nothing, not even for empty typed text.
    if (!isHashLine(stored)) return !stored.isEmpty() && stored == typed;
    const QStringList parts = stored.mid(kMarker.size()).split(u'$');
    if (parts.size() != 3) return false;
    bool ok = false;
    const int iterations = parts[0].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations) return false;
    const QByteArray salt = QByteArray::fromHex(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[2].toLatin1());
    if (expected.isEmpty()) return false;
    // Remember the last answer: the check runs on every hand-over and label click.
    static QString lastStored, lastTyped;
    static bool lastResult = false;
    // Both remembered texts start empty, but an empty stored line has already returned above, so
    // the first check to get here derives.
    if (stored == lastStored && typed == lastTyped) return lastResult;
    lastStored = stored;
    lastTyped = typed;
    lastResult = derive(typed, salt, iterations, QStringLiteral("Der Geheimcode wird geprüft …")) == expected;
    return lastResult;
}
}
