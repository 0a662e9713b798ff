/*
 * Measures elapsed time on two clocks and does the per-frame arithmetic on the pairs. A Stopwatch
 * keeps its start readings, and MsPer subtracts them from fresh ones without resetting, so it can
 * be read repeatedly.
 */
#include "bench/support/stopwatch.h"

#include <cstdio>
#include <ctime>

namespace zkbench {

FrameMs& FrameMs::operator+=(const FrameMs& other) {
    cpu += other.cpu;
    wall += other.wall;
    return *this;
}

FrameMs FrameMs::operator-(const FrameMs& other) const { return {cpu - other.cpu, wall - other.wall}; }

FrameMs FrameMs::operator/(double count) const { return count > 0.0 ? FrameMs{cpu / count, wall / count} : *this; }

std::string FrameMs::WallNote() const {
    char note[48];
    std::snprintf(note, sizeof note, " (wall %.3f ms)", wall);
    return note;
}

// The wall clock is read first here and last in MsPer, so the wall interval encloses the processor
// one.
Stopwatch::Stopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(ThreadCpuSeconds()) {}

FrameMs Stopwatch::MsPer(double count) const {
    FrameMs passed;
    passed.cpu = (ThreadCpuSeconds() - cpu_) * 1000.0;
    passed.wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
    return passed / count;
}

double Stopwatch::ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace zkbench
