// Times the start of programs on an X server, as the pupil sees it. Per start:
//   mapped    from spawning the program until the server maps its first top-level window;
//   complete  from spawning until the window's image is final ("visually complete"): the image
//             is grabbed every few milliseconds from the map on, for one second, and the start
//             is complete at the first grab after which every grab shows one of the images of
//             the last half second (so a blinking caret does not count as a change);
//   RSS       the program's resident memory at the map and one second after it.
// The programs are started in turns (A, B, A, B, ...) so all see the same load of the machine.
//
// Usage: startup_probe RUNS PROGRAM...   (DISPLAY names the server; no window manager)
// With STARTUP_PROBE_FRAMES=DIR, each different image of each program's first counted start is
// written to DIR as PPM, named after the program's place, its name and the milliseconds since
// the map.
// Prints one line per start, then per program the median, quartiles and extremes of each
// figure, and each program's medians against those of the last program, the yardstick.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto MapTimeout = std::chrono::seconds(30);
constexpr auto Watched = std::chrono::seconds(1);
// The caret of a line edit blinks every half second: the last half second shows both phases.
constexpr auto SettledSpan = std::chrono::milliseconds(550);
constexpr auto GrabGap = std::chrono::milliseconds(2);

struct Start {
  double mapped;                        // ms from spawn
  double complete;                      // ms from spawn
  double residentAtMap, residentAfter;  // MiB
  int changes;                          // different images from the map until complete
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

double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return static_cast<double>(kib) / 1024.0;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // 32 bits per pixel, as the server sends them (B, G, R, unused)
};

struct Grab {
  Clock::time_point at;
  uint64_t hash;
};

std::optional<Image> GrabWindow(const Display& display, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(
      display.connection, xcb_get_geometry(display.connection, window), nullptr);
  if (geometry == nullptr) return std::nullopt;
  Image image{geometry->width, geometry->height, {}};
  std::free(geometry);
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      display.connection,
      xcb_get_image(display.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                    static_cast<uint16_t>(image.width), static_cast<uint16_t>(image.height), ~0u),
      nullptr);
  if (reply == nullptr) return std::nullopt;
  const uint8_t* data = xcb_get_image_data(reply);
  image.pixels.assign(data, data + xcb_get_image_data_length(reply));
  std::free(reply);
  return image;
}

uint64_t Hash(const Image& image) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  const auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
  for (const int size : {image.width, image.height}) {
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<uint8_t>(size >> shift));
  }
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    mix(image.pixels[i]), mix(image.pixels[i + 1]), mix(image.pixels[i + 2]);
  }
  return hash;
}

void WritePpm(const Image& image, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const char rgb[] = {static_cast<char>(image.pixels[i + 2]),
                        static_cast<char>(image.pixels[i + 1]), static_cast<char>(image.pixels[i])};
    out.write(rgb, 3);
  }
}

std::string NameOf(const std::string& program) {
  return program.substr(program.find_last_of('/') + 1);
}

