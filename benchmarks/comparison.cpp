/*
 * Runs the registered pairs of benchmarks and prints one line for each pair that has both medians,
 * followed by their ratio. Comparison objects at namespace scope register their two sides before
 * main begins. main then adds the interleaving flag, pins the process to one processor and runs
 * everything, while the reporter collects medians under the part of the name before the slash. A
 * side that ends in an error makes the exit code 1.
 */
#include "benchmarks/comparison.h"

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace vexa::bench {
namespace {

constexpr char kMeasured[] = "measured";
constexpr char kFloor[] = "floor";

// Many short runs in random order, so that whatever else the machine does weighs on both sides alike.
constexpr int kRepetitions = 41;
constexpr double kSecondsPerRepetition = 0.03;
constexpr char kInterleave[] = "--benchmark_enable_random_interleaving=true";

// Prints the medians of each comparison once all have run.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool Failed() const { return mFailed; }

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.error_occurred) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), run.error_message.c_str());
        mFailed = true;
      } else if (run.aggregate_name == "median") {
        // "anc_parse/floor" has its slash at 9, so the key is "anc_parse" and the ending picks the
        // floor field.
        const size_t slash = name.find('/');
        Times& times = mTimes[name.substr(0, slash)];
        (name.ends_with(kFloor) ? times.floor : times.measured) = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    for (const auto& [name, times] : mTimes) {
      // Zero means that this side left no median, as when it failed or was filtered out on the
      // command line. Skipping it also avoids dividing by zero.
      if (times.measured == 0 || times.floor == 0) continue;
      std::printf("%s %.1f %.1f %.2f\n", name.c_str(), times.measured, times.floor, times.measured / times.floor);
    }
  }

 private:
  struct Times {
    double measured = 0;
    double floor = 0;
  };

  std::map<std::string, Times> mTimes;
  bool mFailed = false;
};

// A round trip between two threads otherwise measures mostly where the scheduler happened to put them.
void StayOnOneProcessor() {
  cpu_set_t processors;
  CPU_ZERO(&processors);
  // sched_getcpu gives -1 on failure, which would be no valid index, so processor 0 stands in.
  // Threads started later inherit the mask, hence the call before any benchmark runs.
  CPU_SET(std::max(sched_getcpu(), 0), &processors);
  sched_setaffinity(0, sizeof processors, &processors);
}

}  // namespace

Comparison::Comparison(const std::string& name, Function* measured, Function* floor) {
  for (const auto& [side, function] : {std::pair<const char*, Function*>{kMeasured, measured}, {kFloor, floor}}) {
    benchmark::RegisterBenchmark((name + "/" + side).c_str(), function)
        ->UseRealTime()
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
  }
}

}  // namespace vexa::bench

int main(int argc, char** argv) {
  std::string interleave = vexa::bench::kInterleave;
  std::vector<char*> arguments(argv, argv + argc);
  // Placed ahead of the user's own arguments, so that the same flag given on the command line is
  // parsed later and wins.
  arguments.insert(arguments.begin() + 1, interleave.data());
  int count = argc + 1;
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  vexa::bench::StayOnOneProcessor();
  vexa::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.Failed() ? 1 : 0;
}
