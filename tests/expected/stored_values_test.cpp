// Every architecture must draw and read out what amd64 does: each stored file against the
// lines this build computes, and the palette views' pictures against their stored markers.
#include "tests/expected/stored_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "chart/palette_views.h"
#include "tests/chart/bitmap_checks.h"

namespace {

std::string StoredPath(const std::string& name) {
  return FARBKREIS_SOURCE_DIR "/tests/expected/" + name;
}

class StoredValuesTest : public testing::TestWithParam<StoredFile> {};

// A difference names its line: the red level, the marker's slot and corner, the wheel's row,
// the strip's band or the window's position.
TEST_P(StoredValuesTest, ThisBuildGivesTheStoredLines) {
  const StoredFile& file = GetParam();
  const Lines stored = ReadStoredLines(StoredPath(file.name));
  const Lines computed = file.compute();
  ASSERT_FALSE(stored.empty()) << file.name;
  EXPECT_EQ(computed.size(), stored.size()) << file.name;
  constexpr int kShown = 10;
  int differing = 0;
  for (std::size_t i = 0; i < std::min(stored.size(), computed.size()); ++i) {
    if (computed[i] == stored[i]) continue;
    if (++differing <= kShown)
      ADD_FAILURE() << file.name << ": this build gives \"" << computed[i] << "\", stored \""
                    << stored[i] << "\"";
  }
  EXPECT_EQ(differing, 0) << file.name << ": lines that differ";
}

INSTANTIATE_TEST_SUITE_P(Files, StoredValuesTest, testing::ValuesIn(StoredFiles()),
                         [](const testing::TestParamInfo<StoredFile>& info) {
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

// The markers of a stored view file, "... rgb(r,g,b) corner x y" or "... grey v", as the chart
// and grey line they paint.
struct StoredMarkers {
  std::vector<Placed> chart;
  std::vector<int> greys;
};

StoredMarkers ParseMarkers(const Lines& lines) {
  StoredMarkers markers;
  for (const std::string& line : lines) {
    int r, g, b, x, y, v;
    const std::size_t at = std::min(line.find("rgb("), line.find("grey "));
    const char* text = line.c_str() + (at == std::string::npos ? 0 : at);
    if (std::sscanf(text, "rgb(%d,%d,%d) corner %d %d", &r, &g, &b, &x, &y) == 5)
      markers.chart.push_back({x, y, RGB(r, g, b)});
    else if (std::sscanf(text, "grey %d", &v) == 1)
      markers.greys.push_back(v);
    else
      ADD_FAILURE() << "not a marker: " << line;
  }
  return markers;
}

// The drawn pictures are the stored markers painted in order; a difference names the pixel.
TEST(StoredViews, PalettePicturesAreTheStoredMarkers) {
  const ShippedColours& shipped = Shipped();
  struct View {
    const char* file;
    ViewBitmaps drawn;
  };
  const View views[] = {
      {"named_view.txt",
       DrawNamedView(shipped.table, shipped.count, kChartSize, kGreyLineWidth, kGreyLineHeight)},
      {"netscape_view.txt", DrawNetscapeView(kChartSize, kGreyLineWidth, kGreyLineHeight)},
  };
  for (const View& view : views) {
    const StoredMarkers stored = ParseMarkers(ReadStoredLines(StoredPath(view.file)));
    EXPECT_TRUE(SamePixels(view.drawn.chart, ExpectedChart(stored.chart))) << view.file;
    EXPECT_TRUE(SamePixels(view.drawn.greyLine, ExpectedGreyLine(stored.greys))) << view.file;
  }
}

}  // namespace
