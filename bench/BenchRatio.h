#pragma once
// Runs the registered benchmarks and then prints how two of them compare, as the ratio of their real
// time per iteration: "ratio records/boost_json_parse: 1.6x (target <= 2x)". A ratio without a
// target is printed as a reference figure. Benchmarks are matched by the name they were registered
// under; repetitions of one benchmark give their median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string numerator;
    std::string denominator;
    double target = 0;  // at most this many times; 0 for a reference figure
};

// A benchmark's CPU time per iteration against a fixed allowance, such as one frame's 16.7 ms:
// "budget playback: 0.41 ms CPU per iteration (budget <= 16.7 ms)".
struct Budget {
    std::string name;
    double milliseconds = 0;
};

class TimeRecorder : public benchmark::ConsoleReporter {
public:
    // Keeps each run's time per iteration. With repetitions (scripts/bench interleaves them) a
    // benchmark's figure is the median of its runs, so that neither a burst of load on a shared
    // machine nor one lucky run moves it far. Only the aggregates are printed then.
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) {
                shown.push_back(run);
                continue;
            }
            if (run.run_type == Run::RT_Iteration) {
                const double n = static_cast<double>(run.iterations);
                Samples& samples = samples_[run.run_name.function_name];
                samples.seconds.push_back(run.real_accumulated_time / n);
                samples.cpuSeconds.push_back(run.cpu_accumulated_time / n);
                if (run.repetitions <= 1) shown.push_back(run);
            } else if (run.aggregate_name == "median" || run.aggregate_name == "cv") {  // for a reader
                shown.push_back(run);
            }
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }
    // Real seconds per iteration; 0 when the benchmark did not run.
    double SecondsPerIteration(const std::string& name) const { return Median(name, &Samples::seconds); }
    // CPU seconds per iteration; 0 when the benchmark did not run.
    double CpuSecondsPerIteration(const std::string& name) const { return Median(name, &Samples::cpuSeconds); }

private:
    struct Samples {
        std::vector<double> seconds;
        std::vector<double> cpuSeconds;
    };
    double Median(const std::string& name, std::vector<double> Samples::*which) const {
        auto it = samples_.find(name);
        if (it == samples_.end() || (it->second.*which).empty()) return 0;
        std::vector<double> v = it->second.*which;
        std::sort(v.begin(), v.end());
        const std::size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
    }
    std::map<std::string, Samples> samples_;
};

// Use as main: runs the benchmarks the command line selects, then prints every ratio.
// Returns the process exit code (missing a target is reported, not an error).
inline int RunAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                             const std::vector<Budget>& budgets = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    for (const Ratio& ratio : ratios) {
        const double top = recorder.SecondsPerIteration(ratio.numerator);
        const double bottom = recorder.SecondsPerIteration(ratio.denominator);
        if (top == 0 || bottom == 0) {
            std::printf("ratio %s/%s: not measured\n", ratio.numerator.c_str(), ratio.denominator.c_str());
            continue;
        }
        const double value = top / bottom;
        if (ratio.target > 0) {
            std::printf("ratio %s/%s: %.2fx (target <= %gx%s)\n", ratio.numerator.c_str(), ratio.denominator.c_str(),
                        value, ratio.target, value <= ratio.target ? "" : ", MISSED");
        } else {
            std::printf("ratio %s/%s: %.2fx (reference)\n", ratio.numerator.c_str(), ratio.denominator.c_str(), value);
        }
    }
    for (const Budget& budget : budgets) {
        const double ms = recorder.CpuSecondsPerIteration(budget.name) * 1000;
        if (ms == 0) {
            std::printf("budget %s: not measured\n", budget.name.c_str());
            continue;
        }
        std::printf("budget %s: %.3f ms CPU per iteration (budget <= %g ms%s)\n", budget.name.c_str(), ms,
                    budget.milliseconds, ms <= budget.milliseconds ? "" : ", MISSED");
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
