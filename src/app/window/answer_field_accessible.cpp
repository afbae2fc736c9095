/*
 * Presents the answer field to assistive technology through one object that is widget, text and
 * editable text at once. Queries and edits go straight to the field, so no copy of its text can
 * grow stale, and offsets count QString's UTF-16 units. Insertion and deletion both run through
 * replaceText, while the queries before, at and after an offset resolve the caret's special offset
 * and leave the splitting to Qt.
 */
#include "app/window/answer_field_accessible.h"

#include <QAccessibleWidget>

#include "app/window/answer_field.h"

namespace quadrel {

namespace {

// Qt's line edit interface is private to Qt, so this one is written out; it answers as that one
// does but for the runs of text attributes.
class AnswerFieldText : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit AnswerFieldText(AnswerField* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {
    // Objects connected to either signal are reported as controlled by the field.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  // The cast holds because the constructor takes nothing but an AnswerField.
  AnswerField* Field() const { return static_cast<AnswerField*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Field()->text();
    return QAccessibleWidget::text(t);
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    Field()->setText(text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Field()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    state.selectable = true;
    if (Field()->hasSelectedText()) state.selected = true;
    state.hasPopup = Field()->contextMenuPolicy() != Qt::NoContextMenu &&
                     Field()->contextMenuPolicy() != Qt::PreventContextMenu;
    return state;
  }

  // Each base class has its own address within the object, so the cast must pick the right one
  // before the pointer becomes a void*.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  // The text interface.
  void addSelection(int startOffset, int endOffset) override {
    // A line edit has one selection, so adding one replaces the old.
    setSelection(0, startOffset, endOffset);
  }
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }
  int cursorPosition() const override { return Field()->cursorPosition(); }
  QRect characterRect(int offset) const override { return Field()->CharacterRect(offset); }
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
  int offsetAtPoint(const QPoint& point) const override {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
  }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // Any other index, or no selection, leaves the empty range 0 to 0 set above.
    if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
    *startOffset = Field()->selectionStart();
    *endOffset = Field()->selectionEnd();
  }
  QString text(int startOffset, int endOffset) const override {
    // A reversed range must stop here: 2 to 1 would give mid() the length -1, which means the rest
    // of the text.
    if (startOffset > endOffset) return {};
    // The end is exclusive: 1 to 3 of "x^2" gives "^2".
    return Field()->text().mid(startOffset, endOffset - startOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override {
    // Qt's splitting does not know -2 as an offset, so the caret's position is put in first, here
    // and in the two queries below.
    return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundaryType, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override {
    return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundaryType, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override {
    return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundaryType, startOffset,
                                                  endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Field()->deselect();
  }
  void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    // The line edit wants a length, not an end: 1 to 3 becomes start 1, length 2.
    if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Field()->text().size()); }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // Visiting the end first and the start last scrolls towards both; the caret stays at
    // startIndex.
    Field()->setCursorPosition(endIndex);
    Field()->setCursorPosition(startIndex);
  }

  // The editable text interface; a read-only field takes no text from it either.
  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, {});
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    // Read-only stops only the user's editing, not setText(), so it is checked here.
    if (Field()->isReadOnly()) return;
    // Replacing 1 to 3 of "x^2" with "y" writes "xy". The textChanged that follows brings the
    // window's check for forbidden characters, as for typed text.
    Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
  }

 private:
  // -2 stands for the caret's offset.
  int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

}  // namespace

// Qt's accessibility framework owns the interface once AccessibleOf has returned it.
QAccessibleInterface* AnswerFieldTextOf(AnswerField* field) { return new AnswerFieldText(field); }

}  // namespace quadrel
