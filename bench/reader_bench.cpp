// Reading the colour name file: the shipped list, as every start reads it, and lines far
// longer than any list needs, in ASCII and in UTF-8, which the reader streams through.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "catalogue/color_name_file.h"

namespace {

// Binary mode keeps the line ends as they are on disk. A file that cannot be opened yields an
// empty string, which the caller checks.
std::string ShippedList() {
  std::ifstream in(std::filesystem::path(FARBKREIS_SOURCE_DIR) / "data" / kColorNameFile,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Read(benchmark::State& state, const std::string& bytes) {
  // Allocated once, outside the timed loop, so the iterations measure reading alone and overwrite
  // the same table.
  auto table = std::make_unique<ColorTableArray>();
  for (auto _ : state) {
    const ReadResult result = ReadColorNames(bytes, *table);
    benchmark::DoNotOptimize(result.count);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ReadShippedList(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count; the
  // static loads the file once.
  static const std::string bytes = ShippedList();
  if (bytes.empty()) {
    state.SkipWithError("data/ColorNames.txt not found in the source tree");
    return;
  }
  Read(state, bytes);
}
BENCHMARK(BM_ReadShippedList)->Unit(benchmark::kMicrosecond);

// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr std::size_t kLongLineBytes = 16 << 20;

void BM_ReadLongAsciiName(benchmark::State& state) {
  static const std::string bytes = " " + std::string(kLongLineBytes, 'n') + " 10,20,30\n";
  Read(state, bytes);
}
BENCHMARK(BM_ReadLongAsciiName)->Unit(benchmark::kMillisecond);

void BM_ReadLongUtf8Name(benchmark::State& state) {
  static const std::string bytes = [] {
    // Whole five-byte words are appended, so the two-byte ü is never split: 1 + 5 * 3,355,443
    // gives exactly 16,777,216 bytes before the colour values.
    std::string text = " ";
    while (text.size() < kLongLineBytes) text += "gr\xC3\xBCn";
    return text + " 10,20,30\n";
  }();
  Read(state, bytes);
}
BENCHMARK(BM_ReadLongUtf8Name)->Unit(benchmark::kMillisecond);

}  // namespace
