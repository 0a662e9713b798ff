/*
 * Prints a batch of runs as the console reporter does, then hands each run's name and error state
 * to BoundCheck.
 */
#include "bench/bounds/checking_reporter.h"

#include "bench/bounds/bound_check.h"

namespace zkbench {

void CheckingReporter::ReportRuns(const std::vector<Run>& runs) {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) BoundCheck::EndBenchmark(run.benchmark_name(), run.error_occurred, run.error_message);
}

}  // namespace zkbench
