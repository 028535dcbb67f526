// The question bank of the binomial quiz: every row of the bank the build ships keeps the rules
// the quiz relies on (numbering, one right answer among four distinct ones, answers a child can
// type, one way of writing them, and the mathematics), and a bank that is missing, broken, empty
// or without its table is reported, never written, and read among the rows it has.
#include "quiz/rules/question_bank.h"
#include "tests/support/binomial_bank.h"
#include "tests/support/test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <map>
#include <optional>

namespace {
// A polynomial in the letters a..z with whole coefficients: exponents per letter -> coefficient.
using Monomial = std::map<QChar, int>;
using Poly = std::map<Monomial, long long>;

Poly constant(long long c) { return c ? Poly{{Monomial{}, c}} : Poly{}; }
Poly add(Poly p, const Poly& q, int sign = 1)
{
    for (const auto& [m, c] : q)
        if ((p[m] += sign * c) == 0) p.erase(m);
    return p;
}
Poly multiply(const Poly& p, const Poly& q)
{
    Poly r;
    for (const auto& [m1, c1] : p)
        for (const auto& [m2, c2] : q) {
            Monomial m = m1;
            for (const auto& [v, e] : m2) m[v] += e;
            r = add(r, Poly{{m, c1 * c2}});
        }
    return r;
}

// Reads sums, products (side by side or with "·"), brackets, "²" and "³"; blanks are skipped.
class Reader {
public:
    explicit Reader(QString text) : t_(std::move(text).remove(u' ')) {}
    std::optional<Poly> all()
    {
        auto p = sum();
        return p && i_ == t_.size() ? p : std::nullopt;
    }

private:
    QChar peek() const { return i_ < t_.size() ? t_[i_] : QChar(); }
    std::optional<Poly> sum()
    {
        Poly total;
        bool first = true;
        while (true) {
            int sign = 1;
            if (peek() == u'+' || peek() == u'-') sign = t_[i_++] == u'-' ? -1 : 1;
            else if (!first) break;
            auto p = product();
            if (!p) return std::nullopt;
            total = add(total, *p, sign);
            first = false;
        }
        return total;
    }
    std::optional<Poly> product()
    {
        auto p = power();
        if (!p) return std::nullopt;
        while (peek() == QChar(0x00B7) || peek().isDigit() || peek().isLower() || peek() == u'(') {
            if (peek() == QChar(0x00B7)) ++i_;
            auto q = power();
            if (!q) return std::nullopt;
            p = multiply(*p, *q);
        }
        return p;
    }
    std::optional<Poly> power()
    {
        auto p = primary();
        while (p && (peek() == QChar(0x00B2) || peek() == QChar(0x00B3))) {
            const int times = t_[i_++] == QChar(0x00B2) ? 2 : 3;
            Poly base = *p;
            for (int k = 1; k < times; ++k) p = multiply(*p, base);
        }
        return p;
    }
    std::optional<Poly> primary()
    {
        if (peek().isDigit()) {
            long long n = 0;
            while (peek().isDigit()) n = n * 10 + t_[i_++].digitValue();
            return constant(n);
        }
        if (peek().isLower()) return Poly{{Monomial{{t_[i_++], 1}}, 1}};
        if (peek() != u'(') return std::nullopt;
        ++i_;
        auto p = sum();
        if (!p || peek() != u')') return std::nullopt;
        ++i_;
        return p;
    }
    QString t_;
    qsizetype i_ = 0;
};

std::optional<Poly> read(const QString& text) { return Reader(text).all(); }

// The one way of writing a polynomial: terms by falling powers of the first letter, then of the
// next; the number factor first, letters in alphabetical order, no "1" before a letter.
QString written(const Poly& p)
{
    std::vector<std::pair<Monomial, long long>> terms(p.begin(), p.end());
    auto exponents = [](const Monomial& m) {
        std::vector<int> e(26, 0);
        for (const auto& [v, n] : m) e[v.unicode() - u'a'] = n;
        return e;
    };
    std::sort(terms.begin(), terms.end(), [&](const auto& x, const auto& y) { return exponents(x.first) > exponents(y.first); });
    QString out;
    for (const auto& [m, c] : terms) {
        out += c < 0 ? QStringLiteral("-") : out.isEmpty() ? QString() : QStringLiteral("+");
        if (std::llabs(c) != 1 || m.empty()) out += QString::number(std::llabs(c));
        for (const auto& [v, n] : m) out += v + (n == 2 ? QStringLiteral("²") : n == 3 ? QStringLiteral("³") : QString());
    }
    return out.isEmpty() ? QStringLiteral("0") : out;
}

bool isWrittenTheOneWay(const QString& inner)
{
    const auto p = read(inner);
    return p && written(*p) == inner;
}

const QRegularExpression kSquare(QStringLiteral("^\\(([^()]+)\\)²$"));
const QRegularExpression kProduct(QStringLiteral("^\\(([^()]+)\\)\\(([^()]+)\\)$"));

// An answer in the bank's one way of writing: a polynomial, a square of one, or (a+b)(a-b).
bool keepsTheWriting(const QString& answer)
{
    if (!answer.contains(u'(')) return isWrittenTheOneWay(answer);
    if (const auto m = kSquare.match(answer); m.hasMatch()) return isWrittenTheOneWay(m.captured(1));
    const auto m = kProduct.match(answer);
    return m.hasMatch() && isWrittenTheOneWay(m.captured(1)) && isWrittenTheOneWay(m.captured(2)) &&
           m.captured(1).mid(1).contains(u'+') && m.captured(2).mid(1).contains(u'-');
}

// The formula a row practises, from the first part in bracket form: 1 (a+b)², 2 (a-b)², 3 (a+b)(a-b).
int formulaOf(const QStringList& parts)
{
    for (const QString& part : parts) {
        if (kProduct.match(part).hasMatch()) return 3;
        if (const auto m = kSquare.match(part); m.hasMatch()) return m.captured(1).mid(1).contains(u'-') ? 2 : 1;
    }
    return 0;
}

// The parts of a question that hold a value: between the "=", without "?" and the "…" hints.
QStringList valueParts(const QString& frage)
{
    QStringList parts;
    for (QString part : frage.split(u'=')) {
        part = part.trimmed();
        if (!part.isEmpty() && part != u'?' && !part.contains(QChar(0x2026))) parts << part;
    }
    return parts;
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
}

class BinomialBankTest : public QObject {
    Q_OBJECT
private slots:
    void theRulesOfTheWritingHoldForTheirExamples();
    void everyRowOfTheShippedBank();
    void theShippedBankAsTheQuizReadsIt();
    void readingLeavesTheFileAsItWas();
    void unusableBanks_data();
    void unusableBanks();
    void rowsAreReadAsTheyAre();
};

// The checker itself, on answers written well and badly.
void BinomialBankTest::theRulesOfTheWritingHoldForTheirExamples()
{
    for (const char* good : {"x²+6x+9", "9a²-12ab+4b²", "a²-1", "2xy", "441", "(x+5)²", "(3a-b)²", "(4x+3y)(4x-3y)"})
        QVERIFY2(keepsTheWriting(QString::fromUtf8(good)), good);
    for (const char* bad : {"6x+x²+9", "x² + 6x + 9", "9+6x+x²", "1x²+6x+9", "4b²+12ab+9a²", "x²+3x+3x+9",
                            "(5+x)²", "(x-6)(x+6)", "((x+1))²", "x^2+1", "ba"})
        QVERIFY2(!keepsTheWriting(QString::fromUtf8(bad)), bad);
    QCOMPARE(read(QStringLiteral("(20+1)²")), read(QStringLiteral("441")));
    QCOMPARE(read(QStringLiteral("31 · 29")), read(QStringLiteral("899")));
    QCOMPARE(read(QStringLiteral("(2x+3)(2x-3)")), read(QStringLiteral("4x²-9")));
    QCOMPARE(formulaOf({QStringLiteral("21²"), QStringLiteral("(20+1)²")}), 1);
    QCOMPARE(formulaOf({QStringLiteral("(a-b)²")}), 2);
    QCOMPARE(formulaOf({QStringLiteral("x²-36"), QStringLiteral("(x+6)(x-6)")}), 3);
}

void BinomialBankTest::everyRowOfTheShippedBank()
{
    const QString path = shippedBankPath();
    QVERIFY2(QFile::exists(path), qPrintable(path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shipped"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        QSqlRecord columns = db.record(QStringLiteral("binomische"));
        QStringList names;
        for (int i = 0; i < columns.count(); ++i) names << columns.fieldName(i);
        QCOMPARE(names, (QStringList{"Nummer", "Frage", "Antwort1", "Antwort2", "Antwort3", "Antwort4", "Antwort"}));

        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT Nummer, Frage, Antwort1, Antwort2, Antwort3, Antwort4, Antwort "
                                      "FROM binomische ORDER BY Nummer")));
        const QRegularExpression typable(QStringLiteral("^[a-z0-9+\\-()²]+$"));
        int n = 0;
        std::array<int, 4> rightAt{};
        std::map<std::pair<int, bool>, int> kinds;  // (formula, with letters) -> rows
        while (q.next()) {
            ++n;
            const QString where = QStringLiteral("row %1").arg(n);
            QCOMPARE(q.value(0).toInt(), n);  // 1 to n without gaps
            const QString frage = q.value(1).toString();
            QStringList options;
            for (int i = 2; i <= 5; ++i) options << q.value(i).toString();
            QVERIFY2(!q.value(6).isNull(), qPrintable(where));
            const QString antwort = q.value(6).toString();
            QVERIFY2(!frage.trimmed().isEmpty(), qPrintable(where));
            QCOMPARE(options.removeDuplicates(), 0);
            QVERIFY2(options.count(antwort) == 1, qPrintable(where + u' ' + antwort));
            ++rightAt[options.indexOf(antwort)];

            const auto value = read(antwort);
            QVERIFY2(value, qPrintable(where + u' ' + antwort));
            for (const QString& option : options) {
                QVERIFY2(typable.match(option).hasMatch(), qPrintable(where + u' ' + option));
                QVERIFY2(keepsTheWriting(option), qPrintable(where + u' ' + option));
                // A wrong answer never has the right one's value: a child who clicks it is wrong.
                if (option != antwort) QVERIFY2(read(option) != value, qPrintable(where + u' ' + option));
            }
            // Every part of the question has the value of the right answer.
            const QStringList parts = valueParts(frage);
            QVERIFY2(!parts.isEmpty(), qPrintable(where + u' ' + frage));
            for (const QString& part : parts) QVERIFY2(read(part) == value, qPrintable(where + u' ' + part));
            const int formula = formulaOf(parts + QStringList{antwort});
            QVERIFY2(formula > 0, qPrintable(where + u' ' + frage));
            ++kinds[{formula, antwort.contains(QRegularExpression(QStringLiteral("[a-z]")))}];
        }
        QVERIFY2(n >= 40, qPrintable(QString::number(n)));
        // The right answer's place varies: each of the four places is used for an eighth of the rows or more.
        for (int count : rightAt) QVERIFY2(count * 8 >= n, qPrintable(QString::number(count)));
        // The three formulas, each with numbers and with letters.
        for (int formula : {1, 2, 3})
            for (bool letters : {false, true})
                QVERIFY2((kinds[{formula, letters}] >= 3), qPrintable(QStringLiteral("formula %1 %2").arg(formula).arg(letters)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shipped"));
}

void BinomialBankTest::theShippedBankAsTheQuizReadsIt()
{
    const QuestionBank bank = QuestionBankFile::read(shippedBankPath());
    QVERIFY2(bank.usable(), qPrintable(bank.problem));
    QVERIFY(bank.questions.size() >= 40);
    for (size_t i = 0; i < bank.questions.size(); ++i) {
        QCOMPARE(bank.questions[i].nummer, int(i) + 1);
        QVERIFY(bank.questions[i].antwort);
    }
    QCOMPARE(bank.questions.front().frage, QStringLiteral("(x+3)² = ?"));
    QCOMPARE(*bank.questions.front().antwort, QStringLiteral("x²+6x+9"));
}

// The bank is opened read-only: its bytes stay as they were and no journal appears beside it.
void BinomialBankTest::readingLeavesTheFileAsItWas()
{
    TestWorld world;
    QVERIFY(QFile::copy(shippedBankPath(), programBankPath()));
    const QByteArray before = digest(programBankPath());
    const QuestionBank bank = QuestionBankFile::readFromProgramFolder();
    QVERIFY(bank.usable());
    QCOMPARE(digest(programBankPath()), before);
    QCOMPARE(QDir(world.programDir()).entryList(QDir::Files), QStringList{"bino.mdb"});
    // Found without regard to the case of its name.
    QVERIFY(QFile::rename(programBankPath(), QDir(world.programDir()).filePath(QStringLiteral("BINO.MDB"))));
    QVERIFY(QuestionBankFile::readFromProgramFolder().usable());
}

void BinomialBankTest::unusableBanks_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("problem");
    const QString tail = QStringLiteral(" Die binomischen Formeln können deshalb nicht gespielt werden. Klicke auf "
                                        "\"Schnell zurück zum Hauptmenü!\".");
    QTest::newRow("missing") << "missing" << "Die Fragensammlung \"bino.mdb\" fehlt im Programmordner." + tail;
    QTest::newRow("a folder of that name") << "folder" << "Die Fragensammlung \"bino.mdb\" fehlt im Programmordner." + tail;
    QTest::newRow("not a database") << "text" << "Die Fragensammlung \"bino.mdb\" kann nicht gelesen werden." + tail;
    QTest::newRow("an empty file") << "empty" << "Die Fragensammlung \"bino.mdb\" enthält keine Tabelle \"binomische\"." + tail;
    QTest::newRow("another table") << "other" << "Die Fragensammlung \"bino.mdb\" enthält keine Tabelle \"binomische\"." + tail;
    QTest::newRow("a column missing") << "column" << "Die Tabelle \"binomische\" in \"bino.mdb\" hat nicht die Spalten der Fragen." + tail;
    QTest::newRow("no rows") << "rows" << "Die Fragensammlung \"bino.mdb\" enthält keine Fragen." + tail;
}

void BinomialBankTest::unusableBanks()
{
    QFETCH(QString, make);
    QFETCH(QString, problem);
    TestWorld world;
    const QString path = programBankPath();
    if (make == u"folder") QVERIFY(QDir().mkdir(path));
    if (make == u"text") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArrayLiteral("Standard Jet DB\0\0\0 not a bank of ours"));
    }
    if (make == u"empty") QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    if (make == u"other") QVERIFY(writeBank(path, {}, QStringLiteral("CREATE TABLE fragen (Nummer INTEGER)")));
    if (make == u"column")
        QVERIFY(writeBank(path, {}, QStringLiteral("CREATE TABLE binomische (Nummer INTEGER, Frage TEXT, Antwort TEXT)")));
    if (make == u"rows") QVERIFY(writeBank(path, {}));
    const QByteArray before = QFileInfo(path).isFile() ? digest(path) : QByteArray();

    const QuestionBank bank = QuestionBankFile::readFromProgramFolder();
    QVERIFY(!bank.usable());
    QCOMPARE(bank.problem, problem);
    QVERIFY(bank.questions.empty());
    // Nothing was created or changed.
    if (make == u"missing") QVERIFY(!QFile::exists(path));
    else if (QFileInfo(path).isFile()) QCOMPARE(digest(path), before);
}

// Rows are taken as the file has them: ordered by Nummer, gaps kept, a missing answer kept missing.
void BinomialBankTest::rowsAreReadAsTheyAre()
{
    TestWorld world;
    auto rows = fixtureRows();
    rows[1].nummer = 7;
    rows[2].nummer = 5;
    rows[3].antwort = QVariant();
    QVERIFY(writeBank(programBankPath(), rows));
    const QuestionBank bank = QuestionBankFile::readFromProgramFolder();
    QVERIFY(bank.usable());
    QCOMPARE(int(bank.questions.size()), 4);
    QList<int> numbers;
    for (const auto& q : bank.questions) numbers << q.nummer;
    QCOMPARE(numbers, (QList<int>{1, 4, 5, 7}));
    QCOMPARE(bank.questions[1].frage, QStringLiteral("11² = (10+1)² = ?"));
    QVERIFY(!bank.questions[1].antwort);
    QCOMPARE(bank.questions[3].antworten[1], QStringLiteral("a²-4a+4"));
}

QTEST_MAIN(BinomialBankTest)
#include "test_binomial_bank.moc"
