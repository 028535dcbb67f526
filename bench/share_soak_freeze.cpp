// The freeze of the share soak (scripts/share-soak.sh --freeze): waits for a moment when a writer
// holds the lock on the share and its commit is writing the server's file, stops that writer
// with SIGSTOP, lets it go on with SIGCONT after a while, and tells when.
//
//   share_soak_freeze <server folder> <seconds to look> <seconds stopped> <name>=<pid> ...
//
// The moment: the rollback journal "alle.mdb-journal" in the server's folder begins with a byte
// other than zero (a commit has written its journal and not yet finished), and the lock entry
// "alle.mdb-sperre" (a file, or a folder with the file "besitzer" in it) names one of the given
// processes. Both are looked at again once the process has stopped: if the commit ended in
// between, the process goes on at once and the look goes on (a near miss).
// The pids given are this computer's. Each workstation of the soak is a process namespace of its
// own, and an entry names its process by the number it has there ("Prozess: <pid>") and by the
// namespace (the last word of "Kennzeichen: ", e.g. "pid:[4026532176]"): so each given process is
// looked up as both (/proc/<pid>/status, NSpid; /proc/<pid>/ns/pid).
// A look from bash takes milliseconds, about as long as a whole commit; this one takes microseconds.
//
// Prints one line and returns 0:
//   FREEZE <name> <ms stopped> <ms continued> <journal bytes> file|folder <near misses>
// or returns 1 when no such moment came within the look. Times are the wall clock in
// milliseconds, as the workers' logs give them.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;

long long wallMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The first bytes of a file (at most `size`); nothing when it cannot be read.
std::optional<std::string> head(const std::string& path, size_t size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text(size, '\0');
    const ssize_t n = ::pread(fd, text.data(), size, 0);
    ::close(fd);
    if (n < 0) return std::nullopt;
    text.resize(size_t(n));
    return text;
}

// The value of the line "<name>: <value>" of a text (an owner text, /proc/<pid>/status).
std::string field(const std::string& text, const std::string& name)
{
    for (size_t line = 0; line < text.size();) {
        const size_t end = std::min(text.find('\n', line), text.size());
        if (text.compare(line, name.size() + 1, name + ':') == 0) {
            const size_t from = text.find_first_not_of(" \t", line + name.size() + 1);
            return from < end ? text.substr(from, end - from) : std::string();
        }
        line = end + 1;
    }
    return {};
}

// A process as a lock entry names it: its number in its process namespace, and that namespace.
struct Process {
    pid_t pid = 0;
    std::string space;
    bool operator<(const Process& o) const { return pid != o.pid ? pid < o.pid : space < o.space; }
    bool operator==(const Process& o) const { return pid == o.pid && space == o.space; }
};

struct Share {
    std::string journal, entry;

    // The journal's length while it holds a commit in progress; nothing otherwise.
    std::optional<long long> hotJournal() const
    {
        const std::optional<std::string> first = head(journal, 1);
        if (!first || first->empty() || (*first)[0] == '\0') return std::nullopt;
        struct stat st {};
        return ::stat(journal.c_str(), &st) == 0 ? std::optional<long long>(st.st_size) : std::nullopt;
    }
    // Whether the entry is a folder (its owner in "besitzer"), and the process it names.
    bool entryIsFolder() const
    {
        struct stat st {};
        return ::stat(entry.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    std::optional<Process> holder() const
    {
        const std::optional<std::string> owner = head(entryIsFolder() ? entry + "/besitzer" : entry, 4096);
        if (!owner) return std::nullopt;
        const std::string pid = field(*owner, "Prozess"), computer = field(*owner, "Kennzeichen");
        if (pid.empty()) return std::nullopt;
        return Process{pid_t(std::atoi(pid.c_str())), computer.substr(computer.rfind(' ') + 1)};
    }
};

// The process as its computer names it in a lock entry.
std::optional<Process> asNamed(pid_t pid)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::optional<std::string> status = head(proc + "/status", 4096);
    const std::string numbers = status ? field(*status, "NSpid") : std::string();
    char space[64] = {};
    const ssize_t n = ::readlink((proc + "/ns/pid").c_str(), space, sizeof space - 1);
    if (numbers.empty() || n <= 0) return std::nullopt;
    return Process{pid_t(std::atoi(numbers.c_str() + numbers.find_last_of(" \t") + 1)), std::string(space, size_t(n))};
}

// Whether the process shows as stopped ("T" in /proc/<pid>/stat).
bool isStopped(pid_t pid)
{
    const std::optional<std::string> stat = head("/proc/" + std::to_string(pid) + "/stat", 512);
    const size_t close = stat ? stat->rfind(") ") : std::string::npos;
    return close != std::string::npos && close + 2 < stat->size() && (*stat)[close + 2] == 'T';
}

bool waitStopped(pid_t pid)
{
    for (int i = 0; i < 2000; ++i) {
        if (isStopped(pid)) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// A stopped writer goes on when this helper is told to end before its time.
volatile sig_atomic_t frozen = 0;
void letGo(int)
{
    if (frozen) ::kill(pid_t(frozen), SIGCONT);
    ::_exit(1);
}
}

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: share_soak_freeze <server folder> <seconds to look> <seconds stopped> <name>=<pid> ...\n");
        return 2;
    }
    const std::string folder = argv[1];
    const Share share{folder + "/alle.mdb-journal", folder + "/alle.mdb-sperre"};
    const auto lookUntil = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    const auto stopped = std::chrono::seconds(std::atoi(argv[3]));
    struct Writer {
        std::string name;
        pid_t pid;  // on this computer
    };
    std::map<Process, Writer> writers;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) continue;
        const pid_t pid = pid_t(std::atoi(arg.c_str() + eq + 1));
        if (const std::optional<Process> named = asNamed(pid)) writers[*named] = {arg.substr(0, eq), pid};
    }
    std::signal(SIGTERM, letGo);
    std::signal(SIGINT, letGo);

    int nearMisses = 0;
    while (std::chrono::steady_clock::now() < lookUntil) {
        std::this_thread::sleep_for(200us);
        if (!share.hotJournal()) continue;
        const std::optional<Process> holder = share.holder();
        const auto writer = holder ? writers.find(*holder) : writers.end();
        if (writer == writers.end()) continue;
        const pid_t pid = writer->second.pid;
        frozen = pid;
        if (::kill(pid, SIGSTOP) != 0) {
            frozen = 0;
            continue;
        }
        const long long stopMs = wallMs();
        const std::optional<long long> journalBytes = waitStopped(pid) ? share.hotJournal() : std::nullopt;
        const bool folderEntry = share.entryIsFolder();
        if (!journalBytes || share.holder() != holder) {
            ::kill(pid, SIGCONT);
            frozen = 0;
            ++nearMisses;
            continue;
        }
        std::this_thread::sleep_for(stopped);
        ::kill(pid, SIGCONT);
        frozen = 0;
        std::printf("FREEZE %s %lld %lld %lld %s %d\n", writer->second.name.c_str(), stopMs, wallMs(), *journalBytes,
                    folderEntry ? "folder" : "file", nearMisses);
        return 0;
    }
    std::fprintf(stderr, "share_soak_freeze: no commit of a writer caught in the look (%d near misses)\n", nearMisses);
    return 1;
}
