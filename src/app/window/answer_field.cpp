#include "app/window/answer_field.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

#include "app/window/accessibility.h"
#include "app/window/qt_text.h"
#include "game/input_filter.h"

namespace quadrel {

AnswerField::AnswerField(QWidget* parent) : QLineEdit(parent) {
  InstallAccessibleInterfaces();
  setMaxLength(static_cast<int>(MaxInputLength));
  // Text beyond the field's length is cut before the field takes it; the cut is refused once,
  // like a refused character.
  connect(this, &QLineEdit::inputRejected, this, &AnswerField::Refused);
}

void AnswerField::RefuseForbiddenCharacters() {
  if (isReadOnly()) return;
  const QString typed = text();
  const FilteredInput filtered = FilterInput(Utf16(typed));
  if (filtered.Refused == 0) return;
  for (int i = 0; i < filtered.Refused; ++i) emit Refused();
  // The refused characters go in one step, so a pasted text of a million of them neither
  // recurses nor freezes.
  const auto keep = static_cast<qsizetype>(filtered.Kept);
  const int caret = cursorPosition();
  setText(typed.left(keep));
  setCursorPosition(std::min<int>(caret, static_cast<int>(keep)));
}

void AnswerField::SetHint(const QString& hint) {
  hint_ = hint;
  setAccessibleDescription(hint);
  // Screen readers read the description as they announce the focus's arrival, a few milliseconds
  // after it; the hint is back well before a pupil can ask where the focus is.
  constexpr int WithheldMilliseconds = 1500;
  hintReturns_->setSingleShot(true);
  hintReturns_->setInterval(WithheldMilliseconds);
  connect(hintReturns_, &QTimer::timeout, this, [this] { setAccessibleDescription(hint_); });
}

void AnswerField::focusInEvent(QFocusEvent* event) {
  setAccessibleDescription({});
  hintReturns_->start();
  QLineEdit::focusInEvent(event);
}

QRect AnswerField::CharacterRect(int offset) const {
  const QString shown = text();
  if (offset < 0 || offset >= shown.size()) return {};
  // Measured from the caret, the one place whose position the line edit tells.
  const QFontMetrics metrics(font());
  const QRect caret = cursorRect();
  const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                metrics.horizontalAdvance(shown.left(cursorPosition()));
  const QRect local(x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
  return {mapToGlobal(local.topLeft()), local.size()};
}

void AnswerField::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly() && TypeSuperscriptAsPower(event->text(), nullptr)) return;
  QLineEdit::keyPressEvent(event);
}

// A read-only field shows a verdict's answer; neither a key nor an input method (a dead key's
// composed character, an input method's text) may change it.
void AnswerField::inputMethodEvent(QInputMethodEvent* event) {
  if (isReadOnly() || TypeSuperscriptAsPower(event->commitString(), event)) return;
  QLineEdit::inputMethodEvent(event);
}

bool AnswerField::TypeSuperscriptAsPower(const QString& typed, QInputMethodEvent* input) {
  const QString written = QString::fromStdU16String(WithPowerSigns(Utf16(typed)));
  if (written == typed) return false;
  const qsizetype room = maxLength() - text().size() + selectedText().size();
  if (written.size() > room) {
    emit Refused();
  } else if (input == nullptr) {
    insert(written);
  } else {
    QInputMethodEvent translated(input->preeditString(), input->attributes());
    translated.setCommitString(written, input->replacementStart(), input->replacementLength());
    QLineEdit::inputMethodEvent(&translated);
  }
  return true;
}

}  // namespace quadrel
