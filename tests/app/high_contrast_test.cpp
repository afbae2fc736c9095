// The window under the desktop's high-contrast setting, GNOME's, served by the real settings
// portal on a private session bus (tests/app/with-settings-portal) and changed with `gsettings
// set`: every text stands out at 4.5 : 1 or more while the setting is on, the classic colours
// come back exactly when it goes off, and the places and fonts never change. Without a portal,
// or without a session bus, the window starts in its classic colours.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QImage>
#include <QProcess>
#include <memory>
#include <optional>

#include "contrast.h"
#include "game/layout.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

namespace {

const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Namespace = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString Key = QStringLiteral("high-contrast");

bool PortalRunning() {
  return QDBusConnection::sessionBus().interface()->isServiceRegistered(Portal);
}

// What the portal itself answers, asked the way any program asks it; none without an answer.
std::optional<bool> PortalSays() {
  QDBusMessage call = QDBusMessage::createMethodCall(
      Portal, QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  call << Namespace << Key;
  call.setAutoStartService(false);
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
  if (reply.type() != QDBusMessage::ReplyMessage) return std::nullopt;
  QVariant value = reply.arguments().value(0);
  while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  if (value.metaType() != QMetaType::fromType<bool>()) return std::nullopt;
  return value.toBool();
}

constexpr double LeastContrast = 4.5;

// What lies behind a control's text.
QColor BehindText(const QWidget* control, QPalette::ColorGroup group) {
  const QPalette& palette = control->palette();
  if (qobject_cast<const QPushButton*>(control)) return palette.color(group, QPalette::Button);
  if (qobject_cast<const QLabel*>(control)) {
    return control->autoFillBackground() ? palette.color(group, QPalette::Window)
                                         : control->window()->palette().color(QPalette::Window);
  }
  return palette.color(group, QPalette::Base);
}

QColor TextColour(const QWidget* control, QPalette::ColorGroup group) {
  const QPalette& palette = control->palette();
  if (qobject_cast<const QPushButton*>(control)) return palette.color(group, QPalette::ButtonText);
  if (qobject_cast<const QLabel*>(control)) return palette.color(group, QPalette::WindowText);
  return palette.color(group, QPalette::Text);
}

}  // namespace

class HighContrastTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TBinomF> window;

  // Written to the settings store the portal reads, as the desktop's own settings do.
  static void WriteSetting(bool on) {
    QCOMPARE(QProcess::execute(QStringLiteral("gsettings"),
                               {QStringLiteral("set"), Namespace, Key,
                                on ? QStringLiteral("true") : QStringLiteral("false")}),
             0);
  }

  // Changed, and waited for until the portal answers with the new value.
  static void SetHighContrast(bool on) {
    WriteSetting(on);
    QTRY_COMPARE(PortalSays(), std::optional<bool>(on));
  }

  static void StartPortal() {
    const QDBusReply<void> started =
        QDBusConnection::sessionBus().interface()->startService(Portal);
    QVERIFY2(started.isValid(), qPrintable(started.error().message()));
    QTRY_VERIFY(PortalSays().has_value());
  }

  QColor WindowColour() const { return window->palette().color(QPalette::Window); }
  QImage Screen() const { return window->grab().toImage(); }

