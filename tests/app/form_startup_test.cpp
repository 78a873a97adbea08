// Start-up with the colour name file present, missing, unreadable or too long, and the view
// buttons and closing.
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <cerrno>
#include <system_error>

#include "platform/qt/image_control.h"
#include "tests/app/form_fixture.h"

namespace {

std::string ColorLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += " c" + std::to_string(i) + " " + std::to_string(i) + ",10,20\n";
  return text;
}

TEST_F(FormTest, ShippedFileFillsTheTableWithoutAnyMessage) {
  UseShippedColors();
  OpenForm();
  EXPECT_EQ(ColorCount, 147);
  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(plainMessages_.empty());
}

TEST_F(FormTest, MissingFileIsReportedAndTheWindowStillOpensEmpty) {
  UseColorFile(std::nullopt);
  OpenForm();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "Datei ColorNames.txt fehlt!");
  EXPECT_EQ(ColorCount, 0);
  EXPECT_TRUE(form().isVisible());
  // Strips and the named view show no colours.
  EXPECT_EQ(form().Sort0Image->Pixel(2, 0), clWhite);
  EXPECT_EQ(form().AchromImage->Pixel(4, 1), Cream);
}

TEST_F(FormTest, FolderNamedLikeTheFileCountsAsMissing) {
  UseColorFile(std::nullopt);
  std::filesystem::create_directory(workDir() / "ColorNames.txt");
  OpenForm();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "Datei ColorNames.txt fehlt!");
}

TEST_F(FormTest, UnreadableFileShowsTheSystemErrorAndSkipsTheRestOfStartUp) {
  UseColorFile(std::nullopt);
  // Reading this fails with an input/output error whoever reads it, root included.
  std::filesystem::create_symlink("/proc/self/mem", workDir() / "ColorNames.txt");
  OpenForm();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("ColorNames.txt"), std::string::npos) << errors_[0];
  // The system's reason in the language the system speaks ("Input/output error" in English).
  EXPECT_NE(errors_[0].find(std::generic_category().message(EIO)), std::string::npos) << errors_[0];
  EXPECT_EQ(ColorCount, 0);
  EXPECT_TRUE(form().isVisible());
  // The steps after the error did not run: the strips and the chart were never drawn.
  EXPECT_TRUE(form().Sort0Image->Picture().isNull());
  EXPECT_TRUE(form().ColorImage->Picture().isNull());
  // Where no chart was drawn, the window's Cream shows through.
  EXPECT_EQ(form().SurfacePixel(300, 300), Cream);
}

TEST_F(FormTest, TooManyColoursEndWithExitCodeOneBeforeTheWindowOpens) {
  UseColorFile(ColorLines(150));
  try {
    OpenForm();
    FAIL() << "the window opened";
  } catch (const ProgramHalted& halted) {
    EXPECT_EQ(halted.exitCode, 1);
  }
  ASSERT_EQ(plainMessages_.size(), 1u);
  EXPECT_EQ(plainMessages_[0], "Anzahl der definierten Farben übersteigt vorgesehene Maximalzahl");
  EXPECT_EQ(form_, nullptr);
}

TEST_F(FormTest, ExactlyTheLimitOpensTheWindow) {
  UseColorFile(ColorLines(149));
  OpenForm();
  EXPECT_EQ(ColorCount, 149);
  EXPECT_TRUE(plainMessages_.empty());
}

