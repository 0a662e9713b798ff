#pragma once

// The figures a benchmark program prints beside their bounds, held to them: a figure over
// its bound, a benchmark that stopped with an error, or a failed check fails the program
// (exit status 1). At the end of the run every figure is listed again beside its bound.
//
// A guard run (the environment variable ZK_BENCH_GUARD set, as the test suite runs the
// programs on the debug build) takes a few iterations only and holds no time to its bound;
// errors and failed checks still fail it.

#include <string>
#include <vector>

namespace zkbench {

class BoundCheck {
public:
    // "<what> 1.234 ms a frame, bound 1.5 ms: within" ("OVER" from the bound on), kept
    // for the end of the run. A benchmark that is run again (the library finding its
    // number of iterations) replaces the figures of its earlier runs of the same name.
    static std::string Below(const std::string& what, double value, double bound,
                             const std::string& unit = "ms a frame");
    // The same for a figure that must reach its bound (a rate): "... bound >= 20000 req/s".
    static std::string AtLeast(const std::string& what, double value, double bound, const std::string& unit);
    // A figure printed beside a bound it is not held to (the cost of a way of drawing
    // that is there to be compared with): "..., bound 1.5 ms: OVER (for comparison)".
    static std::string Beside(const std::string& what, double value, double bound,
                              const std::string& unit = "ms a frame");
    // A check that is no figure did not hold (the frames drew nothing, a request failed).
    static void Fail(const std::string& what, const std::string& why);

    static bool Guarding();
    // `n` iterations, or a few in a guard run.
    static int Iterations(int n);

    // Prints every figure beside its bound and every failure; the program's exit status.
    static int Report();
    // Runs the program's benchmarks (the library's own flags apply), then Report.
    static int Main(int argc, char** argv);

    // The figures of the benchmark that is running become final (the library calls it
    // through the reporter once a benchmark's last run is done; `failed` with its error).
    static void EndBenchmark(const std::string& name, bool failed, const std::string& error);

private:
    struct Entry {
        std::string bench;
        std::string what;
        std::string text;
        bool over = false;
    };
    static std::string Record(Entry entry);
    static std::vector<Entry>& Pending();
    static std::vector<Entry>& Final();
    static std::vector<std::string>& Failures();
};

}  // namespace zkbench

// The program's main: the benchmarks, then the figures held to their bounds.
#define ZKBENCH_MAIN()                                                        \
    int main(int argc, char** argv) { return zkbench::BoundCheck::Main(argc, argv); }
