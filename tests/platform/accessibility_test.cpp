// What assistive technology reads of a widget given a role, and of labels that name several
// widgets: the role, Qt's own name, and the relations both ways.
#include "platform/qt/accessibility.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

QAccessibleInterface* Interface(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

// The widgets `widget` has the relation to, in any order.
std::vector<QObject*> Related(QWidget* widget, QAccessible::Relation relation) {
  std::vector<QObject*> objects;
  for (const auto& [other, kind] : Interface(widget)->relations(relation))
    if (kind == relation) objects.push_back(other->object());
  std::sort(objects.begin(), objects.end());
  return objects;
}

TEST(AccessibilityTest, ALabelNamesEveryWidgetItIsSetForAndNothingElse) {
  QWidget bar;
  auto* field = new QLabel(&bar);
  auto* hex = new QLabel(&bar);
  auto* rgb = new QLabel(&bar);
  auto* info = new QLabel(&bar);
  SetLabelledBy(*hex, *field);
  SetLabelledBy(*rgb, *field);
  field->setText(QStringLiteral("RGB:"));
  hex->setText(QStringLiteral("#FF0000"));
  rgb->setText(QStringLiteral("rgb(255,0,0)"));
  info->setText(QStringLiteral("Maustaste halten"));
  // A shortened text names its panel by its whole text.
  rgb->setAccessibleName(QStringLiteral("rgb(255,0,0) whole"));

  struct Row {
    QLabel* label;
    std::vector<QObject*> labelledBy;
    std::vector<QObject*> labelFor;
    QString name;
  };
  std::vector<QObject*> both = {hex, rgb};
  std::sort(both.begin(), both.end());
  const Row rows[] = {
      {field, {}, both, QStringLiteral("RGB:")},
      {hex, {field}, {}, QStringLiteral("#FF0000")},
      {rgb, {field}, {}, QStringLiteral("rgb(255,0,0) whole")},
      {info, {}, {}, QStringLiteral("Maustaste halten")},
  };
  for (const Row& row : rows) {
    const std::string name = row.name.toStdString();
    EXPECT_EQ(Related(row.label, QAccessible::Label), row.labelledBy) << name;
    EXPECT_EQ(Related(row.label, QAccessible::Labelled), row.labelFor) << name;
    // Still a label as Qt reports one: read-only text, its text as its name.
    QAccessibleInterface* iface = Interface(row.label);
    EXPECT_EQ(iface->role(), QAccessible::StaticText) << name;
    EXPECT_TRUE(iface->state().readOnly) << name;
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), name);
  }
}

TEST(AccessibilityTest, AWidgetTakesItsRoleAndKeepsQtsName) {
  // The role comes first, as in the window: Qt keeps the first account it gives of a widget,
  // and Qt 6.8 gives one as soon as the title is set.
  QWidget window;
  SetAccessibleRole(window, QAccessible::Window);
  window.setWindowTitle(QStringLiteral(" Farbkreis"));
  auto* chart = new QWidget(&window);
  auto* plain = new QWidget(&window);
  SetAccessibleRole(*chart, QAccessible::Graphic);
  chart->setAccessibleName(QStringLiteral("Farbtafel"));
  chart->setAccessibleDescription(QStringLiteral("Die Farben."));

  EXPECT_EQ(Interface(&window)->role(), QAccessible::Window);
  EXPECT_EQ(Interface(&window)->text(QAccessible::Name).toStdString(), " Farbkreis");
  EXPECT_EQ(Interface(chart)->role(), QAccessible::Graphic);
  EXPECT_EQ(Interface(chart)->text(QAccessible::Name).toStdString(), "Farbtafel");
  EXPECT_EQ(Interface(chart)->text(QAccessible::Description).toStdString(), "Die Farben.");
  EXPECT_EQ(Interface(plain)->role(), QAccessible::Client);
}

TEST(AccessibilityTest, AWindowIsNamedByItsTitleShownOrNot) {
  // Qt 6.9 and later read a window's title back from its native window, which a window gets
  // only when it is first shown.
  QWidget window;
  SetAccessibleRole(window, QAccessible::Window);
  window.setWindowTitle(QStringLiteral(" Farbkreis"));
  EXPECT_EQ(Interface(&window)->text(QAccessible::Name).toStdString(), " Farbkreis") << "hidden";
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(Interface(&window)->text(QAccessible::Name).toStdString(), " Farbkreis") << "shown";
  window.setWindowTitle(QStringLiteral(" Farbkreis, neu"));
  EXPECT_EQ(Interface(&window)->text(QAccessible::Name).toStdString(), " Farbkreis, neu")
      << "shown, then retitled";
  window.hide();
  window.setWindowTitle(QStringLiteral(" Farbkreis, versteckt"));
  EXPECT_EQ(Interface(&window)->text(QAccessible::Name).toStdString(), " Farbkreis, versteckt")
      << "hidden again, then retitled";
}

}  // namespace