// Waits for the map without polling: the thread sleeps in poll() until the server sends
// something. Then grabs the window's image until a second after the map.
std::optional<Start> TimeStart(const Display& display, const std::string& program,
                               const std::string& framesPrefix) {
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const Clock::time_point spawned = Clock::now();
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return {};
  std::optional<xcb_window_t> window;
  Clock::time_point mapped;
  const Clock::time_point deadline = spawned + MapTimeout;
  while (!window && Clock::now() < deadline) {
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
      const Clock::time_point at = Clock::now();
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (OwnerOf(display, map->window) == pid) {
        window = map->window;
        mapped = at;
      }
    }
    std::free(event);
  }
  std::optional<Start> start;
  if (window) {
    const double residentAtMap = ResidentMiB(pid);
    std::vector<Grab> grabs;
    std::vector<std::pair<Clock::time_point, Image>> frames;
    while (Clock::now() < mapped + Watched) {
      const Clock::time_point at = Clock::now();
      if (std::optional<Image> image = GrabWindow(display, *window)) {
        const uint64_t hash = Hash(*image);
        if (!framesPrefix.empty() && (grabs.empty() || grabs.back().hash != hash)) {
          frames.emplace_back(at, std::move(*image));
        }
        grabs.push_back({at, hash});
      }
      std::this_thread::sleep_for(GrabGap);
    }
    const double residentAfter = ResidentMiB(pid);
    std::set<uint64_t> settled;
    for (const Grab& grab : grabs) {
      if (grab.at >= mapped + Watched - SettledSpan) settled.insert(grab.hash);
    }
    std::size_t first = grabs.size();
    while (first > 0 && settled.count(grabs[first - 1].hash) != 0) --first;
    int changes = 0;
    for (std::size_t i = 0; i <= first && i < grabs.size(); ++i) {
      if (i == 0 || grabs[i].hash != grabs[i - 1].hash) ++changes;
    }
    const Clock::time_point complete = first < grabs.size() ? grabs[first].at : mapped;
    start = Start{Milliseconds(mapped - spawned).count(), Milliseconds(complete - spawned).count(),
                  residentAtMap, residentAfter, changes};
    for (const auto& [at, image] : frames) {
      const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(at - mapped);
      WritePpm(image, framesPrefix + std::to_string(since.count()) + "ms.ppm");
    }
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

struct Figure {
  const char* name;
  double Start::*field;
};

constexpr Figure Figures[] = {{"mapped ms", &Start::mapped},
                              {"complete ms", &Start::complete},
                              {"RSS at map MiB", &Start::residentAtMap},
                              {"RSS 1 s after MiB", &Start::residentAfter}};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::vector<std::string> programs(argv + 2, argv + argc);
  const char* framesDir = std::getenv("STARTUP_PROBE_FRAMES");
  const std::optional<Display> display = OpenDisplay();
  if (!display) {
    std::fprintf(stderr, "cannot reach the X server named by DISPLAY\n");
    return 1;
  }
  // One start each that is not counted: it fills the file system's and fontconfig's caches.
  for (const std::string& program : programs) TimeStart(*display, program, {});

  std::vector<std::vector<Start>> starts(programs.size());
  for (int run = 1; run <= runs; ++run) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      // Numbered, since two builds of one program may run side by side.
      const std::string framesPrefix = run == 1 && framesDir != nullptr
                                           ? std::string(framesDir) + "/" + std::to_string(p + 1) +
                                                 "-" + NameOf(programs[p]) + "-"
                                           : std::string();
      const std::optional<Start> start = TimeStart(*display, programs[p], framesPrefix);
      if (!start) {
        std::fprintf(stderr, "%s mapped no window within %lld s\n", programs[p].c_str(),
                     static_cast<long long>(MapTimeout.count()));
        return 1;
      }
      starts[p].push_back(*start);
      std::printf(
          "run %2d  %-14s mapped %6.1f ms  complete %6.1f ms (%d images)  RSS %5.1f MiB, "
          "1 s after %5.1f MiB\n",
          run, NameOf(programs[p]).c_str(), start->mapped, start->complete, start->changes,
          start->residentAtMap, start->residentAfter);
    }
  }

  const auto values = [&starts](std::size_t p, double Start::*field) {
    std::vector<double> all;
    for (const Start& start : starts[p]) all.push_back(start.*field);
    return all;
  };
  std::printf("\n%-14s %-18s %7s %17s %7s\n", "program", "figure", "median", "quartiles", "range");
  for (std::size_t p = 0; p < programs.size(); ++p) {
    for (const Figure& figure : Figures) {
      const std::vector<double> all = values(p, figure.field);
      std::printf("%-14s %-18s %7.2f %7.2f-%-7.2f %7.2f\n", NameOf(programs[p]).c_str(),
                  figure.name, Quantile(all, 0.5), Quantile(all, 0.25), Quantile(all, 0.75),
                  Quantile(all, 1) - Quantile(all, 0));
    }
  }
  const std::size_t yardstick = programs.size() - 1;
  for (std::size_t p = 0; p < yardstick; ++p) {
    std::printf("%s against %s:", NameOf(programs[p]).c_str(), NameOf(programs[yardstick]).c_str());
    for (const Figure& figure : Figures) {
      std::printf(
          " %s %.2fx%s", figure.name,
          Quantile(values(p, figure.field), 0.5) / Quantile(values(yardstick, figure.field), 0.5),
          &figure == &Figures[3] ? "\n" : ",");
    }
  }
  return 0;
}
