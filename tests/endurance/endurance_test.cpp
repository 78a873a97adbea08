// A long randomized run of mouse events over the real window, each event checked against a
// small model of the read-out's tracking, with the process's resident memory watched as it
// goes. The events go through the window's QWindow, as the platform delivers them, so the
// window's own capture rules decide who gets each one.
//
//   farbkreis_endurance [events=5000] [seed=1] [rss slack in KiB=2048]
//
// Exit code 0 when every event matched the model and memory stayed flat after the first
// thousand events.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/application_start.h"
#include "app/svg_form.h"
#include "catalogue/color_table.h"
#include "platform/core/color.h"
#include "platform/core/messages.h"
#include "platform/qt/image_control.h"
#include "platform/qt/status_bar.h"
#include "readout/status_panels.h"

namespace {

// Where the growth of resident memory says nothing of the program: why (otherwise null).
// AddressSanitizer keeps freed blocks in quarantine, so resident memory grows under it
// whatever the program does; there LeakSanitizer checks for leaks at exit instead.
#if defined(__SANITIZE_ADDRESS__)
#define FARBKREIS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FARBKREIS_ASAN 1
#endif
#endif
#if defined(FARBKREIS_ASAN)
constexpr const char* kResidentMemoryUnjudged = "AddressSanitizer's quarantine holds freed blocks";
#elif defined(FARBKREIS_CROSS_BUILT)
// A cross build's tests may run under a user-mode emulator, whose code translated on the way
// counts in the process's resident memory.
constexpr const char* kResidentMemoryUnjudged =
    "a cross build, whose tests may run under an emulator that counts in it";
#else
constexpr const char* kResidentMemoryUnjudged = nullptr;
#endif

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

// Who receives an event, in the model's terms: one of the six images, the uncovered margin
// (the window's own surface), any other control, or nothing (outside the window).
enum class Kind { Image, Margin, Other, Outside };
struct Target {
  Kind kind = Kind::Outside;
  int image = -1;  // index into Model::images for Kind::Image
  bool operator==(const Target&) const = default;
};

enum class Action { Move, Press, Release };

class Model {
 public:
  explicit Model(TsvgForm& form) : form_(form) {
    const QWidget* list[] = {form.ColorImage, form.AchromImage, form.Sort0Image,
                             form.Sort1Image, form.Sort2Image,  form.Sort3Image};
    for (const QWidget* image : list)
      images.push_back(QRect(image->mapTo(&form, QPoint(0, 0)), image->size()));
    // The chart's top row lies under the top bar and its last column under the right panel.
    images[0] = images[0].intersected(QRect(1, 25, 673, 673));
  }

  std::vector<QRect> images;  // in window coordinates: chart, grey line, four strips

  Target At(QPoint p) const {
    if (!form_.rect().contains(p)) return {Kind::Outside};
    for (int i = 0; i < static_cast<int>(images.size()); ++i)
      if (images[i].contains(p)) return {Kind::Image, i};
    if ((p.x() == 0 && p.y() >= 25 && p.y() <= 697) || (p.y() == 698 && p.x() >= 1 && p.x() <= 673))
      return {Kind::Margin};
    return {Kind::Other};
  }

  // What the read-out of image `index` shows at window point p: true when all five panels
  // are empty. Only the chart can show nothing: a white chart pixel, or a point off the
  // chart's visible surface, reads as the background. The grey line always names "unbunt"
  // and a strip always shows the colour's hexadecimal form.
  bool ReadoutEmpty(int index, QPoint p) const {
    if (index != 0) return false;
    if (images[0].contains(p)) {
      const QPoint local = p - form_.ColorImage->mapTo(&form_, QPoint(0, 0));
      return (form_.ColorImage->Picture().pixel(local) & 0xFFFFFF) == 0xFFFFFF;
    }
    if (At(p).kind == Kind::Margin) return false;  // Cream
    return true;
  }

  // Applies one event; returns the expected emptiness of the panels, or -1 when the event
  // must leave the panels exactly as they were. A press or release somewhere else than the
  // last move comes after a move there, as the pointer has to travel before it clicks.
  int Apply(Action action, Qt::MouseButton button, QPoint p) {
    int moved = -1;
    if (action != Action::Move && p != last_) moved = Deliver(Action::Move, button, p);
    last_ = p;
    const int result = Deliver(action, button, p);
    return result == -1 ? moved : result;
  }

  void MovedTo(QPoint p) { last_ = p; }

  bool tracking = false;

