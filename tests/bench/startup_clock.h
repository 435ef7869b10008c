#pragma once
// Timing of start-up steps for the start-up benchmark's programs: the first step runs from the
// creation of the process (loading the program and its libraries, the runtime's start) to the
// clock's making; each later one from the step before. Printed as "<milliseconds> <step>".

#include <windows.h>

#include <cstdio>

namespace bench {

class StepClock {
public:
    StepClock() {
        FILETIME created, exited, kernel, user, now;
        GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
        GetSystemTimeAsFileTime(&now);
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&last_);
        Print(static_cast<double>(Ticks(now) - Ticks(created)) / 1e4, "process start to the program's entry");
    }

    void Step(const char* what) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        Print(1000.0 * static_cast<double>(now.QuadPart - last_.QuadPart) / static_cast<double>(frequency_.QuadPart),
              what);
        last_ = now;
    }

private:
    static long long Ticks(FILETIME t) {  // 100 ns units
        return static_cast<long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime;
    }
    static void Print(double ms, const char* what) {
        std::printf("%.2f %s\n", ms, what);
        std::fflush(stdout);
    }

    LARGE_INTEGER frequency_;
    LARGE_INTEGER last_;
};

}  // namespace bench
