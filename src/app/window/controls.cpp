/*
 * Builds Qt widgets from layout rows and keeps their colours switchable between the classic and
 * the high-contrast scheme. CreateControl picks the widget class, lays the row's own colours over
 * the classic ones through SetColour and finishes with ApplyLook. SetColour stores each classic
 * colour as a dynamic property on the widget, and UseHighContrast reads those properties back, so
 * a switch starts from the original colour and not from the one on show. Line height belongs to a
 * text box's paragraphs, so both SetLines and ApplyLook set it again.
 */
#include "app/window/controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "app/desktop/classic_palette.h"
#include "app/desktop/fonts.h"
#include "app/window/focus_frame_button.h"
#include "app/window/title_label.h"
#include "game/contrast_colours.h"

namespace quadrel {

namespace {

QFont FontOf(const layout::ControlLook& look) {
  QFont font(FontFamily(look.Family ? look.Family : layout::WindowFamily));
  font.setPixelSize(look.PixelHeight);
  // Style is a set of bits, so a row can be bold and italic at once.
  font.setBold((look.Style & layout::Bold) != 0);
  font.setItalic((look.Style & layout::Italic) != 0);
  return font;
}

// Lines of a text box at the classic line height of its font (1.15 em), so the dedication's
// thirteen lines fit their box as they do with the classic Windows fonts.
void SetLineHeight(QTextEdit* memo) {
  QTextBlockFormat format;
  // Needs a font sized in pixels, as FontOf makes it: 13 pixels give 14.95, rounded to 15.
  format.setLineHeight(qRound(memo->font().pixelSize() * 1.15), QTextBlockFormat::FixedHeight);
  QTextCursor cursor(memo->document());
  cursor.select(QTextCursor::Document);
  // Merging changes the line height alone and leaves the paragraphs' other formatting as it is.
  cursor.mergeBlockFormat(format);
}

// At a fractional scale the frame of a text box and its viewport leave a device pixel between
// them unpainted, where the controls beneath show through; the box fills its whole rectangle
// with its background first, and the frame is drawn over that.
class FilledBackground : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* box = static_cast<QWidget*>(watched);
      // The temporary painter ends with this statement, before the box opens its own; a widget
      // takes only one active painter at a time.
      QPainter(box).fillRect(box->rect(), box->palette().base());
    }
    // The event is passed on, so the box still paints itself over the fill.
    return QObject::eventFilter(watched, event);
  }
};

// The classic colours a control was given, one property per role.
QByteArray ClassicColourProperty(QPalette::ColorRole role) {
  return "quadrelClassic" + QByteArray::number(static_cast<int>(role));
}

// Under high contrast a background role ignores its classic colour; a text role derives its colour
// from it.
Colour ShownColour(const QWidget* widget, QPalette::ColorRole role, Colour classic) {
  if (!InHighContrast(widget)) return classic;
  const bool text =
      role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
  return text ? ContrastText(classic) : ContrastBackground;
}

void ShowColour(QWidget* widget, QPalette::ColorRole role, Colour classic) {
  QPalette palette = widget->palette();
  // Without a colour group, setColor sets the role for the active, inactive and disabled states
  // alike.
  palette.setColor(role, ToQColor(ShownColour(widget, role, classic)));
  widget->setPalette(palette);
}

}  // namespace

QColor ToQColor(Colour colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

void SetLines(QTextEdit* memo, const QString& text) {
  memo->setPlainText(text);
  SetLineHeight(memo);
}

void ApplyLook(QWidget* control, const layout::ControlLook& look) {
  control->setGeometry(look.Left, look.Top, look.Width, look.Height);
  control->setFont(FontOf(look));
  // Comes after setFont, because the line height is computed from the box's current font.
  if (auto* memo = qobject_cast<QTextEdit*>(control)) SetLineHeight(memo);
}

void SetColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
  const QColor classic = ToQColor(colour);
  widget->setProperty(ClassicColourProperty(role), classic);
  ShowColour(widget, role, colour);
}

