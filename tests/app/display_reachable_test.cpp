// Whether there is a display to open, asked in the order Qt opens one: a Wayland session's
// program must not knock at the X server first, as GNOME starts Xwayland for whoever does.
// Both servers are stand-ins of the test's own that count who connects; the X one hangs up
// at once, so an X connection is a failed one.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "app/command_line.h"

namespace {

// A listening socket that accepts and drops every connection, counting them.
class CountingServer {
 public:
  explicit CountingServer(int fd) : fd_(fd), thread_([this] { Serve(); }) {}
  ~CountingServer() {
    stop_ = true;
    thread_.join();
    close(fd_);
  }
  int Connections() const { return connections_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{fd_, POLLIN, 0};
      if (poll(&waiting, 1, 20) != 1) continue;
      const int client = accept(fd_, nullptr, nullptr);
      if (client < 0) continue;
      ++connections_;
      close(client);
    }
  }
  int fd_;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

// An X server on the loopback's port 6000 + n, the first n that is free; DISPLAY 127.0.0.1:n.
std::optional<std::pair<std::string, int>> ListenAsXServer() {
  for (int n = 150; n < 250; ++n) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(6000 + n));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(fd, 8) == 0)
      return std::pair("127.0.0.1:" + std::to_string(n), fd);
    close(fd);
  }
  return std::nullopt;
}

int ListenAsCompositor(const std::filesystem::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(listen(fd, 8), 0);
  return fd;
}

struct Session {
  const char* name;
  const char* session_type;  // XDG_SESSION_TYPE, or nullptr
  bool compositor_named;     // WAYLAND_DISPLAY names the compositor's socket
  bool compositor_there;     // the socket listens
  bool reachable;
  int x_connections;
  int wayland_connections;
};

void PrintTo(const Session& session, std::ostream* out) {
  *out << session.name;
}

class DisplayReachableTest : public testing::TestWithParam<Session> {
 protected:
  void SetUp() override {
    runtime_ =
        std::filesystem::temp_directory_path() / ("farbkreis-display-" + std::to_string(getpid()));
    std::filesystem::create_directories(runtime_);
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_SOCKET", "WAYLAND_DISPLAY",
                             "XDG_SESSION_TYPE", "DISPLAY", "XDG_RUNTIME_DIR"})
      unsetenv(name);
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(runtime_); }

  std::filesystem::path runtime_;
};

TEST_P(DisplayReachableTest, AsksTheServersInQtsOrder) {
  const Session& session = GetParam();
  const auto x_server = ListenAsXServer();
  ASSERT_TRUE(x_server.has_value()) << "no free port from 6150 on";
  CountingServer x(x_server->second);
  setenv("DISPLAY", x_server->first.c_str(), 1);
  std::optional<CountingServer> compositor;
  if (session.compositor_there) compositor.emplace(ListenAsCompositor(runtime_ / "compositor"));
  if (session.compositor_named) setenv("WAYLAND_DISPLAY", "compositor", 1);
  if (session.session_type != nullptr) setenv("XDG_SESSION_TYPE", session.session_type, 1);

  char program[] = "farbkreis";
  char* args[] = {program};
  EXPECT_EQ(DisplayReachable(args), session.reachable);
  // The stand-ins count what they accept a moment after the connection was made.
  const auto counted = [&] {
    return x.Connections() == session.x_connections &&
           (!compositor || compositor->Connections() == session.wayland_connections);
  };
  for (int tries = 0; tries < 100 && !counted(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(x.Connections(), session.x_connections);
  if (compositor) {
    EXPECT_EQ(compositor->Connections(), session.wayland_connections);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, DisplayReachableTest,
    testing::Values(Session{"WaylandSession", "wayland", true, true, true, 0, 1},
                    Session{"CompositorNamedOnly", nullptr, true, true, true, 0, 1},
                    Session{"WaylandSessionWithoutCompositor", "wayland", true, false, false, 1, 0},
                    Session{"X11Session", "x11", false, true, false, 1, 0}),
    [](const testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

}  // namespace