 private:
  int Deliver(Action action, Qt::MouseButton button, QPoint p) {
    const Target target = captured_ ? capture_ : At(p);
    if (action == Action::Press && button == Qt::LeftButton) {
      captured_ = true;
      capture_ = target;
    }
    if (action == Action::Release && button == Qt::LeftButton) captured_ = false;
    switch (target.kind) {
      case Kind::Image:
        if (action == Action::Release) {
          tracking = false;
          return 1;
        }
        if (action == Action::Press) tracking = true;
        if (!tracking) return -1;
        return ReadoutEmpty(target.image, p) ? 1 : 0;
      case Kind::Margin:
        if (action == Action::Release) return -1;  // the window has no release handler
        if (!tracking) return -1;
        tracking = false;
        return 1;
      default:
        return -1;
    }
  }

  TsvgForm& form_;
  QPoint last_;
  bool captured_ = false;  // a left press captured the mouse for capture_
  Target capture_;
};

std::array<QString, 5> Panels(TsvgForm& form) {
  std::array<QString, 5> texts;
  for (std::size_t i = 0; i < panels::kReadout.size(); ++i)
    texts[i] = form.StatusBar->PanelText(panels::kReadout[i]);
  return texts;
}

}  // namespace

// Moves and releases outside the window are meant; QTest's warning about each says nothing.
QtMessageHandler standardMessages = nullptr;
void QuietOutside(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("occurs outside target window"))) return;
  standardMessages(type, context, message);
}

