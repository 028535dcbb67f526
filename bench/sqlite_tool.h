#pragma once
// The sqlite3 command-line tool beside the program's own reads, for the database benchmarks: the
// same statement, its bound values written in, run on the same file.
#include "results/store/result_sql.h"

#include <QElapsedTimer>
#include <QIODevice>
#include <QProcess>
#include <QString>
#include <algorithm>

namespace SqliteTool {
// The statement with its bound values written in as SQL literals.
inline QString literal(const QString& text, const QVariantList& binds)
{
    QString out;
    int next = 0;
    for (const QChar c : text) {
        if (c != u'?') {
            out += c;
            continue;
        }
        const QVariant v = binds.value(next++);
        if (v.typeId() == QMetaType::QString) out += u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        else out += v.toString();
    }
    return out;
}
inline QString literal(const SqlStatement& s) { return literal(s.text, s.binds); }

// Wall time of the tool running a script (results thrown away), in ms.
inline double wall(const QString& path, const QString& script)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {path});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(-1);
    return t.nsecsElapsed() / 1e6;
}

// The tool's time per statement: many repetitions in one run, less a run without them (the
// best of three each, so that the start of the process and other load drop out). The run
// without them opens the file and reads its schema too (the tool does both only at the first
// statement), so that neither counts as the statements' time. The rows go to /dev/null, each
// written out as text: the tool's counterpart of making a row's values.
inline double perStatement(const QString& path, const QString& sql, int repetitions = 400)
{
    const QString empty = QStringLiteral(".output /dev/null\nSELECT count(*) FROM sqlite_master;\n");
    QString script = empty;
    for (int i = 0; i < repetitions; ++i) script += sql + QStringLiteral(";\n");
    double base = 1e9, full = 1e9;
    for (int trial = 0; trial < 3; ++trial) {
        base = std::min(base, wall(path, empty));
        full = std::min(full, wall(path, script));
    }
    return std::max(0.0, (full - base) / repetitions);
}

// As perStatement, with as many repetitions as fit in about a second.
inline double perStatementAdaptive(const QString& path, const QString& sql)
{
    const double probe = std::max(0.01, perStatement(path, sql, 3));
    return perStatement(path, sql, std::clamp(int(1000 / probe), 3, 400));
}

inline QString plan(const QString& path, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {path, QStringLiteral("EXPLAIN QUERY PLAN ") + sql});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().replace(u'\n', QStringLiteral("\n      "));
}
}
