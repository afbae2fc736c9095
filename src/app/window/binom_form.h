// The main window: twenty controls at fixed places, and the window operations through which the
// play cycle changes what the pupil sees.
#pragma once

#include <QWidget>
#include <array>

#include "app/window/controls.h"
#include "app/window/text_box_focus.h"
#include "app/window/window_fit.h"
#include "game/layout.h"
#include "game/play_cycle.h"
#include "game/window_operations.h"

namespace quadrel {

class Announcer;
class DialogKeys;

class TBinomF : public QWidget, public WindowOperations {
  Q_OBJECT

 public:
  explicit TBinomF(Random random = Random::FromClock());
  ~TBinomF() override;

  const PlayCycle& Cycle() const { return cycle_; }
  QWidget* Widget(Control control) const { return controls_[IndexOf(control)]; }

  void ShowText(Control control, std::string_view text) override;
  std::string InputText() override;
  void SetFontColour(Control label, Colour colour) override;
  void EnableControl(Control control, bool enabled) override;
  void MarkDefault(Control button, bool isDefault) override;
  void MakeReadOnly(Control edit, bool readOnly) override;
  void SetShown(Control control, bool shown) override;
  void MoveFocus(Control control) override;
  void SelectWholeText(Control edit) override;
  void SoundBeep(Sound sound) override;

  void EndeBClick();
  void AufgabeBClick();
  void FormCreate();
  Verdict TestBClick();  // what testing the answer found
  void HilfeBClick();
  void ModusBClick();
  void TitelLClick();
  void WidmungsMemoClick();
  void HilfeMemoClick();
  void EingabeEChange();
  void FormActivate();
  void resetBClick();

 signals:
  void SoundPlayed(quadrel::Sound sound);  // each system sound, as it is asked for

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Gives the window its font and palette, then creates every control in the order of its row.
  std::array<QWidget*, ControlCount> CreateControls();
  // The control as the widget class of its kind; a field of another class does not compile.
  template <Control control>
  WidgetOf<layout::LookOf(control).Kind>* Find() const {
    return static_cast<WidgetOf<layout::LookOf(control).Kind>*>(controls_[IndexOf(control)]);
  }
  void SetUpControls();
  // Calls the handler, a member function, when the button is clicked while enabled.
  template <typename Handler>
  void OnClick(QPushButton* button, Handler handler);
  void ShowOrangeBackground();
  // The window and every control in the colours for high contrast, or in the classic ones.
  void ShowHighContrast(bool on);
  QPushButton* Button(Control control) const;
  Control ControlOf(const QWidget* widget) const;
  // What a screen reader calls the control: its accessible name, or a button's caption.
  static QString NameOf(const QWidget* control);
  // Shows or hides a text box at the pupil's request and says so.
  void ShowTextBox(QTextEdit* box, bool shown);
  void NoteFocusChange(QWidget* from, QWidget* to);
  void NameAnswerField(const QString& shown);

  // Made before the controls exist; it only keeps a reference to the window.
  PlayCycle cycle_;
  std::array<QWidget*, ControlCount> controls_ = CreateControls();
  QLabel* TitelL = Find<Control::TitelL>();
  QPushButton* AufgabeB = Find<Control::AufgabeB>();
  AnswerField* EingabeE = Find<Control::EingabeE>();
  QLabel* ZwischenL = Find<Control::ZwischenL>();
  QLabel* MeldungL = Find<Control::MeldungL>();
  QPushButton* EndeB = Find<Control::EndeB>();
  QLabel* PunkteTL = Find<Control::PunkteTL>();
  QLabel* PunkteZL = Find<Control::PunkteZL>();
  QLabel* AufgabeL = Find<Control::AufgabeL>();
  QPushButton* TestB = Find<Control::TestB>();
  QLabel* GleichL = Find<Control::GleichL>();
  QLabel* VersionL = Find<Control::VersionL>();
  QTextEdit* HilfeMemo = Find<Control::HilfeMemo>();
  QPushButton* HilfeB = Find<Control::HilfeB>();
  QPushButton* ModusB = Find<Control::ModusB>();
  QLabel* LevelL = Find<Control::LevelL>();
  QTextEdit* ExitMemo = Find<Control::ExitMemo>();
  QTextEdit* WidmungsMemo = Find<Control::WidmungsMemo>();
  QLabel* wwwL = Find<Control::wwwL>();
  QPushButton* resetB = Find<Control::resetB>();
  WindowFit fit_{*this, controls_};
  TextBoxFocus textBoxFocus_{*this, {HilfeMemo, ExitMemo, WidmungsMemo}, *EingabeE};
  Announcer* announcer_ = nullptr;
  DialogKeys* dialogKeys_ = nullptr;
  bool startSpoken_ = false;
  bool hintSpoken_ = false;  // with the first task of the game
  bool helpFilled_ = false;
};

}  // namespace quadrel
