// The binomial quiz's question bank (bino.mdb) with rows of any content: each line of the run's
// bytes is a row of `binomische`, its fields separated by tabs, in the order Nummer, Frage,
// Antwort1..Antwort4, Antwort. A field is stored as SQLite would hold it in a file another tool
// wrote: "NULL" as null, a whole number as an integer, another number as a real, "x'..." as a
// blob of the bytes after the prefix, anything else as text; missing fields are null. The bank
// is read as the quiz screen reads it, then both games are played on it.
#include "common/rules/game_state.h"
#include "fuzz/fuzz_support.h"
#include "quiz/rules/binomial_quiz.h"
#include "quiz/rules/question_bank.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {
constexpr int kMaxRows = 64;  // a run stays quick; the reader treats every row alike

QVariant storedValue(const QByteArray& field)
{
    if (field == "NULL") return QVariant(QMetaType(QMetaType::QString));
    if (field.startsWith("x'")) return field.mid(2);
    bool whole = false;
    const qlonglong integer = field.toLongLong(&whole);
    if (whole) return integer;
    bool real = false;
    const double number = field.toDouble(&real);
    if (real) return number;
    return QString::fromUtf8(field);
}

bool writeBank(const QString& path, const QByteArray& bytes)
{
    const QString name = QStringLiteral("fuzz-bank");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        // No column types: every value keeps the storage class it was given. The file is only
        // a fixture: no journal and no sync keep a run short.
        ok = db.open() && q.exec(QStringLiteral("PRAGMA journal_mode = OFF")) &&
             q.exec(QStringLiteral("PRAGMA synchronous = OFF")) &&
             q.exec(QStringLiteral("CREATE TABLE binomische (Nummer, Frage, Antwort1, Antwort2, Antwort3, Antwort4, "
                                   "Antwort)")) &&
             q.exec(QStringLiteral("BEGIN")) &&
             q.prepare(QStringLiteral("INSERT INTO binomische VALUES (?, ?, ?, ?, ?, ?, ?)"));
        const QList<QByteArray> lines = bytes.split('\n');
        for (qsizetype i = 0; ok && i < lines.size() && i < kMaxRows; ++i) {
            const QList<QByteArray> fields = lines[i].split('\t');
            for (int f = 0; f < 7; ++f)
                q.bindValue(f, f < fields.size() ? storedValue(fields[f]) : QVariant(QMetaType(QMetaType::QString)));
            ok = q.exec();
        }
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

class NoView : public BinomialView {
public:
    void arrangeLoaded(const BinomialRules*, const QString&) override {}
    void arrangeUnavailable(const QString&) override {}
    void message(const QString&) override {}
    void arrangeRunning(BinomialGame, int) override {}
    void setCaption(const QString&) override {}
    void showQuestion(const BinomialQuestion&) override {}
    void showScore(qint16) override {}
    void showTime(int) override {}
    void showPicture(const QString&) override {}
    void showComment(const CommentLine&) override {}
    void setEndButtonShown(bool) override {}
    void readyForNextTypedAnswer() override {}
    void clearTypedAnswer() override {}
    void clearFeedback() override {}
    void beep() override {}
    void arrangeStopped(BinomialGame) override {}
    void arrangeTimedOut(const QString&) override {}
    void setTimer(BinomialTimer, bool) override {}
    void showHandOverBanner() override {}
    void leaveForEvaluation() override {}
    void leaveForStart() override {}
};

// A few answers of each kind on the bank: the offered ones, the right one, an empty box.
void play(const QuestionBank& bank, BinomialGame game)
{
    GameState& s = state();
    s.Spielmodus = binomialRules(game).spielmodus;
    s.Spieldauer = 3;
    NoView view;
    BinomialQuiz quiz(view);
    quiz.load(bank);
    quiz.start(game);
    for (int step = 0; step < 8 && quiz.phase() == BinomialQuiz::Phase::Running; ++step) {
        const BinomialQuestion* q = quiz.question();
        if (!q) __builtin_trap();  // a running game always shows a question
        if (game == BinomialGame::MultipleChoice) quiz.pick(step % 4);
        else quiz.check(step % 3 == 0 ? q->antwort.value_or(QString()) : q->antworten[step % 4]);
        quiz.commentTick();
    }
    for (int second = 0; second < 5; ++second) quiz.tick();
    quiz.requestHandOver();
    quiz.handOverTick();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzWorld::beginRun();
    const QString name = QuestionBankFile::fileName();
    FuzzWorld::removeWorkingFile(name);
    const QString path = FuzzWorld::writeWorkingFile(name, {});
    if (!writeBank(path, FuzzWorld::bytes(data, size))) return 0;
    const QuestionBank bank = QuestionBankFile::read(path);
    play(bank, BinomialGame::MultipleChoice);
    play(bank, BinomialGame::Typed);
    return 0;
}
