// What the browser tests check the page against, from the core itself: `page_facts rows` the
// window's layout rows; `page_facts play SEED STEP...` the answers to the tasks that a game from
// SEED poses when played by the steps (A new task, M mode button, W a wrong answer, I the
// intermediate result, F the final result, F* new tasks answered right until the game is over),
// one JSON line per new task (with the task and its final result in the words a screen reader
// says), then the final score.
#include <iostream>
#include <string>
#include <string_view>

#include "check/recognize.h"
#include "fake_window.h"
#include "game/layout.h"
#include "game/play_cycle.h"
#include "game/spoken_formula.h"
#include "game/texts.h"

namespace quadrel {
namespace {

std::string Json(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += c;
  }
  return json + "\"";
}

void PrintRows() {
  std::cout << "[\n";
  for (const layout::ControlLook& look : layout::Controls) {
    std::cout << "{\"id\": " << Json(look.ObjectName) << ", \"left\": " << look.Left
              << ", \"top\": " << look.Top << ", \"width\": " << look.Width
              << ", \"height\": " << look.Height << "}"
              << (&look == &layout::Controls.back() ? "\n" : ",\n");
  }
  std::cout << "]\n";
}

class Game {
 public:
  explicit Game(std::uint64_t seed) : cycle_(window_, Random(seed)) { cycle_.ShowStart(); }

  void Step(std::string_view step) {
    if (step == "A") {
      NewTask();
    } else if (step == "M") {
      cycle_.ModusBClick();
    } else if (step == "W") {
      Answer("1");
    } else if (step == "I") {
      Answer(intermediate_);
    } else if (step == "F") {
      Answer(final_);
    } else if (step == "F*") {
      while (cycle_.State() != PlayState::GameOver) {
        NewTask();
        Answer(final_);
      }
    }
  }
  int Score() const { return cycle_.Score(); }

 private:
  void NewTask() {
    cycle_.AufgabeBClick();
    IsFinalResult(cycle_.CurrentTask(), "", final_);
    const bool prefactor = window_.At(Control::ZwischenL).text.ends_with(text::IntermediateAllowed);
    intermediate_.clear();
    if (prefactor) IsIntermediateResult(cycle_.CurrentTask(), "", intermediate_);
    std::cout << "{\"task\": " << Json(cycle_.CurrentTask().TaskText)
              << ", \"spokenTask\": " << Json(SpokenFormula(cycle_.CurrentTask().TaskText))
              << ", \"final\": " << Json(final_)
              << ", \"spokenFinal\": " << Json(SpokenFormula(final_))
              << ", \"intermediate\": " << (prefactor ? Json(intermediate_) : "null") << "}\n";
  }
  void Answer(const std::string& text) {
    window_.Type(text);
    cycle_.TestBClick();
  }

  testing::FakeWindow window_;
  PlayCycle cycle_;
  std::string final_, intermediate_;
};

}  // namespace
}  // namespace quadrel

int main(int argc, char** argv) {
  const std::string_view what = argc >= 2 ? argv[1] : "";
  if (what == "rows" && argc == 2) {
    quadrel::PrintRows();
    return 0;
  }
  if (what != "play" || argc < 3) {
    std::cerr << "usage: page_facts rows | page_facts play SEED STEP...\n";
    return 2;
  }
  quadrel::Game game(std::stoull(argv[2]));
  for (int i = 3; i < argc; ++i) game.Step(argv[i]);
  std::cout << "{\"score\": " << game.Score() << "}\n";
  return 0;
}
