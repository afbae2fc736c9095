// Many whole games in one process, each on a window built as a new start builds it: the heap in
// use must not grow from game to game.
#include <malloc.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <vector>

#include "app/window/qt_text.h"
#include "game/texts.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

constexpr int WarmUpGames = 10;
constexpr int Games = 30;
// Measured here: about 720 bytes a game once warm, as Qt fills its glyph caches. One label left
// behind by each game comes to 2,750.
constexpr double AllowedBytesPerGame = 2048;

// glibc's per-thread caches keep freed blocks that mallinfo2 counts as in use, and their filling
// drifts by kilobytes a game; ctest turns them off.
bool ThreadCacheOff() {
  return qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String("tcache_count=0"));
}

// Heap in use, small blocks and mapped ones alike.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace

class LongGameTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TBinomF> window;

  template <typename T = QWidget>
  T* W(const char* name) {
    return Find<T>(*window, name);
  }
  void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

  // From the first task to the closing text, the way a pupil plays: now and then an
  // intermediate result first, a wrong answer, a switch of mode, a look at the help and the
  // dedication. Ends the program with Enter.
  void PlayOneGame(std::uint64_t seed) {
    window = std::make_unique<TBinomF>(Random(seed));
    // Nothing of the game draws itself, and Qt's style caches key their entries by each new
    // window's palette, growing by kilobytes with every window; so the games run unpainted.
    window->setUpdatesEnabled(false);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(W("HilfeB"), Qt::LeftButton);
    QTest::mouseClick(W("HilfeB"), Qt::LeftButton);
    QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    for (int task = 1; !W("ExitMemo")->isVisible(); ++task) {
      QVERIFY2(task < 400, "the game does not end");
      if (task % 7 == 0 && W("ModusB")->isEnabled()) {
        QTest::mouseClick(W("ModusB"), Qt::LeftButton);
      }
      // The help button has the focus at first; then Enter reaches the default button.
      if (task == 1) {
        QTest::mouseClick(W("AufgabeB"), Qt::LeftButton);
      } else {
        Enter();
      }
      QVERIFY(W("TestB")->isEnabled());
      if (task % 5 == 0) {
        TypeAndEnter(*window, "x");
        QCOMPARE(W<QLabel>("MeldungL")->text(), Q(text::WrongVerdict));
        continue;
      }
      if (task % 3 == 0) TypeAndEnter(*window, IntermediateOf(*window));
      if (W("TestB")->isEnabled()) TypeAndEnter(*window, SolutionOf(*window));
      QCOMPARE(W<QLabel>("MeldungL")->text(), Q(text::FinalVerdict));
    }
    QCOMPARE(W<QLabel>("LevelL")->text(), Q(text::LevelAfterGame));
    Enter();
    QVERIFY(!window->isVisible());
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

 private slots:
  void heapStaysFlatOverManyGames() {
    std::vector<std::size_t> heap;  // after each game, filled without allocating
    heap.reserve(Games);
    for (int game = 1; game <= Games; ++game) {
      PlayOneGame(static_cast<std::uint64_t>(game));
      if (QTest::currentTestFailed()) return;
      heap.push_back(HeapInUse());
    }
    if (AddressSanitizer) {
      QSKIP("AddressSanitizer's allocator is invisible to mallinfo2; LeakSanitizer checks leaks");
    }
    if (!ThreadCacheOff()) QSKIP("needs GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as ctest sets");
    const std::size_t warm = heap[WarmUpGames - 1];
    QVERIFY2(warm > 0, "mallinfo2 sees no heap: not glibc's allocator");
    const double growth =
        (static_cast<double>(heap.back()) - static_cast<double>(warm)) / (Games - WarmUpGames);
    QStringList perGame;
    for (const std::size_t bytes : heap) perGame << QString::number(bytes);
    qInfo("heap in use after each game: %s bytes; %.0f bytes a game once warm",
          qPrintable(perGame.join(u' ')), growth);
    QVERIFY2(growth < AllowedBytesPerGame,
             qPrintable(QStringLiteral("the heap grows by %1 bytes a game").arg(growth)));
  }

  void cleanupTestCase() { window.reset(); }
};

int main(int argc, char* argv[]) { return RunWindowTests<LongGameTest>(argc, argv); }

#include "long_game_test.moc"
