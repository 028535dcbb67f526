// Start-up benchmark: time from process start to the start screen painted, and peak memory, of
// Morla99 and Tibo99, side by side with two plain Qt Widgets programs: one that only shows an
// empty window (empty_window) and one with a menu, a label and a text box in the programs' Comic
// font (text_window), the reference of the goal: each program at most 1.2 times text_window.
// Every program is measured the same way: from the fork that starts it to the moment its first
// window has been painted (bench/first_paint.h), which the program reports before it ends.
//
//   build/bench_startup [runs]       (default 15 runs of each, in turn; offscreen platform)
//   QT_QPA_PLATFORM=xcb xvfb-run -a build/bench_startup [runs]     (on an X server)
//
// Where the time goes (Qt 6.4, fontconfig, the OpenType Comic Neue): both references and the
// programs pay the same for the libraries, the platform and fontconfig's first start (reading its
// configuration and caches, about a fifth of the text window's time). What a start screen adds is
// its own text: each size and weight is a font engine of its own, set up through fontconfig, and
// each letter of each engine is drawn by FreeType once, at the first paint. The fonts are not all
// of it: with every text of the start screen in one size and weight (one engine, as the text
// window has), Morla99 still took about 1.3 times the text window offscreen; the rest is its
// number of controls and texts. Loading fontconfig's configuration on a second thread gained
// nothing: the two threads' page faults and loader work slowed each other down as much.
//
// Run with --child EDITION FOLDER, this program is Morla99 or Tibo99 itself (the same start as
// programs/*.cpp, with the program folder FOLDER, so that it finds the same pictures and sounds)
// and reports the moment its start screen has been painted.
#include "bench/first_paint.h"
#include "common/rules/paths.h"
#include "common/screens/program.h"
#include "programs/editions/editions.h"
#include "programs/editions/screens/screen_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
struct Sample {
    double ms = 0;
    long peakKb = 0;
};

std::string ownFolder()
{
    char path[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string p(path, n > 0 ? static_cast<size_t>(n) : 0);
    return p.substr(0, p.rfind('/'));
}

// Starts the program, reads its "shown" line and waits for it: the start-up time and peak memory.
bool runOnce(const std::vector<std::string>& command, Sample& sample)
{
    int out[2];
    if (pipe(out) != 0) return false;
    const long long start = FirstPaint::monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        // Qt's notes about the platform would bury the table.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> args;
        for (const std::string& a : command) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    long long shown = 0;
    if (std::sscanf(text.c_str(), "shown %lld", &shown) != 1) return false;
    sample.ms = static_cast<double>(shown - start) / 1e6;
    sample.peakKb = usage.ru_maxrss;
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Summary {
    double medianMs = 0, minMs = 0;
    double medianPeakKb = 0;
};

Summary summarise(const std::vector<Sample>& samples)
{
    std::vector<double> ms, kb;
    for (const Sample& s : samples) {
        ms.push_back(s.ms);
        kb.push_back(static_cast<double>(s.peakKb));
    }
    return {median(ms), ms.empty() ? 0 : *std::min_element(ms.begin(), ms.end()), median(kb)};
}
}

int main(int argc, char** argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--child") == 0) {
        FirstPaint::reportWhenShown();
        Paths::setProgramFolder(QString::fromLocal8Bit(argv[3]));
        const bool tibo = std::strcmp(argv[2], "Tibo99") == 0;
        return runProgram(1, argv, tibo ? tiboEdition() : morlaEdition(), tibo ? tiboScreens() : morlaScreens());
    }

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // The offscreen platform unless another one is asked for (xcb on an X server).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string platform = std::getenv("QT_QPA_PLATFORM");
    // The start screen reads its files from the working folder: an empty one, as on a fresh install.
    char folder[] = "/tmp/morla-bench-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) return 1;

    const std::string self = ownFolder();
    const std::string programFolder = self + "/programs";
    const std::vector<std::vector<std::string>> programs{{self + "/bench_startup", "--child", "Morla99", programFolder},
                                                         {self + "/bench_startup", "--child", "Tibo99", programFolder},
                                                         {self + "/empty_window"},
                                                         {self + "/text_window"}};
    const char* const names[] = {"Morla99", "Tibo99", "empty window", "text window"};
    constexpr size_t kPrograms = 2;  // the rest are the references
    constexpr size_t kGoalReference = 3;
    std::vector<std::vector<Sample>> samples(programs.size());
    Sample warm;
    for (const auto& program : programs) runOnce(program, warm);  // fill the file cache once
    for (int i = 0; i < runs; ++i)
        for (size_t p = 0; p < programs.size(); ++p) {
            Sample s;
            if (!runOnce(programs[p], s)) {
                std::fprintf(stderr, "%s did not report its window.\n", names[p]);
                return 1;
            }
            samples[p].push_back(s);
        }
    std::printf("start-up to the first painted window, %d runs each (%s platform)\n", runs, platform.c_str());
    std::printf("%-26s %8s %12s %16s\n", "program", "median ms", "best ms", "peak RSS MiB");
    std::vector<Summary> summary;
    for (size_t p = 0; p < programs.size(); ++p) {
        summary.push_back(summarise(samples[p]));
        std::printf("%-26s %8.1f %12.1f %16.1f\n", names[p], summary[p].medianMs, summary[p].minMs,
                    summary[p].medianPeakKb / 1024);
    }
    for (size_t p = 0; p < kPrograms; ++p)
        for (size_t r = kPrograms; r < programs.size(); ++r)
            std::printf("%-26s %8.2f %12.2f %16.2f%s\n", (std::string(names[p]) + " / " + names[r]).c_str(),
                        summary[p].medianMs / summary[r].medianMs,
                        summary[p].minMs / summary[r].minMs, summary[p].medianPeakKb / summary[r].medianPeakKb,
                        r == kGoalReference ? "   (goal: at most 1.2)" : "");
    rmdir(folder);
    return 0;
}
