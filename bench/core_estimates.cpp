// The two speed estimates (run at every paint) and the outline rules over all their cases.
#include <benchmark/benchmark.h>

#include <cstring>

#include "app/document/model_reset.h"
#include "estimate/speed_estimates.h"
#include "model/flight_model.h"
#include "model/outline.h"
#include "view/view_state.h"

namespace {

void BM_EstimateMaxSpeed(benchmark::State& state) {
  ResetModel();
  for (auto _ : state) benchmark::DoNotOptimize(EstimateMaxSpeed());
}
BENCHMARK(BM_EstimateMaxSpeed);

void BM_EstimateMinSpeed(benchmark::State& state) {
  ResetModel();
  for (auto _ : state) benchmark::DoNotOptimize(EstimateMinSpeed());
}
BENCHMARK(BM_EstimateMinSpeed);

// All 19 cases, each from the default outline with its point released somewhere off.
void BM_ApplyOutlineConstraintsAllCases(benchmark::State& state) {
  ResetModel();
  UpdateLayout(464, 496);
  for (auto _ : state) {
    for (int n = 0; n < kEditablePointCount; ++n) {
      std::memcpy(outline, kDefaultOutline, sizeof kDefaultOutline);
      outline[n].x += 500;
      outline[n].y -= 300;
      ApplyOutlineConstraints(n, CurrentOutlineBounds());
    }
    benchmark::DoNotOptimize(outline);
  }
  state.SetItemsProcessed(state.iterations() * kEditablePointCount);
}
BENCHMARK(BM_ApplyOutlineConstraintsAllCases);

}  // namespace

BENCHMARK_MAIN();
