// The window's drawing members: each asks the chart or strips library for bitmaps and hands
// them to its image controls, which keep them as their pictures.
#include <utility>

#include "app/svg_form.h"
#include "catalogue/color_table.h"
#include "chart/marker.h"
#include "chart/palette_views.h"
#include "chart/wheel.h"
#include "platform/qt/image_control.h"

namespace {

// Taking the view by value lets both bitmaps be moved out of the caller's temporary.
void Show(TImage* chart, TImage* greyLine, ViewBitmaps view) {
  chart->Draw(std::move(view.chart));
  greyLine->Draw(std::move(view.greyLine));
}

}  // namespace

// The member hides the library function of the same name, so the leading :: is needed to reach the
// library here and in the members below.
void TsvgForm::BuildSortStrips(SortTable& table) {
  std::array<TBitmap, 4> strips = ::BuildSortStrips(ColorTable, ColorCount, table);
  const std::array<TImage*, 4> images = {Sort0Image, Sort1Image, Sort2Image, Sort3Image};
  // Strips and images pair by index, so the array's order must follow the order in which the
  // library returns the strips.
  for (std::size_t i = 0; i < images.size(); ++i) images[i]->Draw(std::move(strips[i]));
}

// The bitmaps are sized from the controls, so their geometry must be set before a view is drawn;
// the constructor runs CreateControls before FormCreate for that.
void TsvgForm::DrawWheelView() {
  Show(ColorImage, AchromImage,
       ::DrawWheelView(ColorImage->width(), AchromImage->width(), AchromImage->height()));
}

void TsvgForm::DrawNetscapeView() {
  Show(ColorImage, AchromImage,
       ::DrawNetscapeView(ColorImage->width(), AchromImage->width(), AchromImage->height()));
}

void TsvgForm::DrawNamedView() {
  Show(ColorImage, AchromImage,
       ::DrawNamedView(ColorTable, ColorCount, ColorImage->width(), AchromImage->width(),
                       AchromImage->height()));
}

void TsvgForm::PlotColor(TBitmap& bitmap, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  ::PlotColor(bitmap, R, G, B);
}

void TsvgForm::PlotGrey(TBitmap& bitmap, std::uint8_t v) {
  ::PlotGrey(bitmap, v);
}
