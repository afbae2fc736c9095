// The real window while the core runs a long loop: its yields keep the window painting and taking
// keys, although they dispatch its events only once an interval has passed.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "check/normalize.h"
#include "util/yield.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

namespace {

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return QObject::eventFilter(watched, event);
  }
};

// A long loop of the core reduced to its yields: it runs until `done` holds, or gives up after
// 10 s if the window never gets its turn. Returns whether `done` came to hold.
bool YieldUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < giveUp) YieldToWindow();
  return done();
}

void PostEscape() {
  QCoreApplication::postEvent(QApplication::focusWidget(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

}  // namespace

class YieldTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TBinomF> window;

 private slots:
  void init() {
    window = std::make_unique<TBinomF>(Random(77));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(QApplication::focusWidget() != nullptr);
    // The hook has just run, so what follows waits for the interval to pass.
    YieldToWindow();
  }

  void cleanup() { window.reset(); }

  void repaintsDuringALongLoop() {
    auto* message = Find<QLabel>(*window, "MeldungL");
    PaintCounter painted(message);
    message->setText(U("Lösung wird als falsch angesehen!"));
    QVERIFY(YieldUntil([&] { return painted.count > 0; }));
  }

  void escapeEndsTheProgramDuringALongLoop() {
    PostEscape();
    QVERIFY(YieldUntil([&] { return !window->isVisible(); }));
  }

  // A key that reached the window before a long normalisation is handled at its first yield.
  void escapeEndsTheProgramDuringALongNormalisation() {
    PostEscape();
    const std::string answer(1'000'000, 'a');
    NormalizeInput(answer);
    QVERIFY(!window->isVisible());
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<YieldTest>(argc, argv); }

#include "yield_test.moc"
