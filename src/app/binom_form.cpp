#include "app/binom_form.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/announcer.h"
#include "app/classic_palette.h"
#include "app/qt_text.h"
#include "app/sound.h"
#include "app/window_icon.h"
#include "game/input_filter.h"
#include "game/texts.h"
#include "task/task.h"
#include "util/yield.h"

namespace quadrel {

namespace {

// Long loops of task generation and normalisation call this once per pass; it keeps the
// window painting and taking input.
void DispatchPendingEvents() {
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
}

}  // namespace

TBinomF::TBinomF(Random random) : cycle_(*this, random) {
  setObjectName(QStringLiteral("BinomF"));
  setWindowTitle(Q(text::WindowTitle));
  setAccessibleName(Q(text::WindowTitle));
  SetUpControls();
  announcer_ = new Announcer(this);
  move(layout::FrameLeft, layout::FrameTop);
  setMinimumSize(layout::MinClientWidth, layout::MinClientHeight);
  resize(layout::OuterWidth, layout::OuterHeight);
  FormCreate();
}

// The focus moves while Qt deletes the controls; by then this class must hear nothing more.
TBinomF::~TBinomF() { disconnect(qApp, nullptr, this, nullptr); }

std::array<QWidget*, ControlCount> TBinomF::CreateControls() {
  setPalette(ClassicPalette());
  QFont font(QString::fromLatin1(layout::WindowFamily));
  font.setPixelSize(layout::WindowPixelHeight);
  setFont(font);
  std::array<QWidget*, ControlCount> controls{};
  for (const layout::ControlLook& look : layout::Controls) {
    QWidget* widget = CreateControl(look, this);
    widget->setObjectName(QString::fromLatin1(look.ObjectName));
    controls[IndexOf(look.Id)] = widget;
  }
  return controls;
}

void TBinomF::SetUpControls() {
  PunkteTL->setText(Q(text::PointsWord));
  GleichL->setText(Q(text::Equals));
  resetB->setText(Q(text::ResetCaption));
  AufgabeB->setText(Q(text::NewTaskCaption));
  EndeB->setText(Q(text::EndCaption));
  TestB->setText(Q(text::TestCaption));
  HilfeB->setText(Q(text::HelpFirstCaption));
  EingabeE->setAccessibleName(Q(text::InputName));
  HilfeMemo->setAccessibleName(Q(text::HelpName));
  ExitMemo->setAccessibleName(Q(text::ClosingName));
  WidmungsMemo->setAccessibleName(Q(text::DedicationName));
  HilfeMemo->setFrameStyle(QFrame::NoFrame);
  HilfeMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  for (QTextEdit* memo : {ExitMemo, WidmungsMemo}) {
    memo->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  for (std::size_t i = 1; i < layout::TabOrder.size(); ++i) {
    setTabOrder(Widget(layout::TabOrder[i - 1]), Widget(layout::TabOrder[i]));
  }

  OnClick(AufgabeB, &TBinomF::AufgabeBClick);
  OnClick(TestB, &TBinomF::TestBClick);
  OnClick(ModusB, &TBinomF::ModusBClick);
  OnClick(HilfeB, &TBinomF::HilfeBClick);
  OnClick(EndeB, &TBinomF::EndeBClick);
  OnClick(resetB, &TBinomF::resetBClick);
  connect(EingabeE, &QLineEdit::textChanged, this, &TBinomF::EingabeEChange);
  // Text beyond the field's length is cut before the field takes it; the cut beeps once, like a
  // refused character.
  connect(EingabeE, &QLineEdit::inputRejected, this, [this] { SoundBeep(Sound::MB_ICONERROR); });
  connect(qApp, &QApplication::focusChanged, this, &TBinomF::NoteFocusChange);
  TitelL->installEventFilter(this);
  EingabeE->installEventFilter(this);
  HilfeMemo->viewport()->installEventFilter(this);
  WidmungsMemo->viewport()->installEventFilter(this);
}

void TBinomF::OnClick(QPushButton* button, void (TBinomF::*handler)()) {
  // An Alt shortcut clicks 100 ms after the key, by which time the button may have been
  // disabled; a disabled button must never act.
  connect(button, &QPushButton::clicked, this, [this, button, handler] {
    if (button->isEnabled()) (this->*handler)();
  });
}

void TBinomF::FormCreate() {
  // The start texts fit their labels in the classic fonts; whether they fit in the fonts at hand
  // is checked after the first frame.
  startTextsPending_ = true;
  TitelL->setText(Q(text::Title));
  ShowText(Control::VersionL, text::Version);
  ShowText(Control::wwwL, text::WebAddress);
  SetLines(ExitMemo, Lines(text::ClosingLines));
  WidmungsMemo->hide();
  SetLines(WidmungsMemo, Lines(text::DedicationLines));
  // The help text is long and hidden at start; it is filled when first shown.
  HilfeMemo->hide();
  cycle_.ShowStart();
  startTextsPending_ = false;
  SetYieldHook(DispatchPendingEvents);
}

void TBinomF::FormActivate() {
  QPalette background = palette();
  background.setColor(QPalette::Window, ToQColor(clOrange));
  setPalette(background);
}

// A blind pupil hears what the play handlers change on screen, in reading order. A click that
// comes during a handler's yield is dropped by the cycle and announces nothing.
void TBinomF::AufgabeBClick() {
  const bool runs = !cycle_.Running();
  cycle_.AufgabeBClick();
  if (runs) announcer_->Announce({ZwischenL->text(), AufgabeL->text()});
}

void TBinomF::TestBClick() {
  const bool runs = !cycle_.Running();
  const std::uint8_t level = cycle_.Level();
  if (runs) messageWritten_ = false;
  cycle_.TestBClick();
  // An unchanged placeholder is not judged: no verdict, nothing to say.
  if (!runs || !messageWritten_) return;
  QStringList message = {MeldungL->text(), ZwischenL->text(),
                         PunkteTL->text() + QStringLiteral(": ") + PunkteZL->text()};
  if (cycle_.Level() != level) message << LevelL->text();
  if (cycle_.Level() > TopLevel) message << ExitMemo->toPlainText().split(u'\n');
  announcer_->Announce(message);
}

void TBinomF::ModusBClick() { cycle_.ModusBClick(); }

void TBinomF::HilfeBClick() {
  SetShown(Control::HilfeMemo, !HilfeMemo->isVisible());
  HilfeB->setText(Q(HilfeMemo->isVisible() ? text::HelpHideCaption : text::HelpShowCaption));
}

void TBinomF::HilfeMemoClick() {
  SetShown(Control::HilfeMemo, false);
  HilfeB->setText(Q(text::HelpShowCaption));
}

void TBinomF::TitelLClick() { SetShown(Control::WidmungsMemo, !WidmungsMemo->isVisible()); }

void TBinomF::WidmungsMemoClick() { SetShown(Control::WidmungsMemo, false); }

void TBinomF::EingabeEChange() {
  if (EingabeE->isReadOnly()) return;
  const QString typed = EingabeE->text();
  const FilteredInput filtered = FilterInput(Utf16(typed));
  if (filtered.Refused == 0) return;
  for (int i = 0; i < filtered.Refused; ++i) SoundBeep(Sound::MB_ICONERROR);
  // The refused characters go in one step, so a pasted text of a million of them neither
  // recurses nor freezes.
  const auto keep = static_cast<qsizetype>(filtered.Kept);
  const int caret = EingabeE->cursorPosition();
  EingabeE->setText(typed.left(keep));
  EingabeE->setCursorPosition(std::min<int>(caret, static_cast<int>(keep)));
}

void TBinomF::resetBClick() { ShowText(Control::EingabeE, {}); }

void TBinomF::EndeBClick() { close(); }

void TBinomF::ShowText(Control control, std::string_view text) {
  if (control == Control::MeldungL) messageWritten_ = true;
  QWidget* widget = Widget(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A carriage return breaks a label's line.
    label->setText(Q(text).replace(u'\r', u'\n'));
    if (!startTextsPending_) FitFontToWidth(label, layout::LookOf(control));
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(Q(text));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(Q(text));
  } else if (auto* memo = qobject_cast<QTextEdit*>(widget)) {
    SetLines(memo, Q(text));
  }
}

std::string TBinomF::InputText() { return EingabeE->text().toStdString(); }

void TBinomF::SetFontColour(Control label, Colour colour) {
  SetColour(Widget(label), QPalette::WindowText, colour);
}

void TBinomF::EnableControl(Control control, bool enabled) {
  QWidget* widget = Widget(control);
  const bool hadFocus = widget->hasFocus();
  widget->setEnabled(enabled);
  // Disabling the focused button must leave Enter with the default button.
  if (hadFocus && !enabled) {
    if (QPushButton* button = EnabledDefaultButton()) button->setFocus(Qt::OtherFocusReason);
  }
}

void TBinomF::MarkDefault(Control button, bool isDefault) { Button(button)->setDefault(isDefault); }

void TBinomF::MakeReadOnly(Control edit, bool readOnly) {
  static_cast<QLineEdit*>(Widget(edit))->setReadOnly(readOnly);
}

void TBinomF::SetShown(Control control, bool shown) {
  if (control == Control::HilfeMemo && shown && !helpFilled_) {
    SetLines(HilfeMemo, Lines(text::HelpLines));
    helpFilled_ = true;
  }
  QWidget* widget = Widget(control);
  // Qt would hand the focus of a box that goes on to the next control in the tab order, where
  // Enter might clear the answer instead of testing it.
  const bool focusGoesWithIt = !shown && widget->hasFocus();
  widget->setVisible(shown);
  if (focusGoesWithIt) ReturnFocusFromTextBox();
}

bool TBinomF::IsTextBox(const QWidget* widget) const {
  return widget == HilfeMemo || widget == ExitMemo || widget == WidmungsMemo;
}

void TBinomF::NoteFocusChange(QWidget* from, QWidget* to) {
  if (from != nullptr && isAncestorOf(from) && !IsTextBox(from) && IsTextBox(to)) {
    focusBeforeTextBox_ = from;
  }
}

void TBinomF::ReturnFocusFromTextBox() {
  QWidget* back = focusBeforeTextBox_;
  if (back != nullptr && back->isEnabled() && back->isVisible()) {
    back->setFocus(Qt::OtherFocusReason);
  } else if (QPushButton* button = EnabledDefaultButton()) {
    button->setFocus(Qt::OtherFocusReason);
  }
}

void TBinomF::MoveFocus(Control control) { Widget(control)->setFocus(Qt::OtherFocusReason); }

void TBinomF::SelectWholeText(Control edit) { static_cast<QLineEdit*>(Widget(edit))->selectAll(); }

void TBinomF::SoundBeep(Sound sound) {
  PlaySystemSound(sound);
  emit SoundPlayed(sound);
}

QPushButton* TBinomF::Button(Control control) const {
  return static_cast<QPushButton*>(Widget(control));
}

void TBinomF::Trigger(QPushButton* button) {
  if (button != nullptr && button->isEnabled() && button->isVisible()) button->click();
}

QPushButton* TBinomF::EnabledDefaultButton() const {
  for (QWidget* control : controls_) {
    auto* button = qobject_cast<QPushButton*>(control);
    if (button != nullptr && button->isDefault() && button->isEnabled() && button->isVisible()) {
      return button;
    }
  }
  return nullptr;
}

void TBinomF::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool escape = event->key() == Qt::Key_Escape;
  if (!enter && !escape) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  QWidget* focus = focusWidget();
  // In a multi-line text box Enter and Esc stay in the box.
  if (focus == HilfeMemo || focus == ExitMemo || focus == WidmungsMemo) return;
  auto* focusedButton = qobject_cast<QPushButton*>(focus);
  if (enter) {
    Trigger(focusedButton != nullptr ? focusedButton : EnabledDefaultButton());
  } else if (focusedButton != nullptr || focus == EingabeE) {
    Trigger(EndeB);
  }
}

void TBinomF::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    FitFrame();
    FormActivate();
  }
  QWidget::changeEvent(event);
}