void UseHighContrast(QWidget* control, bool highContrast) {
  // The base palette goes first: ShowColour edits the palette it finds, laying the control's own
  // colours on top.
  UseBasePalette(control, highContrast);
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colourRole = static_cast<QPalette::ColorRole>(role);
    const QVariant classic = control->property(ClassicColourProperty(colourRole));
    // A role that never went through SetColour has no property and keeps the base palette's
    // colour.
    if (!classic.isValid()) continue;
    const QColor colour = classic.value<QColor>();
    ShowColour(
        control, colourRole,
        Colour{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
               static_cast<std::uint8_t>(colour.blue())});
  }
}

// The parent owns the result. A new control kind needs a case here, as ApplyLook dereferences the
// widget.
QWidget* CreateControl(const layout::ControlLook& look, QWidget* parent) {
  const Qt::Alignment horizontal = look.Align == layout::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
  QWidget* widget = nullptr;
  switch (look.Kind) {
    case layout::Label: {
      auto* label = look.Id == Control::TitelL ? new TitleLabel(parent) : new QLabel(parent);
      UseClassicColours(label);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(horizontal | Qt::AlignTop);
      if (look.FontColour) SetColour(label, QPalette::WindowText, *look.FontColour);
      if (look.Background) {
        // A label paints no background of its own unless this is set.
        label->setAutoFillBackground(true);
        SetColour(label, QPalette::Window, *look.Background);
      }
      widget = label;
      break;
    }
    case layout::Button: {
      auto* button = new FocusFrameButton(parent);
      UseClassicColours(button);
      button->setFocusPolicy(Qt::StrongFocus);
      if (look.FontColour) SetColour(button, QPalette::ButtonText, *look.FontColour);
      widget = button;
      break;
    }
    case layout::Edit: {
      auto* edit = new AnswerField(parent);
      UseClassicColours(edit);
      if (look.FontColour) SetColour(edit, QPalette::Text, *look.FontColour);
      widget = edit;
      break;
    }
    case layout::Memo: {
      auto* memo = new QTextEdit(parent);
      UseClassicColours(memo);
      memo->setReadOnly(true);
      // A keyboard caret lets screen readers read the text line by line with the arrow keys.
      memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
      memo->setAcceptRichText(false);
      memo->setUndoRedoEnabled(false);
      memo->setTabChangesFocus(true);
      memo->setLineWrapMode(QTextEdit::WidgetWidth);
      // Set on the document, the alignment applies to every paragraph without one of its own.
      memo->document()->setDefaultTextOption(QTextOption(horizontal));
      memo->document()->setDocumentMargin(2);
      memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // The filter is a child of the box and is deleted with it.
      memo->installEventFilter(new FilledBackground(memo));
      if (look.FontColour) SetColour(memo, QPalette::Text, *look.FontColour);
      if (look.Background) SetColour(memo, QPalette::Base, *look.Background);
      widget = memo;
      break;
    }
  }
  ApplyLook(widget, look);
  return widget;
}

// Starts from the row's font, not the label's current one, so a short text after a long one
// returns to full size. Width is measured against the row, which must therefore be the one the
// label was placed with.
void FitFontToWidth(QLabel* label, const layout::ControlLook& look) {
  constexpr int SmallestPixelHeight = 7;
  const QStringList lines = label->text().split(u'\n');
  const auto widest = [&lines](const QFont& font) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return width;
  };
  QFont font = FontOf(look);
  if (const int width = widest(font); width > look.Width) {
    // A first estimate by proportion: at 20 pixels, a text 400 wide in a label of 300 gets 15.
    font.setPixelSize(std::max(SmallestPixelHeight, look.PixelHeight * look.Width / width));
    // Glyph widths don't shrink exactly in proportion, so single steps finish the fit. At the
    // smallest height the loop stops even if the text is still too wide.
    while (font.pixelSize() > SmallestPixelHeight && widest(font) > look.Width) {
      font.setPixelSize(font.pixelSize() - 1);
    }
  }
  if (font != label->font()) label->setFont(font);
}

}  // namespace quadrel
