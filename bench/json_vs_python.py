#!/usr/bin/env python3
"""Reads the 1,000-resource reply into records (bench_json_read's ReadRecords) and times
Python's json.loads on the same text, on the same machine; prints both and the bound
(records no slower than json.loads). Exits 1 when the bound is missed."""
import json
import statistics
import subprocess
import sys
import tempfile
import time


def python_ms(text, runs=25):
    json.loads(text)
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        json.loads(text)
        times.append((time.perf_counter() - start) * 1000.0)
    return statistics.median(times)


def records_ms(binary):
    out = subprocess.run(
        [binary, "--benchmark_filter=^ReadRecords$", "--benchmark_format=json",
         "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
        check=True, capture_output=True, text=True, timeout=300).stdout
    for row in json.loads(out)["benchmarks"]:
        if row.get("aggregate_name") == "median":
            factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[row["time_unit"]]
            return row["real_time"] * factor
    raise SystemExit("no median in the benchmark output")


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/release/bench/bench_json_read"
    with tempfile.NamedTemporaryFile(suffix=".json") as reply:
        subprocess.run([binary, "--write-reply", reply.name], check=True, timeout=60)
        with open(reply.name, "rb") as f:
            text = f.read()
    ours = records_ms(binary)
    theirs = python_ms(text)
    verdict = "ok" if ours <= theirs else "OVER"
    print(f"JSON reply of {len(text) / 1e6:.2f} MB into records: {ours:.2f} ms "
          f"(bound: at most Python json.loads on the same text, {theirs:.2f} ms) {verdict}")
    return 0 if ours <= theirs else 1


if __name__ == "__main__":
    sys.exit(main())
