// A read-out panel shows each text as large as its room allows, shortens what cannot fit, and
// tells a screen reader the whole text.
#include "platform/qt/status_bar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>

namespace {

constexpr int kPanelWidth = 80;

TEST(StatusBarTest, EachTextTakesTheLargestFontThatFitsAndTheRestIsShortened) {
  TStatusBar bar({{kPanelWidth, Qt::AlignLeft, PanelBevel::Lowered, PanelStyle::Text, {}},
                  {10, Qt::AlignLeft, PanelBevel::None, PanelStyle::OwnerDraw, {}}});
  QFont barFont;
  barFont.setPixelSize(11);
  bar.setFont(barFont);
  bar.resize(200, 21);
  auto* label = qobject_cast<QLabel*>(bar.PanelWidget(0));
  ASSERT_NE(label, nullptr);
  const int room = label->contentsRect().width() - label->indent();

  enum class Shown { AsIs, Smaller, Shortened };
  struct Case {
    QString text;
    Shown shown;
  };
  const QString longName = QStringLiteral("darkolivegreenish");
  const QString overlongName = QString(QStringLiteral("verylongcolourname")).repeated(4);
  // The order matters: each text follows one that was shown otherwise.
  const Case cases[] = {
      {QStringLiteral("red"), Shown::AsIs},  {longName, Shown::Smaller},
      {QStringLiteral("navy"), Shown::AsIs},  // back in the bar's font after a smaller one
      {overlongName, Shown::Shortened},      {QStringLiteral("tan"), Shown::AsIs},
      {overlongName, Shown::Shortened},      {longName, Shown::Smaller},
  };
  for (const Case& c : cases) {
    bar.SetPanelText(0, c.text);
    const std::string name = c.text.toStdString();
    const QFontMetrics shownMetrics(label->font());
    EXPECT_EQ(bar.PanelText(0), c.text) << name;
    EXPECT_LE(shownMetrics.horizontalAdvance(label->text()), room) << name;
    const int shownSize = QFontInfo(label->font()).pixelSize();
    switch (c.shown) {
      case Shown::AsIs:
        EXPECT_TRUE(label->font() == bar.font()) << name << " shown at " << shownSize << " px";
        EXPECT_EQ(label->text(), c.text) << name;
        break;
      case Shown::Smaller:
        EXPECT_LT(shownSize, 11) << name;
        EXPECT_EQ(label->text(), c.text) << name;
        break;
      case Shown::Shortened:
        // Still a legible size, with as much of the name as the room takes.
        EXPECT_GE(shownSize, 6) << name;
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
        EXPECT_TRUE(c.text.startsWith(label->text().chopped(1))) << label->text().toStdString();
        EXPECT_GT(label->text().size(), 10) << label->text().toStdString();
        break;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), name);
  }
}

}  // namespace
