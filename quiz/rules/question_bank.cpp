/*
 * Loads all questions from the SQLite file into memory and closes it again. read() checks the
 * path, opens a connection of its own and lets readOpen() test the content step by step. A failure
 * at any step becomes a bank without questions whose problem text tells the player what is wrong.
 */
#include "quiz/rules/question_bank.h"

#include "common/rules/paths.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {
// A named connection leaves Qt's default connection untouched. The same name must be used for
// adding and removing it.
const QString kConnection = QStringLiteral("binomische-fragen");

QString cannotPlay(const QString& why)
{
    return why + QStringLiteral(" Die binomischen Formeln können deshalb nicht gespielt werden. Klicke auf "
                                "\"Schnell zurück zum Hauptmenü!\".");
}

QString quoted() { return QStringLiteral("\"") + QuestionBankFile::fileName() + QStringLiteral("\""); }

// The filled problem text is what makes usable() return false.
QuestionBank failed(const QString& why) { return QuestionBank{{}, cannotPlay(why)}; }

QString text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

QuestionBank readOpen(QSqlDatabase& db)
{
    QSqlQuery q(db);
    // A file that is no SQLite database opens, and fails at its first statement.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return failed(QStringLiteral("Die Fragensammlung %1 kann nicht gelesen werden.").arg(quoted()));
    // Checked before the questions are read, so that a missing table and missing columns get
    // different messages.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'binomische'")) ||
        !q.next() || q.value(0).toInt() == 0)
        return failed(QStringLiteral("Die Fragensammlung %1 enthält keine Tabelle \"binomische\".").arg(quoted()));
    // The column order fixes the indexes used below: 0 Nummer, 1 Frage, 2 to 5 the offered
    // answers, 6 the right one.
    if (!q.exec(QStringLiteral("SELECT Nummer, Frage, Antwort1, Antwort2, Antwort3, Antwort4, Antwort "
                               "FROM binomische ORDER BY Nummer")))
        return failed(QStringLiteral("Die Tabelle \"binomische\" in %1 hat nicht die Spalten der Fragen.").arg(quoted()));
    QuestionBank bank;
    while (q.next()) {
        BinomialQuestion row;
        row.nummer = q.value(0).toInt();
        row.frage = text(q.value(1));
        for (int i = 0; i < 4; ++i) row.antworten[i] = text(q.value(2 + i));
        // A NULL leaves antwort without a value, which differs from an empty text.
        if (!q.value(6).isNull()) row.antwort = q.value(6).toString();
        bank.questions.push_back(std::move(row));
    }
    if (bank.questions.empty())
        return failed(QStringLiteral("Die Fragensammlung %1 enthält keine Fragen.").arg(quoted()));
    return bank;
}
}

namespace QuestionBankFile {
QString fileName() { return QStringLiteral("bino.mdb"); }

QuestionBank read(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return failed(QStringLiteral("Die Fragensammlung %1 fehlt im Programmordner.").arg(quoted()));
    QuestionBank bank;
    {
        // The inner block ends the life of db before removeDatabase() is called; Qt warns that a
        // connection is still in use if a handle to it is alive then. The query in readOpen() is
        // gone by that time too.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        // Without this option SQLite opens for writing and would create a file that does not
        // exist.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        bank = db.open() ? readOpen(db)
                         : failed(QStringLiteral("Die Fragensammlung %1 kann nicht geöffnet werden.").arg(quoted()));
        db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
    return bank;
}

QuestionBank readFromProgramFolder() { return read(Paths::findProgramFile(fileName())); }
}
