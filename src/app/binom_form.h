// The main window: twenty controls at fixed places, the keyboard rules of a classic dialog,
// and the window operations through which the play cycle changes what the pupil sees.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "game/play_cycle.h"
#include "game/window_operations.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace quadrel {

class Announcer;

// Lets screen readers announce the main window as a window with its title.
void InstallAccessibleWindowRole();

class TBinomF : public QWidget, public WindowOperations {
  Q_OBJECT

 public:
  explicit TBinomF(Random random = Random::FromClock());
  ~TBinomF() override;

  const PlayCycle& Game() const { return cycle_; }
  QWidget* Widget(Control control) const { return controls_[static_cast<int>(control)]; }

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
  void TestBClick();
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
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void OnClick(QPushButton* button, void (TBinomF::*handler)());
  void FitFrame();
  QPushButton* Button(Control control) const;
  // Clicks `button` if the pupil could click it: enabled and shown.
  void Trigger(QPushButton* button);
  QPushButton* EnabledDefaultButton() const;
  bool TypeSuperscriptAsPower(QEvent* event);
  bool IsTextBox(const QWidget* widget) const;
  // Remembers the control that had the focus before a text box took it, to hand it back.
  void NoteFocusChange(QWidget* from, QWidget* to);
  void ReturnFocusFromTextBox();

  QLabel* TitelL;
  QPushButton* AufgabeB;
  QLineEdit* EingabeE;
  QLabel* ZwischenL;
  QLabel* MeldungL;
  QPushButton* EndeB;
  QLabel* PunkteTL;
  QLabel* PunkteZL;
  QLabel* AufgabeL;
  QPushButton* TestB;
  QLabel* GleichL;
  QLabel* VersionL;
  QTextEdit* HilfeMemo;
  QPushButton* HilfeB;
  QPushButton* ModusB;
  QLabel* LevelL;
  QTextEdit* ExitMemo;
  QTextEdit* WidmungsMemo;
  QLabel* wwwL;
  QPushButton* resetB;

  std::array<QWidget*, 20> controls_{};
  std::array<bool, 20> isDefault_{};
  Announcer* announcer_ = nullptr;
  bool messageWritten_ = false;  // the message line was written since the test began
  // Made before the controls exist; it only keeps a reference to the window.
  PlayCycle cycle_;
  QPointer<QWidget> focusBeforeTextBox_;
  bool helpFilled_ = false;
  bool frameFitted_ = false;
};

}  // namespace quadrel
