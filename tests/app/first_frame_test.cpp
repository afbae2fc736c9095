// The window's first frame is already its finished start-up look: orange, whether the window is
// ever activated or not, with every start text in the font it keeps and the focus frame on the
// button that takes the focus. Neither the activation nor the work done after the first frame
// changes the background, a start text or a button.
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTest>

#include "app/desktop/program_start.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

namespace {

QList<QLabel*> Labels(const TBinomF& window) { return window.findChildren<QLabel*>(); }

QList<QWidget*> LabelsAndButtons(const TBinomF& window) {
  QList<QWidget*> controls;
  for (QLabel* label : Labels(window)) controls << label;
  for (QPushButton* button : window.findChildren<QPushButton*>()) controls << button;
  return controls;
}

QList<QFont> LabelFonts(const TBinomF& window) {
  QList<QFont> fonts;
  for (const QLabel* label : Labels(window)) fonts << label->font();
  return fonts;
}

// The window's look at the moment of its first paint: its background and its labels' fonts.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(TBinomF& window) : window_(window) { window.installEventFilter(this); }

  bool seen = false;
  QColor background;
  QList<QFont> fonts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint && !seen) {
      seen = true;
      background = window_.palette().color(QPalette::Window);
      fonts = LabelFonts(window_);
    }
    return false;
  }

 private:
  TBinomF& window_;
};

}  // namespace

class FirstFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(); }

  void firstFrameIsFinal() {
    const QColor orange(255, 128, 0);
    TBinomF window(Random(5));
    // What the window paints before it is shown, let alone activated.
    const QImage unshown = window.grab().toImage();
    QCOMPARE(unshown.pixelColor(10, 100), orange);
    FirstPaint first(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(first.seen);
    QCOMPARE(first.background, orange);
    QCOMPARE(first.fonts, LabelFonts(window));
    const QImage finished = window.grab().toImage();
    QCOMPARE(finished.pixelColor(10, 100), orange);
    QCOMPARE(QApplication::focusWidget(), Find(window, "AufgabeB"));
    for (const QWidget* control : LabelsAndButtons(window)) {
      if (!control->isVisible()) continue;
      QVERIFY2(unshown.copy(control->geometry()) == finished.copy(control->geometry()),
               qPrintable(control->objectName()));
    }
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<FirstFrameTest>(argc, argv); }

#include "first_frame_test.moc"