TEST_F(FormTest, ViewButtonRedrawsOnlyWhenItBecomesChecked) {
  UseShippedColors();
  OpenForm();
  TImage* chart = form().ColorImage;
  const QImage named = chart->Picture();
  const QImage strip = form().Sort1Image->Picture();

  // Clicking the checked button runs nothing: a mark left on the chart survives.
  QImage marked = named;
  marked.setPixel(0, 0, qRgb(1, 2, 3));
  chart->SetPicture(marked);
  QTest::mouseClick(form().svgRButton, Qt::LeftButton);
  EXPECT_EQ(chart->Pixel(0, 0), RGB(1, 2, 3));

  QTest::mouseClick(form().AllRButton, Qt::LeftButton);
  EXPECT_TRUE(form().AllRButton->isChecked());
  EXPECT_FALSE(form().svgRButton->isChecked());
  EXPECT_EQ(chart->Pixel(336, 336), clBlack);  // the wheel's centre

  QTest::mouseClick(form().NetRButton, Qt::LeftButton);
  EXPECT_TRUE(form().NetRButton->isChecked());
  EXPECT_NE(chart->Picture(), named);

  // Back to the named view: the table read at start-up is drawn again, the file not re-read.
  std::filesystem::remove("ColorNames.txt");
  QTest::mouseClick(form().svgRButton, Qt::LeftButton);
  EXPECT_EQ(chart->Picture(), named);
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(form().Sort1Image->Picture(), strip);  // the strips never change
}

TEST_F(FormTest, AcceleratorsWorkWithAndWithoutAlt) {
  UseShippedColors();
  OpenForm();
  form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  QTest::keyClick(&form(), Qt::Key_F);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form().AllRButton->isChecked(); }));
  QTest::keyClick(&form(), Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form().NetRButton->isChecked(); }));
  QTest::keyClick(&form(), Qt::Key_S);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form().svgRButton->isChecked(); }));
  EXPECT_TRUE(form().svgRButton->hasFocus());

  QTest::keyClick(&form(), Qt::Key_E);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form().isVisible(); }));
}

// Notes, for each focus a radio button takes, whether it was checked already.
class FocusWatch : public QObject {
 public:
  struct Seen {
    QObject* button;
    bool checked;
  };
  std::vector<Seen> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn)
      seen.push_back({watched, static_cast<QRadioButton*>(watched)->isChecked()});
    return false;
  }
};

// A screen reader reads a radio button's state as the focus arrives: a view's key, with or
// without Alt, checks the button first and then gives it the focus. The view's key of the
// view shown gives the focus and draws nothing.
TEST_F(FormTest, AViewKeyChecksItsButtonBeforeGivingItTheFocus) {
  UseShippedColors();
  OpenForm();
  form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  FocusWatch watch;
  for (QRadioButton* button : {form().AllRButton, form().NetRButton, form().svgRButton})
    button->installEventFilter(&watch);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QRadioButton* button;
  };
  const Case cases[] = {
      {Qt::Key_N, Qt::NoModifier, form().NetRButton},
      {Qt::Key_F, Qt::AltModifier, form().AllRButton},
      {Qt::Key_S, Qt::NoModifier, form().svgRButton},
      {Qt::Key_N, Qt::AltModifier, form().NetRButton},
      {Qt::Key_F, Qt::NoModifier, form().AllRButton},
      {Qt::Key_S, Qt::AltModifier, form().svgRButton},
  };
  for (const Case& c : cases) {
    const std::string what =
        c.button->objectName().toStdString() + (c.modifiers == Qt::AltModifier ? " with Alt" : "");
    watch.seen.clear();
    QTest::keyClick(&form(), c.key, c.modifiers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.button->hasFocus(); })) << what;
    EXPECT_TRUE(c.button->isChecked()) << what;
    ASSERT_EQ(watch.seen.size(), 1u) << what << ": one focus for the key";
    EXPECT_EQ(watch.seen[0].button, c.button) << what;
    EXPECT_TRUE(watch.seen[0].checked) << what << ": not checked yet when the focus arrived";
  }

  // The named view is shown: its key, from the exit button, only moves the focus.
  TImage* chart = form().ColorImage;
  QImage marked = chart->Picture();
  marked.setPixel(0, 0, qRgb(1, 2, 3));
  chart->SetPicture(marked);
  form().ExitButton->setFocus();
  QTest::keyClick(&form(), Qt::Key_S);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form().svgRButton->hasFocus(); }));
  EXPECT_EQ(chart->Pixel(0, 0), RGB(1, 2, 3));
}

TEST_F(FormTest, ExitButtonClosesTheWindow) {
  UseShippedColors();
  OpenForm();
  QTest::mouseClick(form().ExitButton, Qt::LeftButton);
  EXPECT_FALSE(form().isVisible());
}

}  // namespace
