#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace zkbench {

// The console's report, telling the bound checks when each benchmark is done (and whether
// it stopped with an error).
class CheckingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
};

}  // namespace zkbench
