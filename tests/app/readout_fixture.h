#pragma once
// Drives the window with real mouse events through its native window, so that the routing of
// presses, moves and releases is under test, not only the handlers.

#include <QRadioButton>

#include "platform/qt/image_control.h"
#include "readout/status_panels.h"
#include "tests/app/form_fixture.h"

class ReadoutTest : public FormTest {
 protected:
  void SetUp() override {
    UseShippedColors();
    OpenForm();
  }

  // Window coordinates of a point given relative to a control.
  QPoint At(const QWidget* control, int x, int y) { return control->mapTo(&form(), QPoint(x, y)); }
  QPoint OnChart(int X, int Y) { return At(form().ColorImage, X, Y); }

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
