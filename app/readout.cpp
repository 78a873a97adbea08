// The status bar's read-out of the colour under the pointer, and the mouse handlers that
// drive it.
#include <QString>

#include "app/chart_angle.h"
#include "app/svg_form.h"
#include "catalogue/color_table.h"
#include "catalogue/windows1252.h"
#include "measures/color_text.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/image_control.h"
#include "platform/qt/mouse_router.h"
#include "platform/qt/status_bar.h"

namespace {

// The strips' own white must read as a colour, so their background is one that never occurs.
constexpr TColor kStripBackground = 0xFEFEFE;

// The "#" is added here, so ColorToHex is expected to give the digits alone.
QString HexText(TColor c) {
  return QStringLiteral("#") + QString::fromStdString(ColorToHex(c));
}
QString RgbText(TColor c) {
  return QString::fromStdString(ColorToRgbText(c));
}
// Names are Windows-1252 bytes, as the colour list holds them.
QString NameText(const ColorDef& slot) {
  // The conversion has to come first, because QString::fromStdString reads its bytes as UTF-8 and
  // would garble a name with letters beyond ASCII.
  return QString::fromStdString(Windows1252ToUtf8(slot.Name));
}

}  // namespace

void TsvgForm::SetPanel(int panel, const QString& text) {
  StatusBar->SetPanelText(panel, text);
}

// Blanks the five read-out panels but leaves Tracking as it is, so it can also be used in the
// middle of a drag when a pixel has no name.
void TsvgForm::ClearReadout() {
  for (int panel : {kNumberPanel, kNamePanel, kHexPanel, kRgbPanel, kAnglePanel})
    SetPanel(panel, QString());
}

// Shows the chart's colour in two steps: number and name come from the colour table, while the
// hex, rgb and angle panels are filled from the pixel itself. So a colour without a table entry
// still shows its values.
void TsvgForm::ShowChartColor(int X, int Y) {
  const TColor c = Low24(SurfacePixel(X + ColorImage->x(), Y + ColorImage->y()));
  const int n = FindColor(c, clWhite);
  if (n > 0) {
    // The result of FindColor is also the index into ColorTable, and the panel shows it with a
    // full stop: 17 becomes "17.".
    SetPanel(kNumberPanel, QString::number(n) + '.');
    SetPanel(kNamePanel, NameText(ColorTable[n]));
  } else {
    // Removes the number and name of the colour read before, which the lines below would not
    // overwrite.
    ClearReadout();
  }
  // White is what the chart passes to FindColor as its background. It gets no values and no angle,
  // so after the clearing above the panels stay blank.
  if (c == clWhite) return;
  SetPanel(kHexPanel, HexText(c));
  SetPanel(kRgbPanel, RgbText(c));
  // The angle is taken from the chart's own X and Y, not the shifted window coordinates used for
  // the pixel, since its centre (336, 336) is a point of the chart.
  SetPanel(kAnglePanel, ChartAngleText(X, Y));
}

// Unlike the chart, a grey that is found takes its hex and rgb texts from the table entry, and the
// background is Cream, so white can be read as a colour here.
void TsvgForm::ShowGreyColor(int X, int Y) {
  const TColor c = Low24(AchromImage->Pixel(X, Y));
  const int n = FindColor(c, Cream);
  if (n > 0) {
    const ColorDef& slot = ColorTable[n];
    SetPanel(kNumberPanel, QString::number(n) + '.');
    SetPanel(kNamePanel, NameText(slot));
    SetPanel(kHexPanel, HexText(slot.Color));
    SetPanel(kRgbPanel, RgbText(slot.Color));
  } else {
    ClearReadout();
    // On the Cream background the hex and rgb panels stay blank, as ClearReadout left them.
    if (c != Cream) {
      SetPanel(kHexPanel, HexText(c));
      SetPanel(kRgbPanel, RgbText(c));
    }
  }
  // Has to come last: ClearReadout also blanks the angle panel. It is set for each pixel read
  // here, the background included.
  SetPanel(kAnglePanel, QStringLiteral("unbunt"));
}

// Takes the colour, not a position, because the strips show no angle. There is no background case
// as on the other surfaces: a colour that is not found still shows its hex and rgb values.
void TsvgForm::ShowStripColor(TColor c) {
  const int n = FindColor(c, kStripBackground);
  if (n > 0) {
    const ColorDef& slot = ColorTable[n];
    SetPanel(kNumberPanel, QString::number(n) + '.');
    SetPanel(kNamePanel, NameText(slot));
    SetPanel(kHexPanel, HexText(slot.Color));
    SetPanel(kRgbPanel, RgbText(slot.Color));
  } else {
    ClearReadout();
    SetPanel(kHexPanel, HexText(c));
    SetPanel(kRgbPanel, RgbText(c));
  }
}

