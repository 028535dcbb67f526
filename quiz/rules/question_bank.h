#pragma once
// The question bank of the binomial-formula quiz: the SQLite file "bino.mdb" in the program
// folder (not in the database folder), table `binomische`. It is opened read-only and read
// whole when the quiz screen loads, so nothing is ever written or created, and a game never
// waits on the file. A bank that cannot be used says why, in German, and holds no questions.
#include <QString>
#include <array>
#include <optional>
#include <vector>

struct BinomialQuestion {
    int nummer = 0;
    QString frage;
    std::array<QString, 4> antworten;  // Antwort1 .. Antwort4, as offered
    std::optional<QString> antwort;    // the right answer; a missing one is never matched
};

struct QuestionBank {
    std::vector<BinomialQuestion> questions;  // ordered by Nummer
    QString problem;                          // why the bank cannot be used; empty when it can

    bool usable() const { return problem.isEmpty(); }
};

namespace QuestionBankFile {
QString fileName();  // "bino.mdb"
// The bank at `path`; an empty path is a missing file.
QuestionBank read(const QString& path);
// The bank beside the program (its name found without regard to case).
QuestionBank readFromProgramFolder();
}