  void OpenWindow() {
    window = std::make_unique<TBinomF>(Random(5));
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  // A task answered wrongly, then another opened: the hint, the instruction, the task, the
  // solution line and the red score all show.
  void PlayTillEveryColourShows() {
    QTest::mouseClick(Find(*window, "AufgabeB"), Qt::LeftButton);
    Find<QLineEdit>(*window, "EingabeE")->setText(QStringLiteral("a"));
    QTest::mouseClick(Find(*window, "TestB"), Qt::LeftButton);
    QTest::mouseClick(Find(*window, "AufgabeB"), Qt::LeftButton);
  }

  // Every control the window shows, text boxes included, with its text at least 4.5 : 1.
  void CheckEveryTextStandsOut() {
    for (const layout::ControlLook& look : layout::Controls) {
      const QWidget* control = window->Widget(look.Id);
      const bool enabled = control->isEnabled();
      const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
      const double ratio = Contrast(TextColour(control, group), BehindText(control, group));
      QVERIFY2(ratio >= LeastContrast,
               qPrintable(QStringLiteral("%1: %2 : 1").arg(look.ObjectName).arg(ratio)));
    }
    const auto* edit = Find<QLineEdit>(*window, "EingabeE");
    QVERIFY(Contrast(edit->palette().color(QPalette::HighlightedText),
                     edit->palette().color(QPalette::Highlight)) >= LeastContrast);
  }

 private slots:
  void initTestCase() {
    // Only ever the private settings store of with-settings-portal, never the desktop's own.
    if (QDBusConnection::sessionBus().isConnected()) {
      QCOMPARE(qgetenv("GSETTINGS_BACKEND"), QByteArray("keyfile"));
    }
  }

  void cleanup() {
    window.reset();
    if (PortalRunning()) SetHighContrast(false);
  }

  // First, while the portal, though it could be started on the bus, is not running; the setting
  // is on in the store. The window neither starts the portal nor waits for it. Also run without
  // any session bus.
  void startsClassicWithoutPortal() {
    const bool bus = QDBusConnection::sessionBus().isConnected();
    if (bus) {
      QVERIFY(!PortalRunning());
      WriteSetting(true);
    }
    OpenWindow();
    QCOMPARE(WindowColour(), QColor(255, 128, 0));
    if (!bus) return;
    QVERIFY(!PortalRunning());
    StartPortal();
    QCOMPARE(PortalSays(), std::optional<bool>(true));
  }

  void followsTheSettingWhileRunning() {
    StartPortal();
    OpenWindow();
    PlayTillEveryColourShows();
    const QImage classic = Screen();
    QCOMPARE(WindowColour(), QColor(255, 128, 0));
    QCOMPARE(classic.pixelColor(2, 2), QColor(255, 128, 0));

    SetHighContrast(true);
    QTRY_COMPARE(WindowColour(), QColor(Qt::black));
    QCOMPARE(Screen().pixelColor(2, 2), QColor(Qt::black));
    CheckEveryTextStandsOut();
    for (const char* box : {"HilfeMemo", "ExitMemo", "WidmungsMemo"}) {
      const QWidget* memo = Find(*window, box);
      QVERIFY2(Contrast(TextColour(memo, QPalette::Active), BehindText(memo, QPalette::Active)) >=
                   LeastContrast,
               box);
    }

    SetHighContrast(false);
    QTRY_COMPARE(WindowColour(), QColor(255, 128, 0));
    QCOMPARE(Screen(), classic);
  }

  void startsInHighContrastWhenAsked() {
    StartPortal();
    SetHighContrast(true);
    OpenWindow();
    QCOMPARE(WindowColour(), QColor(Qt::black));
    PlayTillEveryColourShows();
    CheckEveryTextStandsOut();
  }

  void keepsPlacesAndFonts() {
    StartPortal();
    OpenWindow();
    struct Look {
      QRect place;
      QFont font;
    };
    std::vector<Look> classic;
    for (const layout::ControlLook& look : layout::Controls) {
      classic.push_back({window->Widget(look.Id)->geometry(), window->Widget(look.Id)->font()});
    }
    SetHighContrast(true);
    QTRY_COMPARE(WindowColour(), QColor(Qt::black));
    for (std::size_t i = 0; i < classic.size(); ++i) {
      const QWidget* control = window->Widget(layout::Controls[i].Id);
      QCOMPARE(control->geometry(), classic[i].place);
      QCOMPARE(control->font(), classic[i].font);
    }
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<HighContrastTest>(argc, argv); }

#include "high_contrast_test.moc"