// The icon costs several milliseconds of theme look-ups and image decoding, and fitting the
// start texts loads their fonts: the window is mapped and painted before either.
void TBinomF::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (firstFramePainted_) return;
  firstFramePainted_ = true;
  QTimer::singleShot(0, this, &TBinomF::FinishStart);
}

void TBinomF::FinishStart() {
  setWindowIcon(ProgramIcon());
  for (const layout::ControlLook& look : layout::Controls) {
    if (look.Kind == layout::Label) FitFontToWidth(static_cast<QLabel*>(Widget(look.Id)), look);
  }
}

void TBinomF::FitFrame() {
  // Once the window manager has framed the window, shrink the client area so that frame and
  // title bar together keep the classic outer size.
  if (frameFitted_ || windowHandle() == nullptr) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  frameFitted_ = true;
  resize(layout::OuterWidth - frame.left() - frame.right(),
         layout::OuterHeight - frame.top() - frame.bottom());
  move(layout::FrameLeft, layout::FrameTop);
}

// A superscript digit typed into the answer field, directly (AltGr+2 on a German keyboard) or
// composed from the dead key "^" and a digit (an input method's commit), enters "^" and the
// digit. Pasted text and text the program writes keep going through the character filter.
bool TBinomF::TypeSuperscriptAsPower(QEvent* event) {
  if (EingabeE->isReadOnly()) return false;
  if (event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    const QString written = QString::fromStdU16String(WithPowerSigns(Utf16(typed)));
    if (written == typed) return false;
    EingabeE->insert(written);
    return true;
  }
  if (event->type() == QEvent::InputMethod) {
    const auto* input = static_cast<QInputMethodEvent*>(event);
    const QString written = QString::fromStdU16String(WithPowerSigns(Utf16(input->commitString())));
    if (written == input->commitString()) return false;
    QInputMethodEvent translated(input->preeditString(), input->attributes());
    translated.setCommitString(written, input->replacementStart(), input->replacementLength());
    QCoreApplication::sendEvent(EingabeE, &translated);
    return true;
  }
  return false;
}

bool TBinomF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == EingabeE && TypeSuperscriptAsPower(event)) return true;
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == TitelL) TitelLClick();
    if (watched == HilfeMemo->viewport()) HilfeMemoClick();
    if (watched == WidmungsMemo->viewport()) WidmungsMemoClick();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quadrel
