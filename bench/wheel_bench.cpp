#include <benchmark/benchmark.h>

#include "chart/chart_geometry.h"
#include "chart/wheel.h"
#include "chart/wheel_reference.h"

namespace {

void BM_MakeWheelBitmap(benchmark::State& state) {
  for (auto _ : state) {
    TBitmap wheel = MakeWheelBitmap(kChartSize);
    benchmark::DoNotOptimize(wheel.ScanLine(kChartCentre));
  }
}
BENCHMARK(BM_MakeWheelBitmap)->Unit(benchmark::kMicrosecond);

// The plain per-pixel computation, square root and arc tangent each time, for comparison.
void BM_MakeWheelBitmapReference(benchmark::State& state) {
  for (auto _ : state) {
    TBitmap wheel = MakeWheelBitmapReference(kChartSize);
    benchmark::DoNotOptimize(wheel.ScanLine(kChartCentre));
  }
}
BENCHMARK(BM_MakeWheelBitmapReference)->Unit(benchmark::kMicrosecond);

}  // namespace
