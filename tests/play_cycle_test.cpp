#include <gtest/gtest.h>

#include "check/recognize.h"
#include "fake_window.h"
#include "game/play_cycle.h"
#include "game/score.h"
#include "util/yield.h"

namespace quadrel {
namespace {

using testing::FakeWindow;

// The flags of the five states of the play cycle.
enum class State { BeforeFirstTask, TaskOpen, VerdictShown, GameOver, Other };

State StateOf(FakeWindow& w) {
  const bool aufgabe = w.At(Control::AufgabeB).enabled;
  const bool test = w.At(Control::TestB).enabled;
  const bool reset = w.At(Control::resetB).enabled;
  const bool readOnly = w.At(Control::EingabeE).readOnly;
  if (!aufgabe && test && reset && !readOnly && w.At(Control::TestB).isDefault &&
      !w.At(Control::ModusB).enabled) {
    return State::TaskOpen;  // also "intermediate accepted"
  }
  if (aufgabe && !test && !reset && readOnly && w.At(Control::AufgabeB).isDefault) {
    return w.At(Control::MeldungL).textWrites == 0 ? State::BeforeFirstTask : State::VerdictShown;
  }
  if (!aufgabe && !test && !reset && readOnly && !w.At(Control::ModusB).enabled &&
      w.At(Control::EndeB).isDefault && w.At(Control::ExitMemo).shown) {
    return State::GameOver;
  }
  return State::Other;
}

std::string Solution(const PlayCycle& cycle) {
  std::string solution;
  IsFinalResult(cycle.CurrentTask(), "", solution);
  return solution;
}

std::string Intermediate(const PlayCycle& cycle) {
  std::string intermediate;
  IsIntermediateResult(cycle.CurrentTask(), "", intermediate);
  return intermediate;
}

struct Game {
  explicit Game(std::uint64_t seed = 2024) : cycle(window, Random(seed)) { cycle.ShowStart(); }
  FakeWindow window;
  PlayCycle cycle;
  void Answer(const std::string& typed) {
    window.Type(typed);
    cycle.TestBClick();
  }
  void SolveOne() {
    cycle.AufgabeBClick();
    Answer(Solution(cycle));
  }
};

TEST(PlayCycle, NewTaskOpensForAnAnswer) {
  Game g;
  EXPECT_EQ(StateOf(g.window), State::BeforeFirstTask);
  EXPECT_EQ(g.window.At(Control::PunkteZL).text, "0");
  EXPECT_EQ(g.window.At(Control::LevelL).text, "Einstiegsniveau");
  EXPECT_EQ(g.window.At(Control::ModusB).text, "&Modus: Multiplizieren");
  EXPECT_FALSE(g.window.At(Control::ExitMemo).shown);
  g.cycle.AufgabeBClick();
  EXPECT_EQ(StateOf(g.window), State::TaskOpen);
  EXPECT_EQ(g.window.At(Control::MeldungL).colour, clBlue);
  EXPECT_EQ(g.window.At(Control::MeldungL).text,
            "Eingabe von ^ für \"hoch\"; Zahlen immer als erster Faktor");
  EXPECT_EQ(g.window.At(Control::AufgabeL).text, g.cycle.CurrentTask().TaskText);
  EXPECT_EQ(g.window.At(Control::EingabeE).text, "Eingabe?");
  EXPECT_EQ(g.window.focus, Control::EingabeE);
  EXPECT_EQ(g.window.selected, Control::EingabeE);
  EXPECT_FALSE(g.window.At(Control::AufgabeB).isDefault);
  EXPECT_TRUE(g.window.beeps.empty());
}

TEST(PlayCycle, InstructionNamesModeAndAllowsIntermediateOnlyWithPrefactor) {
  Game g;
  g.cycle.AufgabeBClick();  // level 0: the prefactor is always the number one
  EXPECT_EQ(g.window.At(Control::ZwischenL).text, "Multipliziere aus!");
  g.Answer("");
  g.cycle.ModusBClick();
  g.cycle.AufgabeBClick();
  EXPECT_EQ(g.window.At(Control::ZwischenL).text, "Faktorisiere so weit wie sinnvoll!");
  // From level 4 on the prefactor is a number of at least 2.
  while (g.cycle.Level() < 4) g.SolveOne();
  g.cycle.AufgabeBClick();
  EXPECT_EQ(g.window.At(Control::ZwischenL).text,
            "Faktorisiere so weit wie sinnvoll! (Zwischenergebnis-Eingabe ist erlaubt)");
}

TEST(PlayCycle, UnchangedPlaceholderChangesNothing) {
  Game g;
  g.cycle.AufgabeBClick();
  const auto before = g.window.controls;
  g.Answer("Eingabe?");
  EXPECT_TRUE(g.window.beeps.empty());
  EXPECT_EQ(g.window.At(Control::PunkteZL).textWrites,
            before[static_cast<int>(Control::PunkteZL)].textWrites);
  EXPECT_EQ(StateOf(g.window), State::TaskOpen);
  g.Answer("eingabe?");  // any other text is judged
  EXPECT_EQ(g.window.beeps, std::vector<Sound>{Sound::MB_ICONERROR});
}

TEST(PlayCycle, WrongAnswerShowsSolutionAndTakesAFifth) {
  Game g;
  g.SolveOne();
  g.SolveOne();
  const std::int32_t before = g.cycle.Score();
  ASSERT_GT(before, 0);
  g.cycle.AufgabeBClick();
  g.Answer("");
  EXPECT_EQ(g.window.beeps.back(), Sound::MB_ICONERROR);
  EXPECT_EQ(g.cycle.Score(), ScoreAfterPenalty(before));
  EXPECT_EQ(g.window.At(Control::MeldungL).text, "Lösung wird als falsch angesehen!");
  EXPECT_EQ(g.window.At(Control::MeldungL).colour, clRed);
  EXPECT_EQ(g.window.At(Control::ZwischenL).text, "= " + Solution(g.cycle));
  EXPECT_EQ(g.window.At(Control::PunkteZL).text, std::to_string(g.cycle.Score()));
  EXPECT_EQ(StateOf(g.window), State::VerdictShown);
  EXPECT_TRUE(g.window.At(Control::ModusB).enabled);
}

TEST(PlayCycle, WrongAnswerAtZeroTurnsTheScoreRed) {
  Game g;
  g.cycle.AufgabeBClick();
  g.Answer("x");
  EXPECT_EQ(g.cycle.Score(), 0);
  EXPECT_EQ(g.window.At(Control::PunkteTL).colour, clRed);
  EXPECT_EQ(g.window.At(Control::PunkteZL).colour, clRed);
  EXPECT_EQ(g.window.At(Control::PunkteZL).text, "0");
}

TEST(PlayCycle, IntermediateThenFinalResult) {
  Game g;
  g.cycle.AufgabeBClick();
  const std::string intermediate = Intermediate(g.cycle);
  g.Answer(intermediate);
  EXPECT_EQ(g.window.beeps, std::vector<Sound>{Sound::MB_OK});
  EXPECT_EQ(g.window.At(Control::MeldungL).text, "Zwischenergebnis o.k., bitte weiter...!");
  EXPECT_EQ(g.window.At(Control::MeldungL).colour, clLime);
  EXPECT_EQ(g.window.At(Control::ZwischenL).text.substr(0, 2), "= ");
  EXPECT_EQ(g.window.At(Control::EingabeE).text, "Eingabe?");
  EXPECT_EQ(g.cycle.Score(), 0);
  EXPECT_EQ(g.window.At(Control::PunkteZL).colour, clRed);  // tested at 0 points
  EXPECT_EQ(StateOf(g.window), State::TaskOpen);

  g.Answer(Solution(g.cycle));
  EXPECT_EQ(g.window.beeps.back(), Sound::MB_OK);
  EXPECT_EQ(g.window.At(Control::MeldungL).text, "Lösung wurde als richtig erkannt!");
  EXPECT_EQ(g.window.At(Control::MeldungL).colour, SuccessColor);
  EXPECT_EQ(g.window.At(Control::ZwischenL).text, "= " + Solution(g.cycle));
  // At level 0 the award is the length of the answer.
  Random anyDraw(0);  // level 0 pays no random part
  EXPECT_GT(g.cycle.Score(), 0);
  EXPECT_EQ(g.cycle.Score(), PointsForAnswer(g.cycle.NormalizedInput(), 0, anyDraw));
  EXPECT_EQ(g.window.At(Control::PunkteZL).colour, SuccessColor);
  EXPECT_EQ(StateOf(g.window), State::VerdictShown);
}

// A pupil who clicks the test button leaves the focus on it; when the verdict disables it, the
// focus must land on "neue Aufgabe?", where Enter goes on, not somewhere else.
TEST(PlayCycle, VerdictHandsTheTestButtonsFocusToNewTask) {
  for (const bool right : {false, true}) {
    Game g;
    g.cycle.AufgabeBClick();
    g.window.focus = Control::TestB;
    g.Answer(right ? Solution(g.cycle) : "");
    EXPECT_EQ(g.window.focus, Control::AufgabeB) << (right ? "right answer" : "wrong answer");
  }
}

TEST(PlayCycle, ModeSwitchKeepsTheScreenAndFocusesNewTask) {
  Game g;
  g.cycle.ModusBClick();
  EXPECT_TRUE(g.cycle.Mode());
  EXPECT_EQ(g.window.At(Control::ModusB).text, "&Modus: Faktorisieren");
  EXPECT_EQ(g.window.focus, Control::AufgabeB);
  EXPECT_TRUE(g.window.At(Control::AufgabeB).isDefault);
  g.cycle.AufgabeBClick();
  EXPECT_EQ(g.cycle.CurrentTask().Mode, Mode::Factorise);
  g.Answer("");
  g.cycle.ModusBClick();
  g.cycle.ModusBClick();
  EXPECT_TRUE(g.cycle.Mode());
  EXPECT_EQ(g.window.At(Control::ModusB).text, "&Modus: Faktorisieren");
}

TEST(PlayCycle, TopLevelLocksTheModeAndAWrongAnswerUnlocksIt) {
  Game g;
  while (g.cycle.Level() < 7) g.SolveOne();
  EXPECT_EQ(g.window.At(Control::LevelL).text, "Weltmeisterschaft");
  EXPECT_FALSE(g.window.At(Control::ModusB).enabled);
  EXPECT_EQ(g.window.At(Control::ModusB).text, "Modus per Zufall");
  EXPECT_EQ(StateOf(g.window), State::VerdictShown);
  // Keep answering wrong until the level drops; the mode button comes back with the last mode.
  do {
    g.cycle.AufgabeBClick();
    g.Answer("");
  } while (g.cycle.Level() == 7);
  EXPECT_EQ(g.cycle.Level(), 6);
  EXPECT_TRUE(g.window.At(Control::ModusB).enabled);
  EXPECT_EQ(g.window.At(Control::ModusB).text,
            g.cycle.Mode() ? "&Modus: Faktorisieren" : "&Modus: Multiplizieren");
  EXPECT_EQ(g.window.At(Control::LevelL).text, "Champions´ League");
}

TEST(PlayCycle, TopLevelTasksDrawTheirMode) {
  int topLevelTasks = 0, factorise = 0;
  for (std::uint64_t seed = 0; topLevelTasks < 20; ++seed) {
    Game g(seed);
    while (g.cycle.Level() <= 7) {
      g.cycle.AufgabeBClick();
      if (g.cycle.Level() == 7) {
        ++topLevelTasks;
        factorise += g.cycle.Mode();
        const std::string instruction = g.window.At(Control::ZwischenL).text;
        EXPECT_EQ(instruction.rfind(g.cycle.Mode() ? "Faktorisiere" : "Multipliziere", 0), 0u);
      }
      g.Answer(Solution(g.cycle));
    }
  }
  EXPECT_GT(factorise, 0);
  EXPECT_LT(factorise, topLevelTasks);
}

TEST(PlayCycle, GameEndsAboveTheTopLevel) {
  Game g;
  int tasks = 0;
  while (g.cycle.Level() <= 7) {
    g.SolveOne();
    ASSERT_LT(++tasks, 500);
    ASSERT_GE(g.cycle.Score(), 0);
    ASSERT_EQ(g.cycle.Level(), LevelForScore(g.cycle.Score()));
  }
  EXPECT_GE(g.cycle.Score(), 2257);
  EXPECT_EQ(StateOf(g.window), State::GameOver);
  EXPECT_EQ(g.window.At(Control::LevelL).text, "Niveau: undefiniert");
  EXPECT_EQ(g.window.At(Control::ModusB).text, "Modus per Zufall");
}

int nestedClicks = 0;
PlayCycle* cycleUnderTest = nullptr;
void ClickEverythingDuringYield() {
  ++nestedClicks;
  cycleUnderTest->AufgabeBClick();
  cycleUnderTest->TestBClick();
  cycleUnderTest->ModusBClick();
}

TEST(PlayCycle, ClicksDuringAYieldAreDropped) {
  Game g;
  cycleUnderTest = &g.cycle;
  nestedClicks = 0;
  SetYieldHook(ClickEverythingDuringYield);
  g.cycle.AufgabeBClick();
  g.window.Type("a+b");
  g.cycle.TestBClick();
  SetYieldHook(nullptr);
  EXPECT_GT(nestedClicks, 0);
  EXPECT_EQ(g.window.At(Control::AufgabeL).textWrites, 1);
  EXPECT_FALSE(g.cycle.Mode());
  EXPECT_EQ(g.window.beeps, std::vector<Sound>{Sound::MB_ICONERROR});
  EXPECT_EQ(StateOf(g.window), State::VerdictShown);
}

}  // namespace
}  // namespace quadrel
