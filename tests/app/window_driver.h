// Finding the real controls of the main window and playing it the way a pupil does.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <string>

#include "app/binom_form.h"
#include "check/recognize.h"

namespace quadrel::testing {

template <typename T = QWidget>
T* Find(const QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(QString::fromLatin1(name));
  if (widget == nullptr) qFatal("no control named %s", name);
  return widget;
}

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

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
