// The window keeps its classic light look whatever colours and widget style the desktop sets.
#include <QContextMenuEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "app/desktop/program_start.h"
#include "contrast.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

namespace {

// What the pupil sees: the window at start, with the help text and its scroll bar, and the
// context menus of the answer field and the help text.
struct Look {
  QImage Start, Help, FieldMenu, HelpMenu;
};

QImage MenuOf(QWidget* target) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                          target->mapToGlobal(QPoint(10, 10)));
  QCoreApplication::sendEvent(target, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return {};
  // Without the entries' icons: Qt greys a disabled entry's icon from the application's
  // palette, and an icon theme gives icons where the offscreen platform has none.
  const QImage image = menu->grab().toImage();
  const int icons = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu) + 8;
  menu->close();
  return image.copy(icons, 0, image.width() - icons, image.height());
}

Look LookOfTheWindow() {
  TBinomF window(Random(3));
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return {};
  Look look;
  look.Start = window.grab().toImage();
  look.FieldMenu = MenuOf(Find(window, "EingabeE"));
  window.HilfeBClick();
  look.Help = window.grab().toImage();
  look.HelpMenu = MenuOf(Find<QTextEdit>(window, "HilfeMemo")->viewport());
  return look;
}

QPalette Dark() {
  QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
  dark.setColor(QPalette::Base, QColor(36, 36, 36));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  return dark;
}

enum class Theme { ForeignStyle, DarkApplicationPalette, DarkPalettePerClass };

}  // namespace

Q_DECLARE_METATYPE(Theme)

class ThemeTest : public QObject {
  Q_OBJECT

 private:
  Look classic;

 private slots:
  void initTestCase() {
    UseOwnStyle();
    classic = LookOfTheWindow();
  }

  // The look every theme is compared with, and the look under the desktop the test runs on:
  // light faces with captions that stand out, a white field, light menus and scroll bar.
  void classicLook() {
    const QImage& start = classic.Start;
    const auto face = [&start](const layout::ControlLook& look) {
      return start.pixelColor(look.Left + 4, look.Top + 8);
    };
    for (const Control button : {Control::AufgabeB, Control::EndeB, Control::HilfeB,
                                 Control::ModusB, Control::TestB, Control::resetB}) {
      const layout::ControlLook& look = layout::LookOf(button);
      QVERIFY2(face(look).lightness() > 200, look.ObjectName);
    }
    QVERIFY(Contrast(face(layout::LookOf(Control::AufgabeB)), Qt::black) >= 10.0);
    QVERIFY(Contrast(face(layout::LookOf(Control::resetB)), QColor(128, 128, 128)) >= 3.0);
    QCOMPARE(start.pixelColor(72 + 600, 296 + 16), QColor(Qt::white));
    for (const QImage& menu : {classic.FieldMenu, classic.HelpMenu}) {
      QVERIFY(!menu.isNull());
      QVERIFY(menu.pixelColor(menu.width() / 2, 3).lightness() > 200);
    }
    // The help text's scroll bar, right in its box: a light groove.
    QVERIFY(classic.Help.pixelColor(80 + 641 - 7, 104 + 300).lightness() > 180);
  }

  void lookUnderAForeignTheme_data() {
    QTest::addColumn<Theme>("theme");
    QTest::newRow("a foreign widget style") << Theme::ForeignStyle;
    QTest::newRow("a dark application palette") << Theme::DarkApplicationPalette;
    // Last: Qt keeps a palette set for a class for the rest of the run.
    QTest::newRow("a dark palette for each control class") << Theme::DarkPalettePerClass;
  }

  void lookUnderAForeignTheme() {
    QFETCH(Theme, theme);
    const QPalette before = QApplication::palette();
    switch (theme) {
      case Theme::ForeignStyle:
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
        UseOwnStyle();
        break;
      case Theme::DarkApplicationPalette:
        QApplication::setPalette(Dark());
        break;
      case Theme::DarkPalettePerClass:
        for (const char* name :
             {"QWidget", "QPushButton", "QAbstractButton", "QLineEdit", "QTextEdit",
              "QAbstractScrollArea", "QScrollBar", "QMenu", "QLabel"}) {
          QApplication::setPalette(Dark(), name);
        }
        break;
    }
    const Look look = LookOfTheWindow();
    QApplication::setPalette(before);
    QVERIFY(look.Start == classic.Start);
    QVERIFY(look.Help == classic.Help);
    QVERIFY(look.FieldMenu == classic.FieldMenu);
    QVERIFY(look.HelpMenu == classic.HelpMenu);
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<ThemeTest>(argc, argv); }

#include "theme_test.moc"
