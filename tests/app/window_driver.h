// Finding the real controls of the main window and playing it the way a pupil does.
#pragma once

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <string>

#include "app/window/binom_form.h"
#include "check/recognize.h"

namespace quadrel::testing {

template <typename T = QWidget>
T* Find(const QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) qFatal("no control named %s", name);
  return widget;
}

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// What a control shows: a caption, the field's text or a text box's lines.
inline QString TextOf(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QPushButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  return qobject_cast<const QTextEdit*>(control)->toPlainText();
}

// A left click queued for later: events queued before a play handler starts are dispatched
// during its first yield.
inline void PostClick(QWidget* target, QPointF at = QPointF(5, 5)) {
  const QPointF global = target->mapToGlobal(at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        target, new QMouseEvent(type, at, global, Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
  }
}

// The status of a Windows test program whose timers do not run; cmake/wine-run starts it again.
inline constexpr int TimersDead = 125;

// Whether a timer of this program fires, of the kind an Alt shortcut's click waits for (100 ms,
// coarse). Under wine a program started among many others may not get the hidden window that
// Qt's timers run on ("CreateWindow() for QEventDispatcherWin32 internal window failed"); its
// Alt shortcuts then never click.
inline bool TimersRun() {
  bool fired = false;
  QTimer::singleShot(100, Qt::CoarseTimer, [&fired] { fired = true; });
  return QTest::qWaitFor([&fired] { return fired; }, 3000);
}

// The main of a window test program. The application outlives every window the tests close.
template <typename Tests>
int RunWindowTests(int argc, char* argv[]) {
  QApplication application(argc, argv);
#if defined(_WIN32)
  if (!TimersRun()) return TimersDead;
  // The Windows tests run under wine, which lacks the system's own Times New Roman, Arial and
  // Verdana; their metric look-alikes stand in, so that every text measures as it does on Windows.
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("DejaVu Sans"));
#endif
  QApplication::setQuitOnLastWindowClosed(false);
  Tests tests;
  return QTest::qExec(&tests, argc, argv);
}

inline std::string SolutionOf(const TBinomF& window) {
  std::string solution;
  IsFinalResult(window.Cycle().CurrentTask(), "", solution);
  return solution;
}

inline std::string IntermediateOf(const TBinomF& window) {
  std::string intermediate;
  IsIntermediateResult(window.Cycle().CurrentTask(), "", intermediate);
  return intermediate;
}

// Types `answer` into the input field (replacing the selected placeholder) and presses Enter.
inline void TypeAndEnter(TBinomF& window, const std::string& answer) {
  auto* edit = Find<QLineEdit>(window, "EingabeE");
  QTest::keyClicks(edit, QString::fromStdString(answer));
  QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace quadrel::testing
