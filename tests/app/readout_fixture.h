#pragma once
// Drives the window with real mouse events through its native window, so that the routing of
// presses, moves and releases is under test, not only the handlers.

#include <QRadioButton>

#include "platform/qt/image_control.h"
#include "readout/status_panels.h"
#include "tests/app/form_fixture.h"
#include "tests/support/marker_point.h"

class ReadoutTest : public FormTest {
 protected:
  void SetUp() override {
    UseShippedColors();
    OpenForm();
  }

  // Window coordinates of a point given relative to a control.
  QPoint At(const QWidget* control, int x, int y) { return control->mapTo(&form(), QPoint(x, y)); }
  QPoint OnChart(int X, int Y) { return At(form().ColorImage, X, Y); }
  // A pixel of red's marker, in the named and the web-safe view.
  QPoint OnRedMarker() {
    const QPoint red = InsideMarker(255, 0, 0);
    return OnChart(red.x(), red.y());
  }

  void Press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window(), button, Qt::NoModifier, p);
  }
  void Release(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(window(), button, Qt::NoModifier, p);
  }
  void Move(QPoint p) { QTest::mouseMove(window(), p); }

  void ChooseView(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->isChecked());
  }

  // The five read-out panels, in their order on the bar.
  std::vector<std::string> Readout() {
    std::vector<std::string> texts;
    for (int i : panels::kReadout) texts.push_back(panel(i).toStdString());
    return texts;
  }
  // The slot that holds `name` in the shipped table, as the read-out numbers it.
  std::string SlotOf(const std::string& name) {
    for (int slot = ColorCount; slot >= 1; --slot)
      if (ColorTable[slot].Name == name) return std::to_string(slot) + ".";
    ADD_FAILURE() << name << " is not in the table";
    return {};
  }
};
