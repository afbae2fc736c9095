// The main window: twenty controls at fixed places, and the window operations through which the
// play cycle changes what the pupil sees.
#pragma once

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <array>

#include "app/window/controls.h"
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
  void paintEvent(QPaintEvent* event) override;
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
  void FitFrame();
  // Draws the window at the factor that fits its screen's available area with its frame, and
  // sizes it to fit; where the classic size fits, the factor is 1. Returns where its frame must
  // stand, as near `place` as lies inside that area.
  QPoint FitScreen(QPoint place);
  // Refits whenever the window's screen or that screen's available area changes.
  void WatchScreen(QScreen* screen);
  void Refit();
  void PlaceFrame(QPoint place);
  // The control's row at the window's current factor.
  layout::ControlLook LookOf(Control control) const;
  void ShowOrangeBackground();
  // The window and every control in the colours for high contrast, or in the classic ones.
  void ShowHighContrast(bool on);
  QPushButton* Button(Control control) const;
  bool IsTextBox(const QWidget* widget) const;
  std::size_t TextBoxIndex(const QWidget* box) const;
  Control ControlOf(const QWidget* widget) const;
  // What a screen reader calls the control: its accessible name, or a button's caption.
  static QString NameOf(const QWidget* control);
  // Shows or hides a text box at the pupil's request and says so.
  void ShowTextBox(QTextEdit* box, bool shown);
  // Remembers the control that has the focus as a text box is shown, to hand the focus back to
  // it when the box is hidden.
  void NoteFocusWhenShown(const QWidget* box);
  void NoteFocusChange(QWidget* from, QWidget* to);
  void NoteFieldState();
  void NameAnswerField(const QString& shown);
  void ReturnFocusFromTextBox(const QWidget* box);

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
  Announcer* announcer_ = nullptr;
  DialogKeys* dialogKeys_ = nullptr;
  // Where the focus was when each text box (help, closing, dedication) was shown.
  std::array<QPointer<QWidget>, 3> focusWhenShown_;
  // The answer field as the pupil last left it.
  struct FieldState {
    QString Text;
    int SelectionStart = -1;
    int SelectionLength = 0;
    int Cursor = 0;
  };
  FieldState fieldState_;
  bool startSpoken_ = false;
  bool hintSpoken_ = false;  // with the first task of the game
  bool helpFilled_ = false;
  bool frameFitted_ = false;
  bool firstFramePainted_ = false;
  double scale_ = 1.0;  // how much smaller than the classic size the window is drawn
  bool screenWatched_ = false;
  QMetaObject::Connection screenArea_;
};

}  // namespace quadrel
