// The plots' drawing work on the in-memory screen (no window is installed
// here, so showframe returns at once), each beside its floor: the same
// count of bare double-precision exp, sin, cos and sqrt calls, on arguments
// of the same size, that the formulas of the plot need.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench.h"
#include "datilinea.h"
#include "graphics.h"
#include "keyboard.h"
#include "animazione.h"
#include "grandezze.h"
#include "inviluppo.h"
#include "misura.h"
#include "piano.h"
#include "tastifinestra.h"

namespace {

constexpr int kTracePoints = 2000;     // points of each animated trace pair
constexpr int kEnvelopePoints = 20000;

// Animation frames: grid, direct and reflected waves drawn (and the total,
// with `total`), shown, and erased. No key is waiting, so the erasing runs to
// the end.
void frames(benchmark::State& state, bool total) {
  bench::example_report();
  keyboard::reset();
  Impostazioni vista;
  vista.totale = total;
  animazione::impostazione();
  animazione::Animazione a(bench::sessione().linea);
  float shift = 0;
  for ([[maybe_unused]] auto _ : state) {
    a.fotogramma(shift, vista);
    shift = reale(shift + 0.13083333333333333);
  }
}

void frame(benchmark::State& state) { frames(state, false); }
void frame_total(benchmark::State& state) { frames(state, true); }

// Per point pair of a trace: two sines, and with `decays` the exp the
// voltage and the current share.
double trace_floor(double growth, double shift, double phase1, double phase2, bool decays) {
  const Costanti& c = bench::sessione().linea.risultati.costanti;
  const double step = lunghezza(bench::sessione().linea.usati, c) / kTracePoints;
  const double k = 6.28 / c.lambda;
  double sum = 0;
  for (int n = 0; n < kTracePoints; ++n) {
    const double x = n * step;
    const double e = decays ? std::exp(growth * x) : growth * x;
    sum += e * std::sin(k * x - shift + phase1 * 3.14 / 180) +
           e * std::sin(k * x - shift + phase2 * 3.14 / 180);
  }
  return sum;
}

// `passes`: 1 counts what the frame computes, the sines of its two
// drawings (the decays are computed once a line, and erasing replays the
// points drawn); 2 counts what it would compute if each drawing and each
// erasure evaluated every point again, decays included.
void frame_floor_passes(benchmark::State& state, int passes) {
  bench::example_report();
  const double a = bench::sessione().linea.risultati.costanti.alfa;
  const bool decays = passes > 1;
  double shift = 0;
  for ([[maybe_unused]] auto _ : state) {
    const Onde& d = bench::sessione().linea.risultati.onde;
    double sum = 0;
    for (int pass = 0; pass < passes; ++pass) {
      sum += trace_floor(-a, shift, d.argVdc, d.argIdc, decays) +
             trace_floor(a, -shift, d.argVrc, d.argIrc + 180, decays);
    }
    benchmark::DoNotOptimize(sum);
    shift += 0.13083333333333333;
  }
}

void frame_floor(benchmark::State& state) { frame_floor_passes(state, 1); }
void frame_floor_recomputed(benchmark::State& state) { frame_floor_passes(state, 2); }

// The whole envelope, 20000 points; the key its final read takes is pushed
// first, as the key that stopped the animation would be waiting.
void envelope(benchmark::State& state) {
  bench::example_report();
  keyboard::reset();
  animazione::impostazione();
  Piano piano(bench::sessione());
  for ([[maybe_unused]] auto _ : state) {
    keyboard::push('x');
    piano.inviluppo();
  }
}

// A key changing a value in the panel, with the envelope shown: R one step
// of the E24 series up, then down again at the next iteration (10 and 11
// ohm/km), each change the report's results recomputed, the envelope
// computed and drawn again whole, the panel over it. On the in-memory
// screen: what the window then presents is window_value_change's.
void value_change(benchmark::State& state) {
  const auto piano = bench::envelope_shown(true);
  int verso = 1;
  for ([[maybe_unused]] auto _ : state) {
    piano->ritocca(verso);
    verso = -verso;
  }
}

// The probe's step (Right, then Left at the next iteration) by 1/200 of the
// line from the generator, on the envelope: drawn again whole, with the
// probe's cursor and box over it.
void probe_step(benchmark::State& state) {
  const auto piano = bench::envelope_shown(false);
  piano->spostasonda(-misura::kPassi);
  int passi = misura::kPassi / 200;
  for ([[maybe_unused]] auto _ : state) {
    piano->spostasonda(passi);
    passi = -passi;
  }
}

// Per point: cos and sin of beta d, exp of alfa d and of -alfa d, and two
// moduli (sqrt); one more exp for the full scale.
void envelope_floor(benchmark::State& state) {
  bench::example_report();
  const Costanti& k = bench::sessione().linea.risultati.costanti;
  const double l = lunghezza(bench::sessione().linea.usati, k);
  const double a = k.alfa, b = k.beta;
  for ([[maybe_unused]] auto _ : state) {
    double sum = std::exp(a * l);
    for (int n = 0; n < kEnvelopePoints; ++n) {
      const double d = l - n * (l / kEnvelopePoints);
      const double c = std::cos(b * d), s = std::sin(b * d);
      const double up = std::exp(a * d), down = std::exp(-a * d);
      sum += std::sqrt(c * up * c * up + s * down * s * down) + std::sqrt(c * down + s * up + 2);
    }
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_total)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(frame_floor_recomputed)->Unit(benchmark::kMicrosecond);
BENCHMARK(envelope)->Unit(benchmark::kMicrosecond);
BENCHMARK(envelope_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(value_change)->Unit(benchmark::kMicrosecond);
BENCHMARK(probe_step)->Unit(benchmark::kMicrosecond);

namespace bench {

std::unique_ptr<Piano> envelope_shown(bool panel) {
  example_report();
  keyboard::reset();
  animazione::impostazione();
  auto piano = std::make_unique<Piano>(sessione());
  keyboard::push('x');
  piano->inviluppo();
  if (panel) piano->pannello();
  return piano;
}

}  // namespace bench
