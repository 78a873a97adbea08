#pragma once
// The one window: the chart, the grey line above it, the sorted strips beside it, the view
// buttons and the status bar with the pointer read-out. It creates, places and wires its
// controls; the pixels come from the chart and strips libraries.

#include <QWidget>
#include <cstdint>

#include "platform/core/bitmap.h"
#include "platform/core/color.h"
#include "readout/pointer_readout.h"
#include "strips/sort_strips.h"

class QLabel;
class QPushButton;
class QRadioButton;
class MouseRouter;
class PoliteAnnouncer;
class TImage;
class TStatusBar;

class TsvgForm : public QWidget {
  Q_OBJECT

 public:
  explicit TsvgForm(QWidget* parent = nullptr);

  // Controls, in the order of the layout.
  TImage* ColorImage;
  TStatusBar* StatusBar;
  QWidget* TopPanel;
  QRadioButton* AllRButton;
  QRadioButton* svgRButton;
  QRadioButton* NetRButton;
  TImage* LimitImage;
  QLabel* AchromLabel;
  TImage* AchromImage;
  TImage* LogoImage;
  QPushButton* ExitButton;
  QWidget* RightPanel;
  TImage* BorderImage;
  TImage* Sort0Image;
  QLabel* HSILabel;
  TImage* Sort1Image;
  TImage* Sort2Image;
  TImage* Sort3Image;
  QLabel* SVGLabel;
  QLabel* sortLabel;
  QLabel* nachLabel;

  bool IsTracking() const { return readout_.Tracking; }

  // What the window's own surface shows at a point of its client area: the chart's pixel,
  // Cream on the uncovered margin, kNoPixel under a panel or outside.
  TColor SurfacePixel(int x, int y) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void CreateControls();
  void CreateTopPanel();
  void CreateRightPanel();
  void CreateStatusBar();
  void WireMouse();
  void WireKeys();
  void LayoutEdgePanels();
  // Names, descriptions and roles for assistive technology (the texts: accessible_texts.h).
  void DescribeSurfaces();
  void NameChart();

  // Event handlers.
  void FormCreate();
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void FormMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
  void ColorImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void ColorImageMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
  void ColorImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void AchromImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void AchromImageMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
  void AchromImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void Sort0ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void Sort0ImageMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
  void Sort0ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void Sort1ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void Sort1ImageMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
  void Sort1ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void Sort2ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void Sort2ImageMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
  void Sort2ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void Sort3ImageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void Sort3ImageMouseMove(Qt::KeyboardModifiers shift, int X, int Y);
  void Sort3ImageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
  void ExitButtonClick();
  void AllRButtonClick();
  void svgRButtonClick();
  void NetRButtonClick();

  // Read-out (pointer_handlers.cpp): each image's pixel under the pointer goes to readout_,
  // whose texts go to the status bar, and whose colour a screen reader is told of.
  enum class ImageEvent { Press, Move };
  void ClearReadout();
  void ShowChartColor(ImageEvent event, int X, int Y);
  void ShowGreyColor(ImageEvent event, int X, int Y);
  void ShowStripColor(ImageEvent event, const TImage* strip, int X, int Y);
  void Route(ImageEvent event, const PointerAt& at);
  void EndTracking();  // a release on any of the six images
  void ShowReadout();

  PointerReadout readout_{ColorTable, ColorCount};
  PoliteAnnouncer* announcer_ = nullptr;

  // Drawing (views.cpp): thin members over the chart and strips libraries.
  void BuildSortStrips(SortTable& table);
  void DrawWheelView();
  void DrawNetscapeView();
  void DrawNamedView();
  static void PlotColor(TBitmap& bitmap, std::uint8_t R, std::uint8_t G, std::uint8_t B);
  static void PlotGrey(TBitmap& bitmap, std::uint8_t v);

  MouseRouter* router_ = nullptr;
};

// The application's main window.
extern TsvgForm* svgForm;