int main(int argc, char** argv) {
  standardMessages = qInstallMessageHandler(QuietOutside);
  const auto application = StartApplication(argc, argv);
  const long events = argc > 1 ? std::atol(argv[1]) : 5000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1u;
  const long slackKiB = argc > 3 ? std::atol(argv[3]) : 2048;

  // The shipped colours, read from a working folder of our own.
  const auto workDir = std::filesystem::temp_directory_path() /
                       ("farbkreis-endurance-" + std::to_string(::getpid()));
  std::filesystem::create_directories(workDir);
  std::filesystem::copy_file(std::filesystem::path(FARBKREIS_SOURCE_DIR) / "data/ColorNames.txt",
                             workDir / "ColorNames.txt");
  std::filesystem::current_path(workDir);
  int messages = 0;
  InstallMessageHandlers({[&](const std::string&) { ++messages; },
                          [&](const std::string&) { ++messages; },
                          [](int code) { std::exit(100 + code); }});

  int failures = 0;
  long rssAt1000 = -1, rssMax = 0, rssEnd = 0;
  std::array<long, 3> perView{};
  std::array<long, 4> perKind{};
  long trackedEvents = 0;
  {
    TsvgForm form;
    svgForm = &form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
      std::fprintf(stderr, "the window was never exposed\n");
      return 2;
    }
    QWindow* window = form.windowHandle();
    Model model(form);
    const QRect exitButton(form.ExitButton->mapTo(&form, QPoint(0, 0)), form.ExitButton->size());
    const std::array<QRadioButton*, 3> radios = {form.AllRButton, form.NetRButton, form.svgRButton};

    std::mt19937 random(seed);
    const auto uniform = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Points are drawn so that the small targets come up often: the margin is one pixel wide
    // and the grey line four pixels high.
    const auto pick = [&]() -> QPoint {
      switch (uniform(0, 9)) {
        case 0:
          return {0, uniform(25, 697)};  // margin, left column
        case 1:
          return {uniform(1, 673), 698};  // margin, bottom row
        case 2: {
          const QRect r = model.images[static_cast<std::size_t>(uniform(1, 5))];
          return {uniform(r.left() - 1, r.right() + 1), uniform(r.top() - 1, r.bottom() + 1)};
        }
        case 3: {
          const QRect r = radios[static_cast<std::size_t>(uniform(0, 2))]->geometry().translated(
              form.TopPanel->pos());
          return {uniform(r.left(), r.left() + 12), r.center().y()};
        }
        case 4:
          return {uniform(-40, 740), uniform(-40, 760)};  // anywhere, outside too
        case 5:
          return {uniform(0, 699), uniform(0, 24)};  // the top bar
        case 6:
          return {uniform(674, 699), uniform(25, 719)};  // right panel, status bar
        default:
          return {uniform(1, 673), uniform(25, 697)};  // the chart
      }
    };

    // The pointer starts at a known place, over the top bar, where a move changes nothing.
    QTest::mouseMove(window, QPoint(690, 12));
    model.MovedTo(QPoint(690, 12));

    Qt::MouseButton held = Qt::NoButton;
    QPoint pressedAt;
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (long n = 0; n < events && failures < 10; ++n) {
      Action action;
      Qt::MouseButton button = held;
      QPoint p = pick();
      if (held == Qt::NoButton) {
        action = uniform(0, 9) < 4 ? Action::Move : Action::Press;
        if (action == Action::Press) {
          button = buttons[uniform(0, 2)];
          // A press outside would belong to another program; a left click on the exit button
          // would end the run.
          while (!form.rect().contains(p) || (button == Qt::LeftButton && exitButton.contains(p)))
            p = pick();
          held = button;
          pressedAt = p;
        }
      } else {
        action = uniform(0, 9) < 7 ? Action::Move : Action::Release;
        // Half the releases come back to where the button went down: a click, which also
        // changes the view when it is on a radio button.
        if (action == Action::Release && uniform(0, 1) == 0) p = pressedAt;
        if (action == Action::Release) {
          while (button == Qt::LeftButton && exitButton.contains(p)) p = pick();
          held = Qt::NoButton;
        }
      }

      const auto before = Panels(form);
      const int expectEmpty = model.Apply(action, button, p);
      switch (action) {
        case Action::Move:
          QTest::mouseMove(window, p);
          break;
        case Action::Press:
          QTest::mousePress(window, button, {}, p);
          break;
        case Action::Release:
          QTest::mouseRelease(window, button, {}, p);
          break;
      }
      const auto after = Panels(form);
      bool empty = true;
      for (const QString& text : after) empty = empty && text.isEmpty();

      const char* problem = nullptr;
      if (form.IsTracking() != model.tracking)
        problem = "Tracking differs from the model";
      else if (expectEmpty == -1 && after != before)
        problem = "the read-out changed on an event that must not touch it";
      else if (expectEmpty != -1 && empty != (expectEmpty == 1))
        problem =
            expectEmpty ? "the read-out should be empty" : "the read-out should show a colour";
      else if (!form.IsTracking() && !empty)
        problem = "a read-out is left standing while not tracking";
      if (problem) {
        ++failures;
        static const char* names[] = {"move", "press", "release"};
        std::fprintf(stderr, "event %ld (%s, button %d at %d,%d): %s\n", n,
                     names[static_cast<int>(action)], static_cast<int>(button), p.x(), p.y(),
                     problem);
        model.tracking = form.IsTracking();  // go on from what the window did
      }

      for (std::size_t v = 0; v < radios.size(); ++v)
        if (radios[v]->isChecked()) ++perView[v];
      ++perKind[static_cast<std::size_t>(model.At(p).kind)];
      if (form.IsTracking()) ++trackedEvents;
      if ((n + 1) % 1000 == 0) {
        const long rss = ResidentKiB();
        if (n + 1 == 1000) rssAt1000 = rss;
        if (n + 1 > 1000) rssMax = std::max(rssMax, rss);
      }
    }
    if (held != Qt::NoButton) QTest::mouseRelease(window, held, {}, QPoint(350, 350));
    rssEnd = ResidentKiB();
    if (!form.isVisible()) {
      std::fprintf(stderr, "the window closed during the run\n");
      ++failures;
    }
  }
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(workDir);

  std::printf("events %ld seed %u failures %d messages %d\n", events, seed, failures, messages);
  std::printf("events per view: wheel %ld, Netscape %ld, named %ld\n", perView[0], perView[1],
              perView[2]);
  std::printf(
      "events per target: images %ld, margin %ld, other controls %ld, outside %ld; "
      "tracking after %ld\n",
      perKind[0], perKind[1], perKind[2], perKind[3], trackedEvents);
  std::printf("VmRSS KiB: after 1000 events %ld, highest later %ld, at the end %ld, growth %ld\n",
              rssAt1000, rssMax, rssEnd, rssAt1000 < 0 ? 0 : std::max(0L, rssMax - rssAt1000));
  if (kResidentMemoryUnjudged != nullptr)
    std::printf("memory growth not judged: %s\n", kResidentMemoryUnjudged);
  else if (rssAt1000 > 0 && rssMax - rssAt1000 > slackKiB) {
    std::fprintf(stderr,
                 "resident memory grew by %ld KiB after the first 1000 events (slack %ld)\n",
                 rssMax - rssAt1000, slackKiB);
    ++failures;
  }
  if (messages != 0) {
    std::fprintf(stderr, "%d message boxes were shown\n", messages);
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
