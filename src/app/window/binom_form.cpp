#include "app/window/binom_form.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <algorithm>

#include "app/desktop/classic_palette.h"
#include "app/desktop/fonts.h"
#include "app/desktop/high_contrast.h"
#include "app/desktop/sound.h"
#include "app/startup/window_icon.h"
#include "app/window/accessibility.h"
#include "app/window/announcer.h"
#include "app/window/dialog_keys.h"
#include "app/window/qt_text.h"
#include "game/announcements.h"
#include "game/form_create.h"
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
  auto* contrast = new HighContrastSetting(this);
  connect(contrast, &HighContrastSetting::Changed, this, &TBinomF::ShowHighContrast);
  if (contrast->On()) ShowHighContrast(true);
  move(fit_.FitScreen(QPoint(layout::FrameLeft, layout::FrameTop)));
  FormCreate();
  setWindowIcon(ProgramIcon());
}

// The focus moves while Qt deletes the controls; by then this class must hear nothing more.
TBinomF::~TBinomF() { disconnect(qApp, nullptr, this, nullptr); }

std::array<QWidget*, ControlCount> TBinomF::CreateControls() {
  // Before the first control, which may already be shown to a screen reader.
  InstallAccessibleInterfaces();
  setPalette(ClassicPalette());
  setFont(WindowFont());
  std::array<QWidget*, ControlCount> controls{};
  for (const layout::ControlLook& look : layout::Controls) {
    QWidget* widget = CreateControl(look, this);
    widget->setObjectName(QString::fromLatin1(look.ObjectName));
    controls[IndexOf(look.Id)] = widget;
  }
  return controls;
}

void TBinomF::SetUpControls() {
  EingabeE->setAccessibleName(Q(AccessibleName(Control::EingabeE)));
  // How to write an answer, for a screen reader's where-am-I.
  EingabeE->SetHint(Q(text::SpokenHint));
  for (const Control box : {Control::HilfeMemo, Control::ExitMemo, Control::WidmungsMemo}) {
    Widget(box)->setAccessibleName(Q(AccessibleName(box)));
  }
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
  connect(EingabeE, &QLineEdit::textChanged, this, &TBinomF::NameAnswerField);
  dialogKeys_ = new DialogKeys(*this, *EndeB);
  dialogKeys_->RefuseAltKeysIn(*EingabeE);
  const auto refuse = [this] { SoundBeep(Sound::IconError); };
  connect(EingabeE, &AnswerField::Refused, this, refuse);
  connect(dialogKeys_, &DialogKeys::Refused, this, refuse);
  connect(qApp, &QApplication::focusChanged, this, &TBinomF::NoteFocusChange);
  TitelL->installEventFilter(this);
  HilfeMemo->viewport()->installEventFilter(this);
  WidmungsMemo->viewport()->installEventFilter(this);
}

template <typename Handler>
void TBinomF::OnClick(QPushButton* button, Handler handler) {
  // An Alt shortcut clicks 100 ms after the key, by which time the button may have been
  // disabled; a disabled button must never act.
  connect(button, &QPushButton::clicked, this, [this, button, handler] {
    if (button->isEnabled()) (this->*handler)();
  });
}

void TBinomF::FormCreate() {
  quadrel::FormCreate(*this, cycle_);
  // Orange from the first frame on: a desktop that never activates the window (a Wayland
  // compositor without focus) must not leave it in the button-face grey.
  ShowOrangeBackground();
  SetYieldHook(DispatchPendingEvents);
}

void TBinomF::FormActivate() { ShowOrangeBackground(); }

void TBinomF::ShowOrangeBackground() { SetColour(this, QPalette::Window, clOrange); }

void TBinomF::ShowHighContrast(bool on) {
  UseHighContrast(this, on);
  for (QWidget* control : controls_) UseHighContrast(control, on);
}

// A blind pupil hears what the play handlers change on screen, in reading order. A click that
// comes during a handler's yield is dropped by the cycle and announces nothing.
void TBinomF::AufgabeBClick() {
  const bool runs = !cycle_.Running();
  cycle_.AufgabeBClick();
  if (!runs) return;
  announcer_->Announce(NewTaskAnnouncement(ZwischenL->text().toStdString(),
                                           cycle_.CurrentTask().TaskText, !hintSpoken_));
  hintSpoken_ = true;
}

Verdict TBinomF::TestBClick() {
  const TestOutcome outcome = TestAnswer(cycle_, EingabeE->text().toStdString());
  // An unchanged placeholder, or a click while a handler runs, is not judged: nothing to say.
  if (outcome.Verdict != Verdict::NotJudged) announcer_->Announce(TestAnnouncement(outcome));
  return outcome.Verdict;
}

void TBinomF::ModusBClick() {
  const bool runs = !cycle_.Running();
  cycle_.ModusBClick();
  // The focus stays on or goes to "neue Aufgabe?", so only the caption tells the new mode.
  if (runs) announcer_->Announce(ModeAnnouncement(cycle_.Mode()));
}

void TBinomF::HilfeBClick() {
  ShowTextBox(HilfeMemo, !HilfeMemo->isVisible());
  HilfeB->setText(Q(HilfeMemo->isVisible() ? text::HelpHideCaption : text::HelpShowCaption));
}

