#pragma once

#include <string>

namespace zkbench {

// What a throughput figure is printed beside: how much of the machine the measured part of
// the program got. A busy machine, or an affinity that leaves the process few CPUs, shows
// here instead of passing for a slow program.
class CpuShare {
public:
    // The CPUs this process may run on (its affinity mask), not the machine's.
    static unsigned AllowedCpus();
    // Processor seconds the whole process has used, every thread's.
    static double ProcessCpuSeconds();
    // Processor seconds the calling thread has used.
    static double ThreadCpuSeconds();
    // "; the service got 3.2 of 15 CPUs (21%)": `cpuSeconds` of processor time over
    // `wallSeconds`, against the CPUs this process may use.
    static std::string Text(const std::string& who, double cpuSeconds, double wallSeconds);
};

}  // namespace zkbench
