#include "app/command_line.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QString>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/captions.h"
#include "catalogue/color_name_location.h"

namespace {

constexpr char kVersion[] = FARBKREIS_VERSION;

// A control's key, the letter after the '&' of its caption, with what it does and the caption
// as the window shows it.
void WriteKey(std::ostream& out, QStringView caption, std::string_view does) {
  const QChar key = caption.at(caption.indexOf(u'&') + 1).toUpper();
  out << "  " << QString(key).toStdString() << "  " << does << " ("
      << caption.toString().remove(u'&').toStdString() << ")\n";
}

void WriteUsage(std::ostream& out) {
  std::string installed = InstalledColorNameFile();
  if (installed.empty()) installed = "share/farbkreis/ColorNames.txt";
  out << "Usage: farbkreis [--help | --version]\n"
         "\n"
         "Opens a window with a colour chart: the named SVG colours, the 216 web-safe colours\n"
         "or a colour wheel, with strips sorting the named colours by hue, saturation and\n"
         "intensity. Holding a mouse button on a colour names it in the status bar.\n"
         "\n"
         "The named colours come from ColorNames.txt in the working directory or, where there\n"
         "is none, from the list installed with the program:\n"
         "  "
      << installed
      << "\n"
         "\n"
         "Keys (with or without Alt):\n";
  WriteKey(out, captions::kAllRButton, "the colour wheel");
  WriteKey(out, captions::kNetRButton, "the web-safe colours");
  WriteKey(out, captions::kSvgRButton, "the named colours");
  WriteKey(out, captions::kExitButton, "closes the window");
  out << "\n"
         "Options:\n"
         "  --help     shows this text and exits\n"
         "  --version  shows the version and exits\n"
         "Qt's own options, such as -platform, work as usual; other arguments are ignored.\n"
         "\n"
         "Exit status: 0 when the window was closed; 1 when the colour list holds more than\n"
         "149 colours or no graphical display can be opened.\n";
}

// Qt's options may be written with one dash or two.
std::string_view QtOption(std::string_view arg) {
  if (arg.starts_with("--")) arg.remove_prefix(1);
  return arg;
}

// The value of Qt's option `name` (e.g. "-platform"), or nullptr.
const char* QtOptionValue(std::span<char* const> args, std::string_view name) {
  const char* value = nullptr;
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    if (QtOption(args[i]) == name) value = args[++i];
  }
  return value;
}

bool XServerReachable(const char* display) {
  // A real connection, not just a look at the socket: it also fails where the server refuses
  // our authorisation, which Qt could not get past either.
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

// Only a look at the compositor's socket: libwayland-client is not ours to load here.
bool WaylandReachable() {
  // A socket handed over by the compositor that started us.
  if (std::getenv("WAYLAND_SOCKET") != nullptr) return true;
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr || *name == '\0') name = "wayland-0";
  std::string path = name;
  if (path.front() != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    path = std::string(runtime) + '/' + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool reachable =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return reachable;
}

// Where Qt tries Wayland before X: a compositor named, or a session that says it is Wayland's.
bool WaylandSession() {
  const char* session = std::getenv("XDG_SESSION_TYPE");
  return std::getenv("WAYLAND_DISPLAY") != nullptr ||
         (session != nullptr && std::string_view(session) == "wayland");
}

}  // namespace

std::optional<int> AnswerCommandLine(std::span<char* const> args, std::ostream& out) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      WriteUsage(out);
      return 0;
    }
    if (arg == "--version") {
      out << "farbkreis " << kVersion << '\n';
      return 0;
    }
  }
  return std::nullopt;
}

bool DisplayReachable(std::span<char* const> args) {
  const char* x_display = QtOptionValue(args, "-display");
  std::string platforms;
  if (const char* option = QtOptionValue(args, "-platform")) {
    platforms = option;
  } else if (const char* variable = std::getenv("QT_QPA_PLATFORM")) {
    platforms = variable;
  }
  // Qt's own choice: Wayland first in a Wayland session, then X. Asking in that order keeps a
  // Wayland session's program off the X server, which GNOME would start Xwayland for.
  if (platforms.empty()) platforms = WaylandSession() ? "wayland;xcb" : "xcb";
  // A list such as "wayland;xcb" is tried in order; "name:options" carries the platform's
  // options.
  std::string_view rest = platforms;
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    std::string_view name = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    name = name.substr(0, name.find(':'));
    if (name.empty()) continue;
    if (name == "xcb") {
      if (XServerReachable(x_display)) return true;
    } else if (name.starts_with("wayland")) {
      if (WaylandReachable()) return true;
    } else {
      return true;
    }
  }
  return false;
}