// Connects the form and its six images to their handlers. Call it once the images exist, since
// their pointers are passed on here.
void TsvgForm::WireMouse() {
  router_ = new MouseRouter(this);
  using Button = Qt::MouseButton;
  using Keys = Qt::KeyboardModifiers;
  using Press = void (TsvgForm::*)(Button, Keys, int, int);
  using Move = void (TsvgForm::*)(Keys, int, int);
  // Wraps the member functions as callbacks that go through RunHandler. They hold copies of the
  // function pointers, as the parameters end with this call while the callbacks stay with the
  // router.
  const auto wire = [this](QWidget* control, Press down, Move move, Press up) {
    MouseHandlers handlers;
    // Press and release may be null and then stay unset; a move handler is required, as it is
    // wrapped without a test.
    if (down)
      handlers.down = [this, down](Button b, Keys k, int x, int y) {
        RunHandler([&] { (this->*down)(b, k, x, y); });
      };
    handlers.move = [this, move](Keys k, int x, int y) {
      RunHandler([&] { (this->*move)(k, x, y); });
    };
    if (up)
      handlers.up = [this, up](Button b, Keys k, int x, int y) {
        RunHandler([&] { (this->*up)(b, k, x, y); });
      };
    router_->SetHandlers(control, std::move(handlers));
  };
  wire(this, &TsvgForm::FormMouseDown, &TsvgForm::FormMouseMove, nullptr);
  wire(ColorImage, &TsvgForm::ColorImageMouseDown, &TsvgForm::ColorImageMouseMove,
       &TsvgForm::ColorImageMouseUp);
  wire(AchromImage, &TsvgForm::AchromImageMouseDown, &TsvgForm::AchromImageMouseMove,
       &TsvgForm::AchromImageMouseUp);
  wire(Sort0Image, &TsvgForm::Sort0ImageMouseDown, &TsvgForm::Sort0ImageMouseMove,
       &TsvgForm::Sort0ImageMouseUp);
  wire(Sort1Image, &TsvgForm::Sort1ImageMouseDown, &TsvgForm::Sort1ImageMouseMove,
       &TsvgForm::Sort1ImageMouseUp);
  wire(Sort2Image, &TsvgForm::Sort2ImageMouseDown, &TsvgForm::Sort2ImageMouseMove,
       &TsvgForm::Sort2ImageMouseUp);
  wire(Sort3Image, &TsvgForm::Sort3ImageMouseDown, &TsvgForm::Sort3ImageMouseMove,
       &TsvgForm::Sort3ImageMouseUp);
}

// No handler looks at the button or the modifier keys.

void TsvgForm::EndTracking() {
  ClearReadout();
  Tracking = false;
}

void TsvgForm::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  // Clears only when tracking, so presses on the margin at other times leave the panels' texts
  // alone.
  if (Tracking) ClearReadout();
  Tracking = false;
}

// Dragging onto the margin ends the read-out. As the images' move handlers ask for Tracking,
// returning to one with the button still held shows nothing until the next press.
void TsvgForm::FormMouseMove(Qt::KeyboardModifiers, int, int) {
  if (Tracking) ClearReadout();
  Tracking = false;
}

void TsvgForm::ColorImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  // Set before the colour is shown, so the moves that follow are read as well.
  Tracking = true;
  ShowChartColor(X, Y);
}

void TsvgForm::ColorImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  // Without a press on an image first, moving the pointer over the chart changes nothing.
  if (Tracking) ShowChartColor(X, Y);
}

void TsvgForm::ColorImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

void TsvgForm::AchromImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  // All images share the one Tracking flag, so a press here also lets moves over the chart or a
  // strip be read.
  Tracking = true;
  ShowGreyColor(X, Y);
}

void TsvgForm::AchromImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  if (Tracking) ShowGreyColor(X, Y);
}

void TsvgForm::AchromImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

// The four strips behave alike; each reads its own picture.

void TsvgForm::StripMouseDown(const TImage* strip, int X, int Y) {
  Tracking = true;
  ShowStripColor(Low24(strip->Pixel(X, Y)));
}

// The pixel is not even read unless a press has started the tracking.
void TsvgForm::StripMouseMove(const TImage* strip, int X, int Y) {
  if (Tracking) ShowStripColor(Low24(strip->Pixel(X, Y)));
}

void TsvgForm::Sort0ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  // Each strip's handlers only name their image; the behaviour is in StripMouseDown,
  // StripMouseMove and EndTracking, so a change there reaches all four.
  StripMouseDown(Sort0Image, X, Y);
}
void TsvgForm::Sort0ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  StripMouseMove(Sort0Image, X, Y);
}
void TsvgForm::Sort0ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

void TsvgForm::Sort1ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  StripMouseDown(Sort1Image, X, Y);
}
void TsvgForm::Sort1ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  StripMouseMove(Sort1Image, X, Y);
}
void TsvgForm::Sort1ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

void TsvgForm::Sort2ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  StripMouseDown(Sort2Image, X, Y);
}
void TsvgForm::Sort2ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  StripMouseMove(Sort2Image, X, Y);
}
void TsvgForm::Sort2ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

void TsvgForm::Sort3ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  StripMouseDown(Sort3Image, X, Y);
}
void TsvgForm::Sort3ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  StripMouseMove(Sort3Image, X, Y);
}
// Ends tracking for the whole window, not just this strip, because the flag and the panels are
// shared.
void TsvgForm::Sort3ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}
