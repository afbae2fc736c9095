// The window under the desktop's high-contrast setting, GNOME's, read through GSettings from an
// in-memory store and a schema made here: every text stands out at 4.5 : 1 or more while the
// setting is on, the classic colours come back exactly when it goes off, and the places and
// fonts never change.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "contrast.h"
#include "game/layout.h"
#include "window_driver.h"

// GLib's headers name a field "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

using namespace quadrel;
using namespace quadrel::testing;

namespace {

constexpr char Schema[] = R"(<schemalist>
  <schema id="org.gnome.desktop.a11y.interface" path="/org/gnome/desktop/a11y/interface/">
    <key name="high-contrast" type="b"><default>false</default></key>
  </schema>
</schemalist>
)";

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

  std::unique_ptr<QTemporaryDir> schemas;
  GSettings* settings = nullptr;
  std::unique_ptr<TBinomF> window;

  void SetHighContrast(bool on) { g_settings_set_boolean(settings, "high-contrast", on); }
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
    schemas = std::make_unique<QTemporaryDir>();
    QFile file(schemas->filePath(QStringLiteral("a11y.gschema.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Schema);
    file.close();
    QCOMPARE(QProcess::execute(QStringLiteral("glib-compile-schemas"), {schemas->path()}), 0);
    qputenv("GSETTINGS_SCHEMA_DIR", schemas->path().toLocal8Bit());
    qputenv("GSETTINGS_BACKEND", "memory");
    settings = g_settings_new("org.gnome.desktop.a11y.interface");
  }

  void cleanupTestCase() { g_object_unref(settings); }

  void cleanup() {
    window.reset();
    SetHighContrast(false);
  }

  void followsTheSettingWhileRunning() {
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
    SetHighContrast(true);
    OpenWindow();
    QCOMPARE(WindowColour(), QColor(Qt::black));
    PlayTillEveryColourShows();
    CheckEveryTextStandsOut();
  }

  void keepsPlacesAndFonts() {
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
