// The access code's key derivation is PBKDF2 with HMAC-SHA-256: stored lines made by any
// standard implementation open with the right code, and only with it.
#include "common/rules/access_code.h"
#include "common/rules/busy_notice.h"

#include <QtTest>

namespace {
// Records the work the program tells it is waiting for.
class RecordedWaits : public BusyNotice {
public:
    RecordedWaits() { setBusyNotice(this); }
    ~RecordedWaits() override { setBusyNotice(nullptr); }
    void begin(const QString& text) override { log << QStringLiteral("begin ") + text; }
    void progress(qint64, qint64) override {}
    void end() override { log << QStringLiteral("end"); }
    QStringList log;
};
}

class AccessCodeTest : public QObject {
    Q_OBJECT
private slots:
    void knownKeys_data();
    void knownKeys();
    void newLinesFollowCurrentGuidance();
    void absurdCountsAreRefusedUnchecked_data();
    void absurdCountsAreRefusedUnchecked();
    void theCheckShowsThatThePersonWaits();
};

void AccessCodeTest::knownKeys_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("key");
    // The first two are the published test vectors for PBKDF2-HMAC-SHA-256.
    QTest::newRow("1 iteration") << QStringLiteral("password") << QByteArray("salt") << 1
                                 << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    QTest::newRow("4096 iterations") << QStringLiteral("password") << QByteArray("salt") << 4096
                                     << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    QTest::newRow("umlauts, an older line's 20000 iterations")
        << QStringLiteral("Grüße 42") << QByteArray("0011223344556677") << 20000
        << QByteArray("60ce42a3dcf419865a881b07971ced7f65a4cda8baf800e8592a859bec66548d");
    QTest::newRow("a code longer than a hash block") << QStringLiteral("Kugelbahn").repeated(12) << QByteArray("Salz") << 1000
                                                     << QByteArray("a66d47deb8a7c758cf8854e82a65f79b57bead52d1bf937295b43a70574e813b");
    QTest::newRow("the program's iterations") << QStringLiteral("Kugelbahn") << QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10")
                                              << AccessCode::kIterations
                                              << QByteArray("5baa29110d2220db4c17261bf3dd29d6fbf8cc83c5083a394d2b3bc6b840acc9");
}

void AccessCodeTest::knownKeys()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, key);
    const QString line = QStringLiteral("PBKDF2-SHA256$%1$%2$%3")
                             .arg(iterations)
                             .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(key));
    QVERIFY(AccessCode::isHashLine(line));
    QVERIFY(AccessCode::matches(line, code));
    QVERIFY(!AccessCode::matches(line, code + u' '));
    QVERIFY(!AccessCode::matches(line, code.toUpper()));
}

// Several hundred thousand iterations, as current guidance for PBKDF2-HMAC-SHA-256 says.
void AccessCodeTest::newLinesFollowCurrentGuidance()
{
    const QString code = QStringLiteral("Grüße 42");
    const QString fresh = AccessCode::hashLine(code);
    QVERIFY(AccessCode::matches(fresh, code));
    QVERIFY(fresh != AccessCode::hashLine(code));  // a fresh salt each time
    const QStringList parts = fresh.split(u'$');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[1].toInt(), AccessCode::kIterations);
    QVERIFY(AccessCode::kIterations >= 600'000);
    QVERIFY(AccessCode::kMaxIterations >= AccessCode::kIterations);
}

// Counts above the bound are refused before any work, even with the right key: a line with a
// count of a million and one opens with "Grüße 42" by the standard derivation.
void AccessCodeTest::absurdCountsAreRefusedUnchecked_data()
{
    QTest::addColumn<QString>("count");
    QTest::newRow("just above the bound") << QString::number(AccessCode::kMaxIterations + 1);
    QTest::newRow("the largest int") << QStringLiteral("2147483647");
    QTest::newRow("beyond int") << QStringLiteral("99999999999999999999");
    QTest::newRow("negative") << QStringLiteral("-1000001");
    QTest::newRow("zero") << QStringLiteral("0");
}

void AccessCodeTest::absurdCountsAreRefusedUnchecked()
{
    QFETCH(QString, count);
    const QString line = QStringLiteral("PBKDF2-SHA256$%1$%2$8654f15614afa38c06c35327598b4821fb0d47209a60ea05fdf187db57f60ef0")
                             .arg(count, QString::fromLatin1(QByteArray("0011223344556677").toHex()));
    QVERIFY(!AccessCode::matches(line, QStringLiteral("Grüße 42")));
}

void AccessCodeTest::theCheckShowsThatThePersonWaits()
{
    const QString line = AccessCode::hashLine(QStringLiteral("Geheim 42"));
    RecordedWaits waits;
    QVERIFY(!AccessCode::matches(line, QStringLiteral("Geheim 43")));
    QVERIFY(AccessCode::matches(line, QStringLiteral("Geheim 42")));
    QVERIFY(AccessCode::matches(line, QStringLiteral("Geheim 42")));  // the same check again is remembered: no wait
    QVERIFY(AccessCode::matches(QStringLiteral("Kugelbahn"), QStringLiteral("Kugelbahn")));  // an older plain line: no wait
    AccessCode::hashLine(QStringLiteral("Neu"));
    const QString checking = QStringLiteral("begin Der Geheimcode wird geprüft …");
    QCOMPARE(waits.log, QStringList({checking, QStringLiteral("end"), checking, QStringLiteral("end"),
                                     QStringLiteral("begin Der neue Geheimcode wird gespeichert …"), QStringLiteral("end")}));
}

QTEST_MAIN(AccessCodeTest)
#include "test_access_code.moc"
