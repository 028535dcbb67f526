// The access code's key derivation is PBKDF2 with HMAC-SHA-256: stored lines made by any
// standard implementation open with the right code, and only with it.
#include "common/rules/access_code.h"

#include <QtTest>

class AccessCodeTest : public QObject {
    Q_OBJECT
private slots:
    void knownKeys_data();
    void knownKeys();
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
    QTest::newRow("umlauts, the program's iterations") << QStringLiteral("Grüße 42") << QByteArray("0011223344556677") << 20000
                                                       << QByteArray("60ce42a3dcf419865a881b07971ced7f65a4cda8baf800e8592a859bec66548d");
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
    // A new line for the same code opens with it too (a fresh salt each time).
    const QString fresh = AccessCode::hashLine(code);
    QVERIFY(fresh != AccessCode::hashLine(code));
    QVERIFY(AccessCode::matches(fresh, code));
}

QTEST_MAIN(AccessCodeTest)
#include "test_access_code.moc"
