// The focus frame of the window's buttons, on the real buttons.
#include <QTest>

#include "contrast.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

class FocusFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void frameLeavesTheCaptionWhole_data() {
    QTest::addColumn<QString>("button");
    for (const char* name : {"resetB", "AufgabeB", "TestB", "EndeB", "HilfeB", "ModusB"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  // Every pixel the caption paints stays as it is when the button takes the focus, and the
  // frame beside the caption stands out from the face by at least 3 : 1.
  void frameLeavesTheCaptionWhole() {
    QFETCH(QString, button);
    TBinomF window(Random(5));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* control = Find<QPushButton>(window, button.toLatin1().constData());
    // A task enables the test and reset buttons.
    if (!control->isEnabled()) QTest::keyClick(&window, Qt::Key_Return);
    QVERIFY(control->isEnabled());
    Find(window, "EingabeE")->setFocus();
    const QImage plain = control->grab().toImage();
    const QString caption = control->text();
    control->setText(QString());
    const QImage face = control->grab().toImage();
    control->setText(caption);
    control->setFocus();
    const QImage framed = control->grab().toImage();

    int captionPixels = 0;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) {
        if (plain.pixel(x, y) == face.pixel(x, y)) continue;
        ++captionPixels;
        QVERIFY2(framed.pixel(x, y) == plain.pixel(x, y),
                 qPrintable(QStringLiteral("caption pixel %1, %2 covered").arg(x).arg(y)));
      }
    }
    QVERIFY(captionPixels > 50);
    const int middle = control->height() / 2;
    const QColor faceColour = face.pixelColor(control->width() / 2, middle);
    int framePixels = 0;
    for (int x = 0; x < 5; ++x) {
      if (Contrast(framed.pixelColor(x, middle), faceColour) >= 3.0) ++framePixels;
    }
    QVERIFY2(framePixels >= 2, qPrintable(QString::number(framePixels)));
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<FocusFrameTest>(argc, argv); }

#include "focus_frame_test.moc"
