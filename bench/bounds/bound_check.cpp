/*
 * Collects benchmark figures and turns them into a printed report and an exit status. A figure is
 * judged and formatted when it is given, waits in a pending list while its benchmark may still be
 * rerun, and moves to the final list under the benchmark's name when that ends. Failed checks go
 * straight to a third list. The lists are shared by the whole program and have no lock here, so
 * figures should come from one thread at a time.
 */
#include "bench/bounds/bound_check.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/bounds/checking_reporter.h"

namespace zkbench {
namespace {

// The bound is given in the unit's first word ("1.5 ms" for "ms a frame").
std::string Format(const char* format, const std::string& what, double value, double bound, const std::string& unit,
                   bool over) {
    // "ms a frame" gives "ms"; a unit without a space, such as "req/s", is kept whole.
    const std::string boundUnit = unit.substr(0, unit.find(' '));
    char text[256];
    // Each format must hold seven conversions in this order: label, separator, value, unit, bound,
    // the bound's unit, verdict. Text beyond 255 characters is cut.
    std::snprintf(text, sizeof text, format, what.c_str(), what.empty() ? "" : ": ", value, unit.c_str(), bound,
                  boundUnit.c_str(), over ? "OVER" : "within");
    return text;
}

}  // namespace

std::vector<BoundCheck::Entry>& BoundCheck::Pending() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<BoundCheck::Entry>& BoundCheck::Final() {
    static std::vector<Entry> entries;
    return entries;
}

std::vector<std::string>& BoundCheck::Failures() {
    static std::vector<std::string> failures;
    return failures;
}

std::string BoundCheck::Record(Entry entry) {
    auto& pending = Pending();
    // Figures are matched by label alone, so two figures of one benchmark need different labels or
    // the later replaces the earlier.
    const auto same = std::find_if(pending.begin(), pending.end(), [&](const Entry& e) { return e.what == entry.what; });
    std::string text = entry.text;
    if (same != pending.end()) *same = std::move(entry);
    else pending.push_back(std::move(entry));
    return text;
}

std::string BoundCheck::Below(const std::string& what, double value, double bound, const std::string& unit) {
    // Written as a negation so that NaN counts as over. A value equal to the bound is over too:
    // 1.5 against 1.5 fails.
    const bool over = !(value < bound);
    return Record({{}, what, Format("%s%s%.3f %s, bound %.1f %s: %s", what, value, bound, unit, over), over});
}

std::string BoundCheck::AtLeast(const std::string& what, double value, double bound, const std::string& unit) {
    // Here a value equal to the bound passes, while NaN still fails.
    const bool over = !(value >= bound);
    std::string text = Format("%s%s%.0f %s, bound >= %.0f %s: %s", what, value, bound, unit, over);
    // Under its bound is as bad as over one for a time.
    if (over) text.replace(text.size() - 4, 4, "UNDER");
    return Record({{}, what, text, over});
}

std::string BoundCheck::Beside(const std::string& what, double value, double bound, const std::string& unit) {
    const bool over = !(value < bound);
    // The text may say OVER, but the stored flag stays false, so the figure does not affect the
    // exit status.
    return Record({{}, what, Format("%s%s%.3f %s, bound %.1f %s: %s (for comparison)", what, value, bound, unit, over),
                   false});
}

void BoundCheck::Fail(const std::string& what, const std::string& why) { Failures().push_back(what + ": " + why); }

bool BoundCheck::Guarding() {
    // A variable that is set but empty counts as unset.
    const char* guard = std::getenv("ZK_BENCH_GUARD");
    return guard != nullptr && *guard != '\0';
}

// In a guard run 100 becomes 3, while 2 stays 2.
int BoundCheck::Iterations(int n) { return Guarding() ? std::min(n, 3) : n; }

void BoundCheck::EndBenchmark(const std::string& name, bool failed, const std::string& error) {
    for (Entry& e : Pending()) {
        e.bench = name;
        Final().push_back(std::move(e));
    }
    // Moving the entries out leaves their emptied shells in the list; without this they would be
    // filed again under the next benchmark.
    Pending().clear();
    if (failed) Fail(name, error.empty() ? "stopped with an error" : error);
}

int BoundCheck::Report() {
    // Figures given outside a benchmark (programs with their own main) count too.
    EndBenchmark("", false, "");
    const bool guard = Guarding();
    std::printf("\nFigures beside their bounds%s:\n", guard ? " (a guard run: times are not held to them)" : "");
    int over = 0;
    for (const Entry& e : Final()) {
        std::printf("  %-40s %s\n", e.bench.c_str(), e.text.c_str());
        if (e.over) ++over;
    }
    for (const std::string& f : Failures()) std::printf("  FAILED %s\n", f.c_str());
    // Two figures over their bounds and no failed check give status 1 in a normal run and 0 in a
    // guard run.
    const bool failed = !Failures().empty() || (over > 0 && !guard);
    std::printf("%zu figures, %d over their bounds, %zu checks failed: %s\n", Final().size(), over, Failures().size(),
                failed ? "FAILED" : "passed");
    std::fflush(stdout);
    return failed ? 1 : 0;
}

int BoundCheck::Main(int argc, char** argv) {
    // Initialize takes the library's own flags out of argv, so what is left is unknown and ends
    // the program before any benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CheckingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return Report();
}

}  // namespace zkbench
