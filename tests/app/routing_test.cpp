// Who receives a press, a move and a release: only the left button captures.
#include <QLabel>

#include "tests/app/readout_fixture.h"

namespace {

using Texts = std::vector<std::string>;

TEST_F(ReadoutTest, LeftCaptureSendsMovesAndReleaseToThePressedImage) {
  Press(At(form().AchromImage, 258, 0));
  Move(OnChart(336, 336));  // over the chart, but the grey line holds the pointer
  EXPECT_EQ(panel(9), QStringLiteral("unbunt"));
  Release(OnChart(336, 336));
  EXPECT_FALSE(form().IsTracking());
  EXPECT_EQ(Readout(), Texts(5, ""));
}

TEST_F(ReadoutTest, RightPressReleasedOverALabelKeepsTracking) {
  ChooseView(form().AllRButton);
  Press(OnChart(436, 336), Qt::RightButton);
  Release(At(form().nachLabel, 5, 5), Qt::RightButton);  // a label has no handler
  EXPECT_TRUE(form().IsTracking());
  // With no button held, moves over any of the six images keep the read-out going.
  Move(OnChart(336, 236));
  EXPECT_EQ(Readout()[2], "#51643D");
  Move(At(form().AchromImage, 2, 0));
  EXPECT_EQ(Readout(), (Texts{SlotOf("black"), "black", "#000000", "rgb(0,0,0)", "unbunt"}));
  // A move onto the uncovered margin ends it.
  Move(QPoint(0, 300));
  EXPECT_FALSE(form().IsTracking());
  EXPECT_EQ(Readout(), Texts(5, ""));
  // And with tracking off, moves over the images change nothing.
  Move(OnChart(336, 236));
  EXPECT_EQ(Readout(), Texts(5, ""));
}

TEST_F(ReadoutTest, ReleaseOverAnyImageEndsTrackingWhereverThePressWas) {
  const std::vector<QPoint> releases = {At(form().Sort2Image, 2, 2), At(form().AchromImage, 3, 1),
                                        OnChart(200, 200), At(form().Sort0Image, 0, 0)};
  for (const QPoint& where : releases) {
    Press(OnChart(336, 336), Qt::RightButton);
    ASSERT_TRUE(form().IsTracking());
    Release(where, Qt::RightButton);
    EXPECT_FALSE(form().IsTracking()) << where.x() << "," << where.y();
    EXPECT_EQ(Readout(), Texts(5, ""));
  }
}

TEST_F(ReadoutTest, MiddleButtonOutsideTheWindowReachesNobody) {
  ChooseView(form().AllRButton);
  Press(OnChart(436, 336), Qt::MiddleButton);
  const Texts before = Readout();
  Move(QPoint(-50, 300));
  Release(QPoint(-50, 300), Qt::MiddleButton);
  EXPECT_EQ(Readout(), before);
  EXPECT_TRUE(form().IsTracking());
  // A press on the margin ends it.
  Press(QPoint(0, 300), Qt::RightButton);
  EXPECT_FALSE(form().IsTracking());
  EXPECT_EQ(Readout(), Texts(5, ""));
  Release(QPoint(0, 300), Qt::RightButton);
}

TEST_F(ReadoutTest, OtherControlsTouchNothing) {
  // Tracking on, with the right button released over a panel.
  Press(OnRedMarker(), Qt::RightButton);
  Release(At(form().RightPanel, 10, 660), Qt::RightButton);  // below the strips' frame
  const Texts shown = Readout();
  for (QPoint p :
       {At(form().HSILabel, 3, 3), At(form().LogoImage, 5, 5), At(form().BorderImage, 0, 100),
        At(form().StatusBar, 300, 10), At(form().TopPanel, 640, 22)}) {
    Press(p, Qt::LeftButton);
    Move(p + QPoint(1, 0));
    Release(p + QPoint(1, 0), Qt::LeftButton);
    EXPECT_TRUE(form().IsTracking()) << p.x() << "," << p.y();
    EXPECT_EQ(Readout(), shown);
  }
  // A left press on a label captures the pointer for the label: the chart then gets nothing.
  Press(OnChart(336, 336), Qt::RightButton);
  Release(OnChart(336, 336), Qt::RightButton);
  Press(At(form().AchromLabel, 5, 5));
  Move(OnRedMarker());
  EXPECT_EQ(Readout(), Texts(5, ""));
  Release(OnRedMarker());
  EXPECT_EQ(Readout(), Texts(5, ""));
}

TEST_F(ReadoutTest, ViewChangeLeavesTrackingAndReadoutAlone) {
  Press(OnRedMarker(), Qt::RightButton);
  Release(At(form().nachLabel, 2, 2), Qt::RightButton);
  const Texts shown = Readout();
  ChooseView(form().NetRButton);
  EXPECT_TRUE(form().IsTracking());
  EXPECT_EQ(Readout(), shown);
}

TEST_F(ReadoutTest, SurfaceFollowsThePanelsWhenTheWindowGrows) {
  // Lift the fixed size as maximising would; the panels follow the edges.
  form().setFixedSize(800, 800);
  EXPECT_EQ(form().RightPanel->x(), 774);
  EXPECT_EQ(form().StatusBar->y(), 779);
  const QRgb lastColumn = form().ColorImage->Picture().pixel(673, 300);
  const TColor expected = RGB(qRed(lastColumn), qGreen(lastColumn), qBlue(lastColumn));
  EXPECT_EQ(form().SurfacePixel(674, 324), expected);  // no longer under the right panel
  EXPECT_EQ(form().SurfacePixel(700, 300), Cream);     // free client area
  EXPECT_EQ(form().SurfacePixel(700, 790), kNoPixel);  // status bar
}

}  // namespace
