/*
 * Asks the system for the process's affinity mask and for CPU time used, and writes a given CPU
 * time over wall time as a number of CPUs and a percentage of those allowed.
 */
#include "bench/bounds/cpu_share.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <thread>

namespace zkbench {

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

}  // namespace

unsigned CpuShare::AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // hardware_concurrency may return 0 when it cannot tell, so both paths are held to at least 1;
    // Text divides by the result.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
}

double CpuShare::ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double CpuShare::ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string CpuShare::Text(const std::string& who, double cpuSeconds, double wallSeconds) {
    const unsigned cpus = AllowedCpus();
    // No wall time gives 0 instead of a division by zero. 6 CPU seconds over 2 s with 12 CPUs
    // allowed prints 3.0 of 12 CPUs (25%).
    const double used = wallSeconds > 0.0 ? std::max(0.0, cpuSeconds) / wallSeconds : 0.0;
    char text[128];
    std::snprintf(text, sizeof text, "; %s got %.1f of %u CPUs (%.0f%%)", who.c_str(), used, cpus, 100.0 * used / cpus);
    return text;
}

}  // namespace zkbench
