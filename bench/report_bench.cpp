// The four report pages' arithmetic, with their number reads and formatting:
// one iteration is one whole report. Its floor: the bare transcendental
// functions the formulas of the pages call.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench.h"
#include "datilinea.h"
#include "caricolinea.h"
#include "costantilinea.h"
#include "grandezze.h"
#include "ondecarico.h"
#include "potenzelinea.h"
#include "console_capture.h"
#include "ending.h"
#include "keyboard.h"

namespace {

// The line and its page's key, the load, the keys of the load and waves
// pages, and the powers page's key: the piped order of one report.
constexpr char kReportKeys[] = "10\n40\n1\n0.4\n1000\n2\n\n50\n30\n100\n\n\n\n\n\n\n";

[[noreturn]] void too_few_keys(int status) {
  std::fprintf(stderr, "the report asked for more keys than it takes (status %d)\n", status);
  std::exit(1);
}

std::string& output() {
  static std::string text;
  return text;
}

void run_report() {
  console::capture(&output());
  output().clear();
  console::reset();
  keyboard::reset();
  for (const char* k = kReportKeys; *k; ++k) keyboard::push(static_cast<unsigned char>(*k));
  keyboard::close_input();
  try {
    costantilinea(bench::sessione().linea);
    caricolinea(bench::sessione().linea);
    ondecarico(bench::sessione().linea);
    potenzelinea(bench::sessione().linea);
  } catch (const platform::End& end) {  // input ran out inside a page
    too_few_keys(end.status);
  }
}

void report(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    run_report();
    benchmark::DoNotOptimize(output().data());
  }
}

// The report's results alone, computed from the values typed, as a second
// front end asks for them: no keys, no formatting.
void results(benchmark::State& state) {
  const Ingressi typed{10, 40, 1, 0.4f, 1000, 2, 50, 30, 100};
  for ([[maybe_unused]] auto _ : state) {
    const Risultati r = risultati(letti(typed));
    benchmark::DoNotOptimize(r);
  }
}

// Per report: sqrt 12 times (phase velocity 2, attenuation 2, phase
// constant 1, Ro 1, load current 1, reflection coefficient 1, the four wave
// moduli, the generator's voltage and current), atan2 7 (load current 1,
// reflection coefficient 2, the four wave phases), exp 4 (the waves carried
// to the generator 2, the generator's sums 2), cos 1 and sin 1 (those sums),
// log10 2; for the example line, which is not low-loss at 1 kHz, the
// notice's two complex square roots and a complex division, and Zi's
// division.
void report_floor(benchmark::State& state) {
  double v = 1.2345;
  benchmark::DoNotOptimize(v);
  for ([[maybe_unused]] auto _ : state) {
    double sum = 0;
    for (int k = 0; k < 12; ++k) sum += std::sqrt(v + k);
    for (int k = 0; k < 7; ++k) sum += std::atan2(v * k, v + k);
    for (int k = 0; k < 4; ++k) sum += std::exp(v * k);
    sum += std::cos(v) + std::sin(v + 1);
    for (int k = 0; k < 2; ++k) sum += std::log10(v + k);
    const std::complex<double> z(v, 2 * v), w(3 * v, -v);
    sum += std::abs(std::sqrt(z / w)) + std::abs(std::sqrt(z * w)) + std::abs(w / z);
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(report)->Unit(benchmark::kMicrosecond);
BENCHMARK(report_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(results)->Unit(benchmark::kMicrosecond);

namespace bench {

Sessione& sessione() {
  static Sessione s;
  return s;
}

void example_report() { run_report(); }

}  // namespace bench
