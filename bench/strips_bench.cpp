#include <benchmark/benchmark.h>

#include "catalogue/color_table.h"
#include "strips/sort_strips.h"

namespace {

constexpr int kNamedColourCount = 147;  // as many colours as the SVG names give

// 147 distinct colours spread over hues, lightness and a few greys, so every strip sorts
// keys with ties and without, as the named colours do.
ColorTableArray NamedColourStandIn() {
  ColorTableArray table{};
  constexpr unsigned kMultiplier = 2654435761u;  // Knuth's multiplicative hash
  for (int slot = 1; slot <= kNamedColourCount; ++slot) {
    const unsigned mixed = static_cast<unsigned>(slot) * kMultiplier;
    table[slot].Color = (slot % 16 == 0) ? RGB(slot, slot, slot) : Low24(mixed >> 4);
  }
  return table;
}

void BM_BuildSortStrips(benchmark::State& state) {
  const ColorTableArray table = NamedColourStandIn();
  SortTable sortTable{};
  for (auto _ : state) {
    auto strips = BuildSortStrips(table, kNamedColourCount, sortTable);
    benchmark::DoNotOptimize(strips);
  }
}
BENCHMARK(BM_BuildSortStrips);

}  // namespace
