// The benchmarks, then each piece of work beside its floor: the time of the
// work over the time of its floor, and the target where there is one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench.h"
#include "display.h"
#include "window.h"

namespace {

struct Pair {
  const char* label;
  const char* work;
  const char* floor;
  double target_ratio;   // 0: none
  double target_micros;  // 0: none
  bool cpu = false;      // processor time, where a display server works meanwhile
};

constexpr Pair kPairs[] = {
    // The decays are computed once a line and erasing replays the drawn
    // points, so a frame computes the sines of its two drawings only: that
    // count is shown, and the count it would make if it computed the decays
    // and every erased point again.
    {"frame", "frame", "frame_floor", 0, 280},
    {"frame/all recomputed", "frame", "frame_floor_recomputed", 1.25, 0},
    {"frame_total", "frame_total", "frame_floor", 0, 0},
    {"envelope", "envelope", "envelope_floor", 0, 5000},
    {"report", "report", "report_floor", 0, 0},
    {"window_present", "window_present", "window_present_floor", 0, 200, true},
    // A key's change on the envelope within a frame (40 ms): a value of the
    // panel, the probe's step; in memory beside the bare maths of one
    // envelope, then presented in the window beside the same work unseen.
    {"value_change", "value_change", "envelope_floor", 0, 40000},
    {"probe_step", "probe_step", "envelope_floor", 0, 40000},
    {"value shown", "window_value_change", "value_change", 0, 40000},
    {"probe shown", "window_probe_step", "probe_step", 0, 40000},
};

// The console's table, and the real and processor time per iteration of every
// benchmark.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  FloorReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, the median (reported after the repetitions) wins.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
      const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
      real_[run.run_name.str()] = run.GetAdjustedRealTime() / unit * 1e6;
      cpu_[run.run_name.str()] = run.GetAdjustedCPUTime() / unit * 1e6;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void summary() const {
    std::printf("\n%-16s %12s %12s %8s   %s\n", "work", "time (us)", "floor (us)", "ratio", "target");
    for (const Pair& p : kPairs) {
      const auto& micros = p.cpu ? cpu_ : real_;
      const auto work = micros.find(p.work), floor = micros.find(p.floor);
      if (work == micros.end() || floor == micros.end()) continue;
      const double ratio = work->second / floor->second;
      std::printf("%-16s %12.1f %12.1f %8.2f   %s\n", p.label, work->second, floor->second, ratio,
                  verdict(p, work->second, ratio).c_str());
    }
  }

 private:
  static std::string verdict(const Pair& p, double micros, double ratio) {
    std::string text;
    char part[64];
    if (p.target_ratio > 0) {
      std::snprintf(part, sizeof part, "ratio <= %.2f %s", p.target_ratio,
                    ratio <= p.target_ratio ? "met" : "MISSED");
      text += part;
    }
    if (p.target_micros > 0) {
      std::snprintf(part, sizeof part, "%s%s <= %.0f us %s", text.empty() ? "" : ", ",
                    p.cpu ? "CPU" : "time", p.target_micros, micros <= p.target_micros ? "met" : "MISSED");
      text += part;
    }
    return text.empty() ? "-" : text;
  }

  std::map<std::string, double> real_, cpu_;  // per iteration, by benchmark
};

}  // namespace

int main(int argc, char** argv) {
  bench::register_window();  // last: once installed, the window paces frames
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.summary();
  display::shutdown();
  benchmark::Shutdown();
  return 0;
}
