#include "results/store/left_journal.h"

#include "common/rules/busy_notice.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

namespace LeftJournal {
bool liesBeside(const QString& path)
{
    // A journal counts once its commit has begun: SQLite writes its first bytes (its mark) only
    // when it syncs it, and a journal without them is left alone.
    QFile journal(path + QStringLiteral("-journal"));
    struct stat st {};
    if (::lstat(QFile::encodeName(journal.fileName()).constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return false;
    char first = 0;
    return journal.open(QIODevice::ReadOnly) && journal.read(&first, 1) == 1 && first != 0;
}

void rollBackShown(const QString& uri, int lockWaitMs)
{
    const BusyScope busy(QStringLiteral("Die Ergebnisdatei wird nach einem Abbruch wiederhergestellt …"));
    std::atomic<bool> done{false};
    std::thread rollBack([&] {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(uri.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, lockWaitMs);
            // The first read of the file finds the journal and rolls it back.
            sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(db);
        done = true;
    });
    while (!done) {
        busy.progress(0, 0);  // a sign of life: the window paints, its bar moves
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    rollBack.join();
}
}
