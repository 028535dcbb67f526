// One check of the teacher's access code against a line as the program writes it now
// (AccessCode::kIterations rounds of PBKDF2-HMAC-SHA-256): the wait of a teacher's login, of a
// label click and of a hand-over while "Lehrer" is in the first-name box. Goal: under 0.5 s,
// judged by the thread's CPU time (a school PC runs the program alone; the wall time here also
// holds what other programs on a busy machine take).
//
//   ./bench_access_code [runs]
#include "common/rules/access_code.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
}

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const QString line = AccessCode::hashLine(QStringLiteral("Kugelbahn"));
    std::vector<double> wall, cpu;
    for (int i = 0; i < runs; ++i) {
        // Another typed text each time: the check remembers its last answer.
        const QString typed = i % 2 ? QStringLiteral("Kugelbahn") : QStringLiteral("Kugelbahn%1").arg(i);
        QElapsedTimer t;
        const double cpuStart = threadCpuMs();
        t.start();
        const bool opens = AccessCode::matches(line, typed);
        wall.push_back(t.nsecsElapsed() / 1e6);
        cpu.push_back(threadCpuMs() - cpuStart);
        if (opens != (i % 2 == 1)) {
            std::printf("wrong answer for \"%s\"\n", qPrintable(typed));
            return 1;
        }
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    const double median = cpu[cpu.size() / 2];
    const bool good = median < 500.0;
    std::printf("access code check, %d iterations: cpu median %.0f ms (fastest %.0f), wall median %.0f ms (fastest %.0f)  %s\n",
                AccessCode::kIterations, median, cpu.front(), wall[wall.size() / 2], wall.front(), good ? "ok" : "MISSED");
    return good ? 0 : 2;
}
