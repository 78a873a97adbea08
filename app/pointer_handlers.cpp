// The window's mouse handlers: each reads the pixel under the pointer from its own surface and
// hands it to the read-out, which decides what the status bar shows.
#include <QString>
#include <array>

#include "app/accessible_texts.h"
#include "app/svg_form.h"
#include "platform/qt/announcer.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/image_control.h"
#include "platform/qt/mouse_router.h"
#include "platform/qt/status_bar.h"
#include "readout/status_panels.h"

// Gives the colour the window shows at a point in the window's own coordinates. The tests follow
// the stacking: first the window's bounds, then the widgets that cover it, then the chart, and
// last the bare window. A point outside the window or under a cover gives kNoPixel.
TColor TsvgForm::SurfacePixel(int x, int y) const {
  const QPoint point(x, y);
  if (!rect().contains(point)) return kNoPixel;
  // The panels and the status bar draw on surfaces of their own.
  const std::array<const QWidget*, 3> covers = {TopPanel, RightPanel, StatusBar};
  for (const QWidget* cover : covers)
    if (cover->geometry().contains(point)) return kNoPixel;
  if (ColorImage->geometry().contains(point)) {
    // Until the chart is drawn (start-up stopped by an error), the window shows through.
    const TColor shown = ColorImage->Pixel(x - ColorImage->x(), y - ColorImage->y());
    if (shown != kNoPixel) return shown;
  }
  // Reached beside the chart, and on the chart where it has no pixel to give.
  return Cream;
}

// Brings the status bar and the announcer in line with readout_. Changing readout_ alone alters
// nothing on screen, so each method here that changes it calls this afterwards.
void TsvgForm::ShowReadout() {
  for (int panel : panels::kReadout) {
    const QString text = QString::fromStdString(readout_.Text(panel));
    // Only a panel whose text differs is set, so a move that changes no text leaves the status bar
    // alone.
    if (StatusBar->PanelText(panel) != text) StatusBar->SetPanelText(panel, text);
  }
  // The focus is elsewhere while a button is held: a screen reader would not speak the panels.
  if (readout_.Tracking)
    announcer_->Say(spoken::Colour(readout_.Colour()));
  else
    announcer_->Quiet();
}

// The common path of the chart, the grey line and the strips. Whether a move counts is left to
// readout_; here an event that is not a press is simply passed on as a move.
void TsvgForm::Route(ImageEvent event, const PointerAt& at) {
  if (event == ImageEvent::Press)
    readout_.Press(at);
  else
    readout_.Move(at);
  ShowReadout();
}

void TsvgForm::ClearReadout() {
  readout_.ClearReadout();
  ShowReadout();
}

// The chart is read from the window's own surface, where the panels cover its top row and its
// last column.
void TsvgForm::ShowChartColor(ImageEvent event, int X, int Y) {
  // X and Y are relative to the chart; adding the chart's position turns them into window
  // coordinates for SurfacePixel. With the chart at (1, 24), its point (0, 0) becomes (1, 24),
  // which lies under the 25 pixel high top panel and so reads as kNoPixel. The read-out still gets
  // the chart's own X and Y.
  Route(event, {Surface::Chart, SurfacePixel(X + ColorImage->x(), Y + ColorImage->y()), X, Y});
}

// Reads the grey line's own picture with the control's coordinates, so no shift and no test for
// covering widgets takes place.
void TsvgForm::ShowGreyColor(ImageEvent event, int X, int Y) {
  Route(event, {Surface::GreyLine, AchromImage->Pixel(X, Y), X, Y});
}

void TsvgForm::ShowStripColor(ImageEvent event, const TImage* strip, int X, int Y) {
  Route(event, {Surface::Strip, strip->Pixel(X, Y), X, Y});
}

// Creates the router and registers the handlers of the form and its six images. The image members
// must exist before this runs, since their pointers are handed over here.
void TsvgForm::WireMouse() {
  router_ = new MouseRouter(this);
  using Button = Qt::MouseButton;
  using Keys = Qt::KeyboardModifiers;
  using Press = void (TsvgForm::*)(Button, Keys, int, int);
  using Move = void (TsvgForm::*)(Keys, int, int);
  // Turns member function pointers into the router's callbacks, each run through RunHandler. The
  // callbacks copy the pointers because they run long after this lambda's parameters are gone.
  const auto wire = [this](QWidget* control, Press down, Move move, Press up) {
    MouseHandlers handlers;
    // A null press or release leaves that callback empty. The move has no such test, so each call
    // must name one.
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
  // The form itself has no release handler: touching its margin already goes through TouchMargin
  // on press and on move.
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
  // Release must come first, because ShowReadout chooses between speaking and quiet by
  // readout_.Tracking.
  readout_.Release();
  ShowReadout();
}

void TsvgForm::FormMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  readout_.TouchMargin();
  ShowReadout();
}

// The margin has no colour to read, so a move over it is treated just like a press on it, and the
// position is not used.
void TsvgForm::FormMouseMove(Qt::KeyboardModifiers, int, int) {
  readout_.TouchMargin();
  ShowReadout();
}

void TsvgForm::ColorImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  ShowChartColor(ImageEvent::Press, X, Y);
}

void TsvgForm::ColorImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  ShowChartColor(ImageEvent::Move, X, Y);
}

// The position of the release does not matter: wherever the button goes up, tracking ends.
void TsvgForm::ColorImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

void TsvgForm::AchromImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  ShowGreyColor(ImageEvent::Press, X, Y);
}

void TsvgForm::AchromImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  ShowGreyColor(ImageEvent::Move, X, Y);
}

void TsvgForm::AchromImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

// The four strips behave alike; each reads its own picture.

void TsvgForm::Sort0ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  // The strip is passed as a pointer, so the handlers of the four strips differ only in the image
  // they name. A new strip needs its three handlers and a line in WireMouse.
  ShowStripColor(ImageEvent::Press, Sort0Image, X, Y);
}
void TsvgForm::Sort0ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  ShowStripColor(ImageEvent::Move, Sort0Image, X, Y);
}
void TsvgForm::Sort0ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

void TsvgForm::Sort1ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  ShowStripColor(ImageEvent::Press, Sort1Image, X, Y);
}
void TsvgForm::Sort1ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  ShowStripColor(ImageEvent::Move, Sort1Image, X, Y);
}
void TsvgForm::Sort1ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

void TsvgForm::Sort2ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  ShowStripColor(ImageEvent::Press, Sort2Image, X, Y);
}
void TsvgForm::Sort2ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  ShowStripColor(ImageEvent::Move, Sort2Image, X, Y);
}
void TsvgForm::Sort2ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}

void TsvgForm::Sort3ImageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  ShowStripColor(ImageEvent::Press, Sort3Image, X, Y);
}
void TsvgForm::Sort3ImageMouseMove(Qt::KeyboardModifiers, int X, int Y) {
  ShowStripColor(ImageEvent::Move, Sort3Image, X, Y);
}
void TsvgForm::Sort3ImageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
  EndTracking();
}
