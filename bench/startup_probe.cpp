// Times the start of programs on an X server: from spawning a program until the server maps its
// first top-level window, then the program's resident memory at that moment. The programs are
// started in turns (A, B, A, B, ...) so both see the same load of the machine.
//
// Usage: startup_probe RUNS PROGRAM...   (DISPLAY names the server; no window manager)
// Prints one line per start, then per program the median, quartiles and extremes of both
// figures, and each program's medians against those of the last program, the yardstick.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kMapTimeout = std::chrono::seconds(30);

struct Start {
  double milliseconds;
  long residentKiB;
};

struct Display {
  xcb_connection_t* connection;
  xcb_window_t root;
  xcb_atom_t pidAtom;
};

std::optional<Display> OpenDisplay() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  // Without a window manager a program's top-level window is a child of the root window, so
  // its MapNotify reaches whoever listens to the root's substructure.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  const char name[] = "_NET_WM_PID";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
  if (atom == nullptr) return std::nullopt;
  Display display{connection, screen->root, atom->atom};
  std::free(atom);
  xcb_flush(connection);
  return display;
}

// The process that says it owns `window`, or -1 when it does not say.
pid_t OwnerOf(const Display& display, xcb_window_t window) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      display.connection,
      xcb_get_property(display.connection, 0, window, display.pidAtom, XCB_ATOM_CARDINAL, 0, 1),
      nullptr);
  if (reply == nullptr) return -1;
  pid_t owner = -1;
  if (xcb_get_property_value_length(reply) == 4) {
    owner = static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply)));
  }
  std::free(reply);
  return owner;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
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

// Waits without polling: the thread sleeps in poll() until the server sends something.
std::optional<Start> TimeStart(const Display& display, const std::string& program) {
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const Clock::time_point spawned = Clock::now();
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return {};
  std::optional<Start> start;
  const Clock::time_point deadline = spawned + kMapTimeout;
  while (!start && Clock::now() < deadline) {
    xcb_generic_event_t* event = xcb_poll_for_event(display.connection);
    if (event == nullptr) {
      if (xcb_connection_has_error(display.connection) != 0) break;
      pollfd ready{xcb_get_file_descriptor(display.connection), POLLIN, 0};
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      poll(&ready, 1, static_cast<int>(std::max<long>(0, left.count())));
      continue;
    }
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const Clock::time_point mapped = Clock::now();
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (OwnerOf(display, map->window) == pid) {
        start = Start{std::chrono::duration<double, std::milli>(mapped - spawned).count(),
                      ResidentKiB(pid)};
      }
    }
    std::free(event);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return start;
}

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

struct Summary {
  double median, lowerQuartile, upperQuartile, least, most;
};

Summary Summarise(const std::vector<double>& values) {
  return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75),
          Quantile(values, 0), Quantile(values, 1)};
}

std::string NameOf(const std::string& program) {
  return program.substr(program.find_last_of('/') + 1);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::vector<std::string> programs(argv + 2, argv + argc);
  const std::optional<Display> display = OpenDisplay();
  if (!display) {
    std::fprintf(stderr, "cannot reach the X server named by DISPLAY\n");
    return 1;
  }
  // One start each that is not counted: it fills the file system's and fontconfig's caches.
  for (const std::string& program : programs) TimeStart(*display, program);

  std::vector<std::vector<double>> times(programs.size()), memory(programs.size());
  for (int run = 1; run <= runs; ++run) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const std::optional<Start> start = TimeStart(*display, programs[p]);
      if (!start) {
        std::fprintf(stderr, "%s mapped no window within %lld s\n", programs[p].c_str(),
                     static_cast<long long>(kMapTimeout.count()));
        return 1;
      }
      times[p].push_back(start->milliseconds);
      memory[p].push_back(static_cast<double>(start->residentKiB) / 1024.0);
      std::printf("run %2d  %-20s %8.1f ms %8.1f MiB\n", run, NameOf(programs[p]).c_str(),
                  start->milliseconds, memory[p].back());
    }
  }

  std::printf("\n%-32s %28s   %28s\n", "", "start-up ms", "resident MiB");
  std::printf("%-32s %7s %13s %7s   %7s %13s %7s\n", "program", "median", "quartiles", "range",
              "median", "quartiles", "range");
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const Summary time = Summarise(times[p]);
    const Summary rss = Summarise(memory[p]);
    std::printf("%-32s %7.1f %6.1f-%-6.1f %7.1f   %7.1f %6.1f-%-6.1f %7.1f\n",
                NameOf(programs[p]).c_str(), time.median, time.lowerQuartile, time.upperQuartile,
                time.most - time.least, rss.median, rss.lowerQuartile, rss.upperQuartile,
                rss.most - rss.least);
  }
  const std::size_t yardstick = programs.size() - 1;
  for (std::size_t p = 0; p < yardstick; ++p) {
    std::printf("%s against %s: start-up %.2fx, resident memory %.2fx\n",
                NameOf(programs[p]).c_str(), NameOf(programs[yardstick]).c_str(),
                Summarise(times[p]).median / Summarise(times[yardstick]).median,
                Summarise(memory[p]).median / Summarise(memory[yardstick]).median);
  }
  return 0;
}
