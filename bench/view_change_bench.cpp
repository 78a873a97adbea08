// Time from a click on a view's radio button to the new chart being painted, in the real
// window. Clicks go through the window (as the X server would deliver them), the button's
// handler draws the view, and the clock stops when the chart image has finished its paint
// event. A program of its own, so the shipped binary carries no timing code.
//
//   farbkreis_view_bench [repetitions]    (run where ColorNames.txt is, on any Qt platform)
#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/application_start.h"
#include "app/svg_form.h"
#include "platform/qt/image_control.h"

namespace {

// Notes when the chart has been painted: the event filter sees the paint event before the
// image handles it, and the next loop turn afterwards finds the flag set.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

struct View {
  const char* name;
  QRadioButton* button;
  std::vector<double> ms;
};

}  // namespace

int main(int argc, char** argv) {
  const auto application = StartApplication(argc, argv);
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

  TsvgForm form;
  svgForm = &form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    std::fprintf(stderr, "the window was never exposed\n");
    return 2;
  }
  PaintWatch watch;
  form.ColorImage->installEventFilter(&watch);

  View views[] = {{"wheel", form.AllRButton, {}},
                  {"Netscape", form.NetRButton, {}},
                  {"named", form.svgRButton, {}}};
  QWindow* window = form.windowHandle();
  for (int round = 0; round < repetitions + 1; ++round) {
    for (View& view : views) {
      const QPoint at = view.button->mapTo(&form, QPoint(8, view.button->height() / 2));
      const QImage before = form.ColorImage->Picture();
      watch.painted = false;
      QElapsedTimer clock;
      clock.start();
      QTest::mousePress(window, Qt::LeftButton, {}, at);
      QTest::mouseRelease(window, Qt::LeftButton, {}, at);
      while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents);
      const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      if (!view.button->isChecked()) {
        std::fprintf(stderr, "the click did not choose the %s view\n", view.name);
        return 2;
      }
      if (form.ColorImage->Picture() == before) {
        std::fprintf(stderr, "the %s view left the chart as it was\n", view.name);
        return 2;
      }
      if (round > 0) view.ms.push_back(ms);  // the first round warms caches up
    }
  }

  std::printf("{");
  bool first = true;
  for (View& view : views) {
    std::sort(view.ms.begin(), view.ms.end());
    const double median = view.ms[view.ms.size() / 2];
    std::printf("%s\"%s\": {\"median_ms\": %.3f, \"worst_ms\": %.3f, \"runs\": %zu}",
                first ? "" : ", ", view.name, median, view.ms.back(), view.ms.size());
    first = false;
  }
  std::printf("}\n");
  return 0;
}
