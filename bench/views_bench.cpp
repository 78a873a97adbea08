/*
 * Times drawing the wheel, Netscape and named views from scratch, bitmaps included, on every pass
 * of the Google Benchmark loop. The first two need only the chart sizes. The named view also needs
 * a colour table, which is built on first use and then shared; its origin goes into the
 * benchmark's label, since timings from different tables do not compare.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/color_name_file.h"
#include "chart/chart_geometry.h"
#include "chart/palette_views.h"
#include "chart/wheel.h"

namespace {

constexpr int kNamedColours = 147;

// The colour name file of the program when it is at hand, otherwise 147 made-up colours
// spread over the cube, every eleventh a grey.
struct NamedTable {
  ColorTableArray table{};
  std::int32_t count = 0;
  const char* source = "";
};

// The casts wrap each product modulo 256: slot 7 gives 259, 637 and 371, so red 3, green 125, blue
// 115 and chroma 122. As 37 is odd, no two of the 147 slots get the same red, so no colour occurs
// twice.
NamedTable MadeUpTable() {
  NamedTable t;
  for (int slot = 1; slot <= kNamedColours; ++slot) {
    const auto r = static_cast<std::uint8_t>(slot * 37);
    const auto g = static_cast<std::uint8_t>(slot % 11 == 0 ? r : slot * 91);
    const auto b = static_cast<std::uint8_t>(slot % 11 == 0 ? r : slot * 53);
    const int chroma = std::max({r, g, b}) - std::min({r, g, b});
    t.table[slot] = {"colour", RGB(r, g, b), static_cast<std::uint8_t>(chroma)};
  }
  t.count = kNamedColours;
  t.source = "made-up colours";
  return t;
}

const NamedTable& Named() {
  static const NamedTable named = [] {
    const auto file =
        std::filesystem::path(__FILE__).parent_path() / ".." / "data" / kColorNameFile;
    std::ifstream in(file, std::ios::binary);
    if (in) {
      // A table local to this attempt: if the read falls short, its partly filled slots are
      // dropped with it.
      NamedTable t;
      const ReadResult read = ReadColorNames(in, t.table);
      if (read.outcome == ReadOutcome::Complete && read.count > 0) {
        t.count = read.count;
        t.source = "data/ColorNames.txt";
        return t;
      }
    }
    return MadeUpTable();
  }();
  return named;
}

void BM_DrawWheelView(benchmark::State& state) {
  for (auto _ : state) {
    ViewBitmaps view = DrawWheelView(kChartSize, kGreyLineWidth, kGreyLineHeight);
    benchmark::DoNotOptimize(view.chart.ScanLine(0));
  }
}
BENCHMARK(BM_DrawWheelView)->Unit(benchmark::kMicrosecond);

void BM_DrawNetscapeView(benchmark::State& state) {
  for (auto _ : state) {
    ViewBitmaps view = DrawNetscapeView(kChartSize, kGreyLineWidth, kGreyLineHeight);
    benchmark::DoNotOptimize(view.chart.ScanLine(0));
  }
}
BENCHMARK(BM_DrawNetscapeView)->Unit(benchmark::kMicrosecond);

void BM_DrawNamedView(benchmark::State& state) {
  // Fetched ahead of the loop, so that reading the file is not timed.
  const NamedTable& named = Named();
  state.SetLabel(std::to_string(named.count) + " " + named.source);
  for (auto _ : state) {
    ViewBitmaps view =
        DrawNamedView(named.table, named.count, kChartSize, kGreyLineWidth, kGreyLineHeight);
    benchmark::DoNotOptimize(view.chart.ScanLine(0));
  }
}
BENCHMARK(BM_DrawNamedView)->Unit(benchmark::kMicrosecond);

}  // namespace
