#pragma once
// The benchmark programs' clocks. Each prints a time as "<milliseconds> <step>", the line the
// benchmark scripts read.

#include <windows.h>

#include <cstdio>

namespace bench {

inline void PrintStep(double ms, const char* what) {
    std::printf("%.2f %s\n", ms, what);
    std::fflush(stdout);
}

// Milliseconds between one lap and the next, by the performance counter.
class LapClock {
public:
    LapClock() {
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&last_);
    }

    // Milliseconds since the clock was made or last lapped.
    double Lap() {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        const double ms =
            1000.0 * static_cast<double>(now.QuadPart - last_.QuadPart) / static_cast<double>(frequency_.QuadPart);
        last_ = now;
        return ms;
    }

private:
    LARGE_INTEGER frequency_;
    LARGE_INTEGER last_;
};

// Start-up steps: the first runs from the creation of the process (loading the program and its
// libraries, the runtime's start) to the clock's making; each later one from the step before.
class StepClock {
public:
    StepClock() {
        FILETIME created, exited, kernel, user, now;
        GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
        GetSystemTimeAsFileTime(&now);
        lap_.Lap();  // the next step starts here, not at the clock's own making before the call above
        PrintStep(static_cast<double>(Ticks(now) - Ticks(created)) / 1e4, "process start to the program's entry");
    }

    void Step(const char* what) { PrintStep(lap_.Lap(), what); }

private:
    static long long Ticks(FILETIME t) {  // 100 ns units
        return static_cast<long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime;
    }

    LapClock lap_;
};

}  // namespace bench
