// The handlers of the page's window, as the desktop window has them: the play buttons through
// the play cycle, the side controls (help text, dedication, answer field, end), and what a
// screen reader hears after each.
#pragma once

#include <string>
#include <vector>

#include "game/play_cycle.h"
#include "task/random.h"
#include "web/page_window.h"

namespace quadrel::web {

class WebForm {
 public:
  // The page already shows the window as FormCreate leaves it.
  WebForm(PageWindow& window, Random random);

  void AufgabeBClick();
  void TestBClick();
  void ModusBClick();
  void HilfeBClick();
  void HilfeMemoClick();
  void TitelLClick();
  void WidmungsMemoClick();
  void EingabeEChange();
  void resetBClick();
  void EndeBClick();
  // The window first takes the focus: the score and the level, which labels show, are told.
  void FormActivate();

 private:
  void ShowTextBox(Control box, bool shown);
  void Announce(const std::vector<std::string>& lines);

  PageWindow& window_;
  PlayCycle cycle_;
  bool startSpoken_ = false;
  bool hintSpoken_ = false;
  bool helpFilled_ = false;
};

}  // namespace quadrel::web
