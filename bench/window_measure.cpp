// Measures the real main window with a long answer in its input field, as a pupil would meet
// it: a task is opened, the answer is pasted with Ctrl+V through the window's key events, and
// the verdict comes from a click on the test button. Prints one row of figures:
//   idle CPU before the paste (empty field, caret blinking), resident memory before the paste,
//   the paste (key press until the field has painted), the field's length afterwards, one
//   repaint of the whole window (median), idle CPU with the answer in the field, resident
//   memory once settled, the peak memory from the paste on, and the verdict (click until the
//   handler returns).
// The clipboard's copy of the answer lives in this process (in a desktop session it lives in the
// program it was copied from), so every memory figure holds it: two bytes a character.
// A figure that takes longer than the time limit is shown as "> N s" and ends the row, since a
// stalled handler cannot be interrupted.
//
// Usage: window_measure --header
//        window_measure LENGTH [REPAINTS [LIMIT_SECONDS]]   (defaults: 5 repaints, 60 s)
// Runs on any Qt platform; bench/measure-window runs it on Xvfb.
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop/program_start.h"
#include "app/window/binom_form.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Columns[] = {"length",     "idle %", "RSS MiB", "paste ms", "field len",
                                   "repaint ms", "idle %", "RSS MiB", "peak MiB", "verdict ms"};
constexpr int ColumnCount = static_cast<int>(std::size(Columns));
constexpr int ColumnWidth = 11;
constexpr auto IdleSpan = std::chrono::seconds(3);

// Prints the row as its figures come in; when a figure overruns the time limit it closes the
// row from its own thread and ends the program.
class Row {
 public:
  explicit Row(std::chrono::seconds limit) : limit_(limit), watcher_([this] { Watch(); }) {}
  ~Row() {
    done_ = true;
    watcher_.join();
  }

  void Start() { started_ = Clock::now().time_since_epoch().count(); }
  void Put(const char* format, double value) {
    char cell[64];
    std::snprintf(cell, sizeof cell, format, value);
    std::printf("%*s", ColumnWidth, cell);
    std::fflush(stdout);
    started_ = 0;
    if (++column_ == ColumnCount) std::printf("\n");
  }

 private:
  void Watch() {
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const Clock::rep started = started_;
      if (started == 0 || Clock::now() - Clock::time_point(Clock::duration(started)) < limit_) {
        continue;
      }
      char cell[64];
      std::snprintf(cell, sizeof cell, "> %lld s", static_cast<long long>(limit_.count()));
      std::printf("%*s", ColumnWidth, cell);
      for (int c = column_ + 1; c < ColumnCount; ++c) std::printf("%*s", ColumnWidth, "-");
      std::printf("\n");
      std::fflush(stdout);
      std::_Exit(0);
    }
  }

  const std::chrono::seconds limit_;
  std::atomic<Clock::rep> started_{0};
  std::atomic<int> column_{0};
  std::atomic<bool> done_{false};
  std::thread watcher_;
};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double StatusMiB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key) {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

// From here on the peak resident size counts again from the present size.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs the event loop as the idle program does, and returns its CPU use as a percentage of one
// core, all threads together.
double IdleCpuPercent() {
  const double cpu = CpuSeconds();
  const Clock::time_point start = Clock::now();
  QEventLoop loop;
  QTimer::singleShot(IdleSpan, &loop, &QEventLoop::quit);
  loop.exec();
  return 100 * (CpuSeconds() - cpu) / (MillisecondsSince(start) / 1000);
}

// A realistic answer, repeated to the wanted length: summands with mixed-up variables, every
// character one the field keeps.
QString AnswerOfLength(qsizetype length) {
  const QString summand = QStringLiteral("368 m^3 c v^14 a^3 + 32*v^14*c^2*a^3 - ");
  QString answer;
  answer.reserve(length);
  while (answer.size() < length) answer += summand;
  answer.truncate(length);
  return answer;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void PrintHeader() {
  for (const char* column : Columns) std::printf("%*s", ColumnWidth, column);
  std::printf("\n%*s%*s%*s%*s%*s%*s\n", ColumnWidth, "", ColumnWidth, "before", ColumnWidth,
              "before", 3 * ColumnWidth, "", ColumnWidth, "after", ColumnWidth, "settled");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string(argv[1]) == "--header") {
    PrintHeader();
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s --header | LENGTH [REPAINTS [LIMIT_SECONDS]]\n", argv[0]);
    return 2;
  }
  const qsizetype length = std::atoll(argv[1]);
  const int repaints = argc > 2 ? std::atoi(argv[2]) : 5;
  const std::chrono::seconds limit(argc > 3 ? std::atoi(argv[3]) : 60);

  QApplication application(argc, argv);
  quadrel::PrepareApplication();
  quadrel::TBinomF window(quadrel::Random(7));
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    std::fprintf(stderr, "the window did not become active\n");
    return 1;
  }
  auto* field = window.findChild<QLineEdit*>(QStringLiteral("EingabeE"));
  auto* test = window.findChild<QPushButton*>(QStringLiteral("TestB"));
  QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("AufgabeB")), Qt::LeftButton);
  if (field->isReadOnly() || !field->hasFocus()) {
    std::fprintf(stderr, "no task is open for an answer\n");
    return 1;
  }
  QGuiApplication::clipboard()->setText(AnswerOfLength(length));

  Row row(limit);
  row.Put("%.0f", static_cast<double>(length));
  row.Start();
  row.Put("%.1f", IdleCpuPercent());
  row.Put("%.1f", StatusMiB("VmRSS:"));

  ResetPeakMemory();
  const PaintCounter paints(field);
  const int paintsBefore = paints.Count();
  row.Start();
  const Clock::time_point pasting = Clock::now();
  QTest::keyClick(window.windowHandle(), Qt::Key_V, Qt::ControlModifier);
  while (paints.Count() == paintsBefore)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  row.Put("%.1f", MillisecondsSince(pasting));
  row.Put("%.0f", static_cast<double>(field->text().size()));

  std::vector<double> repaintTimes;
  row.Start();
  for (int i = 0; i < repaints; ++i) {
    const Clock::time_point painting = Clock::now();
    window.repaint();
    repaintTimes.push_back(MillisecondsSince(painting));
  }
  row.Put("%.1f", Median(repaintTimes));

  row.Start();
  row.Put("%.1f", IdleCpuPercent());
  row.Put("%.1f", StatusMiB("VmRSS:"));
  row.Put("%.1f", StatusMiB("VmHWM:"));

  row.Start();
  const Clock::time_point judging = Clock::now();
  QTest::mouseClick(test, Qt::LeftButton);
  row.Put("%.1f", MillisecondsSince(judging));
  if (!field->isReadOnly()) {
    std::fprintf(stderr, "the answer was not judged\n");
    return 1;
  }
  return 0;
}