void TBinomF::HilfeMemoClick() {
  ShowTextBox(HilfeMemo, false);
  HilfeB->setText(Q(text::HelpShowCaption));
}

void TBinomF::TitelLClick() { ShowTextBox(WidmungsMemo, !WidmungsMemo->isVisible()); }

void TBinomF::WidmungsMemoClick() { ShowTextBox(WidmungsMemo, false); }

void TBinomF::ShowTextBox(QTextEdit* box, bool shown) {
  const bool wasShown = box->isVisible();
  QWidget* focus = focusWidget();
  SetShown(ControlOf(box), shown);
  if (box->isVisible() == wasShown) return;
  if (shown) {
    announcer_->Announce(TextBoxShownAnnouncement(ControlOf(box)));
    return;
  }
  // A focus that moved out of the box is spoken by the screen reader itself; one that stayed
  // where it was is named, so the pupil knows where the keys now go.
  std::optional<std::string> focusName;
  if (focusWidget() == focus && focus != nullptr) focusName = NameOf(focus).toStdString();
  announcer_->Announce(TextBoxHiddenAnnouncement(ControlOf(box), focusName));
}

Control TBinomF::ControlOf(const QWidget* widget) const {
  const auto found = std::find(controls_.begin(), controls_.end(), widget);
  return static_cast<Control>(std::distance(controls_.begin(), found));
}

QString TBinomF::NameOf(const QWidget* control) {
  if (!control->accessibleName().isEmpty()) return control->accessibleName();
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    return Q(WithoutAccelerator(button->text().toStdString()));
  }
  return {};
}

void TBinomF::NameAnswerField(const QString& shown) {
  // The placeholder "Eingabe?" names the field itself; with the name as well a screen reader
  // would say "Eingabe" twice.
  const QString name = shown == Q(text::Placeholder) ? QString() : Q(text::InputName);
  if (EingabeE->accessibleName() != name) EingabeE->setAccessibleName(name);
}

void TBinomF::EingabeEChange() { EingabeE->RefuseForbiddenCharacters(); }

void TBinomF::resetBClick() { ShowText(Control::EingabeE, {}); }

void TBinomF::EndeBClick() { close(); }

void TBinomF::ShowText(Control control, std::string_view text) {
  QWidget* widget = Widget(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A carriage return breaks a label's line. The text fits its label in the classic fonts; the
    // fonts at hand may be wider, so the label's font is fitted as the text is written, and the
    // first frame already shows each start text in the font it keeps.
    label->setText(Q(text).replace(u'\r', u'\n'));
    FitFontToWidth(label, fit_.LookOf(control));
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(Q(text));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // The program writes the field only while it is read-only, and gives it the focus with the
    // text selected afterwards; screen readers read the text then. Told of the insertion as
    // well, they would speak it twice.
    const QAccessible::UpdateHandler before =
        edit->isReadOnly() ? QAccessible::installUpdateHandler([](QAccessibleEvent*) {}) : nullptr;
    edit->setText(Q(text));
    if (edit->isReadOnly()) QAccessible::installUpdateHandler(before);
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
    if (QPushButton* button = EnabledDefaultButton(*this)) button->setFocus(Qt::OtherFocusReason);
  }
}

void TBinomF::MarkDefault(Control button, bool isDefault) { Button(button)->setDefault(isDefault); }

void TBinomF::MakeReadOnly(Control edit, bool readOnly) {
  static_cast<QLineEdit*>(Widget(edit))->setReadOnly(readOnly);
}

void TBinomF::SetShown(Control control, bool shown) {
  if (control == Control::HilfeMemo && shown && !helpFilled_) {
    SetLines(HilfeMemo, Q(JoinedLines(text::HelpLines)));
    helpFilled_ = true;
  }
  QWidget* widget = Widget(control);
  if (textBoxFocus_.IsTextBox(widget) && shown && !widget->isVisible()) {
    textBoxFocus_.NoteShown(widget);
  }
  // Qt would hand the focus of a box that goes on to the next control in the tab order, where
  // Enter might clear the answer instead of testing it.
  const bool focusGoesWithIt = !shown && widget->hasFocus();
  widget->setVisible(shown);
  if (focusGoesWithIt) textBoxFocus_.ReturnFrom(widget);
}

void TBinomF::NoteFocusChange(QWidget* /*from*/, QWidget* to) {
  // The screen reader names the window and the focused control when the window first takes
  // the focus; the score and the level, which labels show, it does not.
  if (!startSpoken_ && to != nullptr && isAncestorOf(to)) {
    startSpoken_ = true;
    announcer_->Announce(StartAnnouncement(cycle_.Score(), cycle_.Level()));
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

void TBinomF::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    fit_.FitFrame();
    FormActivate();
  }
  QWidget::changeEvent(event);
}

void TBinomF::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  fit_.WatchScreens();
}

bool TBinomF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == TitelL) TitelLClick();
    if (watched == HilfeMemo->viewport()) HilfeMemoClick();
    if (watched == WidmungsMemo->viewport()) WidmungsMemoClick();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quadrel
