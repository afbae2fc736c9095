// The window on screens of several sizes and scales (the offscreen platform's screens from
// screens.json): drawn smaller by one factor where its classic size does not fit, classic where
// it does.
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <memory>

#include "game/layout.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

namespace {

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  qFatal("no screen named %s: run with screens.json", qPrintable(name));
}

QRect GeometryOf(const layout::ControlLook& look) {
  return QRect(look.Left, look.Top, look.Width, look.Height);
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TBinomF> window;

  // Puts the window at the classic place on `screen`, as a pupil would drag it there.
  void MoveTo(QScreen* screen) {
    window->move(screen->geometry().topLeft() + QPoint(layout::FrameLeft, layout::FrameTop));
    QTRY_COMPARE(window->screen(), screen);
    QCoreApplication::processEvents();  // the window's answer to the change is queued
  }

  // Every control at its classic place and size, in its classic font height.
  void VerifyClassic() {
    for (const layout::ControlLook& look : layout::Controls) {
      const QWidget* control = window->Widget(look.Id);
      QVERIFY2(control->geometry() == GeometryOf(look), look.ObjectName);
      QVERIFY2(control->font().pixelSize() == look.PixelHeight, look.ObjectName);
    }
    QCOMPARE(window->frameGeometry().size(), QSize(layout::OuterWidth, layout::OuterHeight));
    QCOMPARE(window->minimumSize(), QSize(layout::MinClientWidth, layout::MinClientHeight));
  }

  // The window with its frame inside the screen's available area and using it in one direction;
  // every control and font at one factor of its classic place and size.
  void VerifyFitted(const QScreen* screen) {
    const QRect area = screen->availableGeometry();
    // The window's frame as the platform gives it now; the widget's copy of it may still be the
    // one of the screen before.
    const QRect outer = window->geometry().marginsAdded(window->windowHandle()->frameMargins());
    QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("%1x%2+%3+%4 on %5x%6+%7+%8")
                                                  .arg(outer.width())
                                                  .arg(outer.height())
                                                  .arg(outer.x())
                                                  .arg(outer.y())
                                                  .arg(area.width())
                                                  .arg(area.height())
                                                  .arg(area.x())
                                                  .arg(area.y())));
    QVERIFY(outer.width() >= area.width() - 2 || outer.height() >= area.height() - 2);
    const QWidget* wide = window->Widget(Control::AufgabeB);
    const double factor = wide->width() / double(layout::LookOf(Control::AufgabeB).Width);
    QVERIFY(factor < 0.95);
    const auto near = [factor](int actual, int classic) {
      return std::abs(actual - classic * factor) <= 1.5;
    };
    for (const layout::ControlLook& look : layout::Controls) {
      const QRect shown = window->Widget(look.Id)->geometry();
      const QRect classic = GeometryOf(look);
      QVERIFY2(near(shown.left(), classic.left()) && near(shown.top(), classic.top()) &&
                   near(shown.left() + shown.width(), classic.left() + classic.width()) &&
                   near(shown.top() + shown.height(), classic.top() + classic.height()),
               look.ObjectName);
      QVERIFY2(near(window->Widget(look.Id)->font().pixelSize(), look.PixelHeight),
               look.ObjectName);
    }
    QVERIFY(near(window->minimumWidth(), layout::MinClientWidth));
    QVERIFY(near(window->minimumHeight(), layout::MinClientHeight));
  }

 private slots:
  void init() {
    window = std::make_unique<TBinomF>(Random(9));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  void cleanup() { window.reset(); }

  void fitsEachScreen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("classic");
    QTest::newRow("1920x1080") << U("wide") << true;
    QTest::newRow("1366x768") << U("1366x768") << true;
    QTest::newRow("1366x768 at 150 %") << U("1366x768 at 150 %") << false;
    QTest::newRow("1280x720 at 125 %, just room") << U("1280x720 at 125 %") << true;
    QTest::newRow("1024x600 at 125 %") << U("1024x600 at 125 %") << false;
  }

  // Moved to a screen, the window fits it; back on the wide one it is classic again, and the
  // minimum size follows.
  void fitsEachScreen() {
    QFETCH(QString, screen);
    QFETCH(bool, classic);
    QScreen* target = ScreenNamed(screen);
    MoveTo(ScreenNamed(U("wide")));
    MoveTo(target);
    if (classic) {
      VerifyClassic();
    } else {
      VerifyFitted(target);
    }
    MoveTo(ScreenNamed(U("wide")));
    VerifyClassic();
  }

  // Started at its place on a small screen (the first of screens.json), the window fits it, and
  // so do the texts that come later.
  void startsFittedOnASmallScreen() {
    QScreen* small = ScreenNamed(U("1024x600 at 125 %"));
    QCOMPARE(window->screen(), small);
    VerifyFitted(small);
    QTest::keyClick(window.get(), Qt::Key_Return);
    window->HilfeBClick();
    VerifyFitted(small);
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<ScreenFitTest>(argc, argv); }

#include "screen_fit_test.moc"
