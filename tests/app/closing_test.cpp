// Closing the window ends the program, in every way the pupil or the desktop closes it, with a
// context menu open at that moment or opening in the instant after. Each case runs the real
// window, set up as main sets it up, in a child process of this test and waits for that
// process to end.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <string_view>

#include "app/desktop/program_start.h"
#include "app/desktop/quit_on_close.h"
#include "app/startup/german_qt_texts.h"
#include "game/score.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

namespace {

using Window = std::unique_ptr<TBinomF>;

// The child's status when a case found no menu open where it needs one, and when a menu is
// still open once the window has closed.
constexpr int NoMenuOpen = 3;
constexpr int MenuLeftOpen = 4;

// What a right-click on `widget` leads to: its context menu event, at its centre.
void OpenContextMenu(QWidget* widget) {
  const QPoint centre = widget->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
  QCoreApplication::sendEvent(widget, &event);
}

bool MenuOpen() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }

void PlayToTheEnd(TBinomF& window) {
  while (window.Cycle().Level() <= TopLevel) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    TypeAndEnter(window, SolutionOf(window));
  }
}

void ShowHelp(TBinomF& window) { Find<QPushButton>(window, "HilfeB")->click(); }

QWidget* HelpText(TBinomF& window) { return Find<QTextEdit>(window, "HilfeMemo")->viewport(); }

QScrollBar* HelpScrollBar(TBinomF& window) {
  return Find<QTextEdit>(window, "HilfeMemo")->verticalScrollBar();
}

// Each case closes the window in one way, with a menu open at that moment or opening just
// after; it returns false if the menu it needs open is not.
struct Case {
  const char* name;
  bool (*run)(Window& window);
};

const Case Cases[] = {
    {"end button clicked, then the answer field's context menu",
     [](Window& window) {
       QTest::mouseClick(Find(*window, "EndeB"), Qt::LeftButton);
       OpenContextMenu(Find(*window, "EingabeE"));
       return true;
     }},
    {"Esc in the answer field, then its context menu",
     [](Window& window) {
       QWidget* field = Find(*window, "EingabeE");
       field->setFocus();
       QTest::keyClick(field, Qt::Key_Escape);
       OpenContextMenu(field);
       return true;
     }},
    {"Esc on a button, then the help text's scroll bar menu",
     [](Window& window) {
       ShowHelp(*window);
       QWidget* button = Find(*window, "HilfeB");
       button->setFocus();
       QTest::keyClick(button, Qt::Key_Escape);
       OpenContextMenu(HelpScrollBar(*window));
       return true;
     }},
    {"Enter after the end of the game, then the closing text's context menu",
     [](Window& window) {
       PlayToTheEnd(*window);
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
       OpenContextMenu(Find<QTextEdit>(*window, "ExitMemo")->viewport());
       return true;
     }},
    {"Alt+E, and the answer field's menu opens before the button's click",
     [](Window& window) {
       QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
       OpenContextMenu(Find(*window, "EingabeE"));
       return MenuOpen();
     }},
    {"the window manager's close button, with the help text's menu open",
     [](Window& window) {
       ShowHelp(*window);
       OpenContextMenu(HelpText(*window));
       if (!MenuOpen()) return false;
       window->windowHandle()->close();
       return true;
     }},
    // The scroll bar's menu runs an event loop of its own until it closes.
    {"the window manager's close button, with the scroll bar's menu open",
     [](Window& window) {
       ShowHelp(*window);
       bool menuOpen = false;
       QTimer::singleShot(0, window.get(), [&window, &menuOpen] {
         menuOpen = MenuOpen();
         if (menuOpen) window->windowHandle()->close();
       });
       OpenContextMenu(HelpScrollBar(*window));
       return menuOpen;
     }},
    {"the window destroyed, with the answer field's menu open",
     [](Window& window) {
       OpenContextMenu(Find(*window, "EingabeE"));
       if (!MenuOpen()) return false;
       window.reset();
       return true;
     }},
};

// Runs the window as the program does and closes it as the case `name` says; the status is
// what the application's event loop returns, unless a menu is still open then.
int RunCase(std::string_view name) {
  int argc = 1;
  char program[] = "quadrel";
  char* argv[] = {program, nullptr};
  QApplication application(argc, argv);
  PrepareApplication();
  InstallGermanQtTextsAtFirstUse(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  auto window = std::make_unique<TBinomF>(Random(2008));
  QuitWhenClosed(*window);
  window->show();
  window->activateWindow();
  for (const Case& closing : Cases) {
    if (closing.name != name) continue;
    QTimer::singleShot(0, &application, [&window, &closing] {
      // The keys go to the active window only.
      if (!QTest::qWaitForWindowActive(window.get()) || !closing.run(window)) {
        QCoreApplication::exit(NoMenuOpen);
      }
    });
    const int status = QApplication::exec();
    return status == 0 && MenuOpen() ? MenuLeftOpen : status;
  }
  return 2;
}

}  // namespace

class ClosingTest : public QObject {
  Q_OBJECT

 private slots:
  void closingEndsTheProgram_data() {
    QTest::addColumn<QString>("name");
    for (const Case& closing : Cases) QTest::newRow(closing.name) << closing.name;
  }

  void closingEndsTheProgram() {
    QFETCH(QString, name);
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run"), name});
    QVERIFY(child.waitForStarted());
    // Far more than it takes, even under the sanitizers; a process left behind waits forever.
    const bool ended = child.waitForFinished(20'000);
    if (!ended) {
      child.kill();
      child.waitForFinished();
    }
    const QByteArray output = child.readAll();
    QVERIFY2(ended, "the process lives on without its window:\n" + output);
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the process crashed:\n" + output);
    QVERIFY2(child.exitCode() != NoMenuOpen, "the menu did not open");
    QVERIFY2(child.exitCode() != MenuLeftOpen, "a menu outlives the window");
    QVERIFY2(child.exitCode() == 0,
             "exit status " + QByteArray::number(child.exitCode()) + ":\n" + output);
  }
};

int main(int argc, char* argv[]) {
  if (argc == 3 && std::string_view(argv[1]) == "--run") return RunCase(argv[2]);
  QApplication application(argc, argv);
  ClosingTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "closing_test.moc"
