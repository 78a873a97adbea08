// Prints the program's facts that the test scripts need, taken from its own definitions, as
// lines of shell assignments: tests/support/program_facts.sh is this output, committed so that
// the scripts find it in a source tree without a build (the installed package's tests), and a
// test compares the two.
#include <QRect>
#include <QStringView>
#include <cstdint>
#include <iostream>
#include <string>

#include "app/app_identity.h"
#include "app/captions.h"
#include "app/form_layout.h"
#include "app/pictures.h"
#include "platform/core/color.h"
#include "tests/support/marker_point.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

// NAME='value', after a comment line saying what it is, when `what` is given.
void Fact(const char* name, const std::string& value, const char* what = nullptr) {
  if (what) std::cout << "# " << what << "\n";
  std::cout << name << "=" << Quoted(value) << "\n";
}

std::string Text(QStringView text) {
  return text.toString().toStdString();
}

// As a screen reader and the window's title bar read a button: without its '&'.
std::string Shown(QStringView caption) {
  return caption.toString().remove(u'&').toStdString();
}

std::string Numbers(std::initializer_list<int> numbers) {
  std::string text;
  for (int n : numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

std::string Point(const QPoint& p) {
  return Numbers({p.x(), p.y()});
}

std::string Box(const QRect& r) {
  return Numbers({r.x(), r.y(), r.width(), r.height()});
}

std::string Channels(TColor colour) {
  return Numbers({GetRValue(colour), GetGValue(colour), GetBValue(colour)});
}

}  // namespace

int main() {
  using namespace layout;
  // The top panel is the window's top-left corner; the right panel stands below it, and the
  // status bar along the bottom.
  const QRect rightPanel(kClientWidth - kRightPanelWidth, kTopPanelHeight, kRightPanelWidth,
                         kClientHeight - kTopPanelHeight - kStatusBarHeight);
  std::string strips;
  for (const QRect& strip : {kSort0Image, kSort1Image, kSort2Image, kSort3Image}) {
    if (!strips.empty()) strips += ' ';
    strips += Box(strip.translated(rightPanel.topLeft()));
  }
  std::cout << "# The program's facts for the test scripts, printed by farbkreis_program_facts\n"
               "# from the program's own definitions: do not edit. Places are in window pixels,\n"
               "# boxes as left top width height, colours as red green blue. Remade with:\n"
               "#   BUILD/tools/farbkreis_program_facts > tests/support/program_facts.sh\n";
  Fact("CAPTION", Text(captions::kWindow), "The window's caption.");
  Fact("APP_ID", kAppId, "The desktop's name for the program, and its icons' sizes.");
  Fact("ICON_SIZES", FARBKREIS_ICON_SIZES);
  Fact("CLIENT_SIZE", Numbers({kClientWidth, kClientHeight}), "The client area's size.");
  Fact("CHART", Box(kColorImage), "The window's surfaces.");
  Fact("GREY_LINE", Box(kAchromImage));
  Fact("TOP_PANEL", Box({0, 0, kClientWidth, kTopPanelHeight}));
  Fact("RIGHT_PANEL", Box(rightPanel));
  Fact("STATUS_BAR", Box({0, kClientHeight - kStatusBarHeight, kClientWidth, kStatusBarHeight}));
  Fact("STRIPS", strips);
  Fact("RED_MARKER", Point(kColorImage.topLeft() + InsideMarker(255, 0, 0)),
       "A pixel of red's marker in the named and the web-safe view.");
  Fact("WHEEL_BUTTON", Box(kAllRButton), "The view buttons and the exit button, as designed.");
  Fact("NETSCAPE_BUTTON", Box(kNetRButton));
  Fact("NAMED_BUTTON", Box(kSvgRButton));
  Fact("EXIT_BUTTON", Box(kExitButton));
  Fact("WHEEL_VIEW", Shown(captions::kAllRButton), "The view buttons' captions as shown.");
  Fact("NETSCAPE_VIEW", Shown(captions::kNetRButton));
  Fact("NAMED_VIEW", Shown(captions::kSvgRButton));
  Fact("SLATE", Channels(kSlateEdge), "The frames' two edge colours.");
  Fact("ROSE", Channels(kRoseEdge));
  return 0;
}
