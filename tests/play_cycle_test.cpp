/*
 * Plays rounds of the exercise against a FakeWindow and checks what the window then shows. A test
 * builds a Game, clicks the task button, types an answer and clicks the test button; ExpectState
 * then compares the controls with the state table written out in Expected. Right answers are not
 * hard-coded: Solution and Intermediate take them from the recognizers for the current task, so a
 * test needn't know which tasks its seed yields. The PlayState tests at the end bypass the cycle
 * and call ShowPlayState directly for pairs of states.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "check/recognize.h"
#include "fake_window.h"
#include "game/play_cycle.h"
#include "game/play_state.h"
#include "game/score.h"
#include "util/yield.h"

namespace quadrel {
namespace {

using testing::FakeWindow;

// The play controls as the window shows them, in the columns of the state table.
struct Controls {
  bool aufgabe, test, modus, reset, editable, closingText;
  std::optional<Control> enter;  // what Enter triggers with the focus on no button
  friend bool operator==(const Controls&, const Controls&) = default;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Controls. An Enter value of -1 means that no enabled button is the default.
void PrintTo(const Controls& c, std::ostream* out) {
  *out << "AufgabeB " << c.aufgabe << ", TestB " << c.test << ", ModusB " << c.modus << ", resetB "
       << c.reset << ", EingabeE editable " << c.editable << ", ExitMemo " << c.closingText
       << ", Enter " << (c.enter ? static_cast<int>(*c.enter) : -1);
}

// The values are matched to the fields of Controls by position, so both orders must change
// together. The answer field counts as editable when it is not read-only, and the closing text is
// judged by being shown, not by being enabled.
Controls ShownBy(FakeWindow& w) {
  return {w.At(Control::AufgabeB).enabled,   w.At(Control::TestB).enabled,
          w.At(Control::ModusB).enabled,     w.At(Control::resetB).enabled,
          !w.At(Control::EingabeE).readOnly, w.At(Control::ExitMemo).shown,
          w.EnabledDefaultButton()};
}

// The state table. Where a new task may be asked for, the mode button is open below level 7.
Controls Expected(PlayState state, bool modeLocked) {
  // There is no default label, so a compiler that checks enum switches can report a state without
  // a row. GameOver leaves the switch and takes the row below it.
  switch (state) {
    case PlayState::AwaitingTask:
    case PlayState::ShowingVerdict:
      return {true, false, !modeLocked, false, false, false, Control::AufgabeB};
    case PlayState::AwaitingAnswer:
    case PlayState::AwaitingFinalResult:
      return {false, true, false, true, true, false, Control::TestB};
    case PlayState::GameOver:
      break;
  }
  return {false, false, false, false, false, true, Control::EndeB};
}

// Kept by hand: a new PlayState has to be added here, or the pairwise tests below pass without
// trying it.
constexpr PlayState AllStates[] = {PlayState::AwaitingTask, PlayState::AwaitingAnswer,
                                   PlayState::AwaitingFinalResult, PlayState::ShowingVerdict,
                                   PlayState::GameOver};

// Asks the recognizer about an empty answer just to get its output text, the canonical solution,
// which is filled in even though the answer is wrong.
std::string Solution(const PlayCycle& cycle) {
  std::string solution;
  IsFinalResult(cycle.CurrentTask(), "", solution);
  return solution;
}

// Works like Solution, but yields the canonical intermediate form.
std::string Intermediate(const PlayCycle& cycle) {
  std::string intermediate;
  IsIntermediateResult(cycle.CurrentTask(), "", intermediate);
  return intermediate;
}

// A window and a cycle already past ShowStart, so a test begins in AwaitingTask. The window must
// be declared before the cycle, because members are initialised in declaration order and the cycle
// is constructed with it.
struct Game {
  explicit Game(std::uint64_t seed = 2024) : cycle(window, Random(seed)) { cycle.ShowStart(); }
  FakeWindow window;
  PlayCycle cycle;
  Verdict Answer(const std::string& typed) {
    window.Type(typed);
    return cycle.TestBClick();
  }
  // The cycle is in `state`, and the window shows it.
  void ExpectState(PlayState state) {
    EXPECT_EQ(cycle.State(), state);
    // The lock is derived from the level after the last verdict, so an answer that reaches the top
    // level must close the mode button at once.
    EXPECT_EQ(ShownBy(window), Expected(state, cycle.Level() >= TopLevel));
  }
  // Plays one round with the right answer. The solution is read after the click, as it belongs to
  // the task just asked for. The round ends in ShowingVerdict or, past the top level, in GameOver.
  void SolveOne() {
    cycle.AufgabeBClick();
    Answer(Solution(cycle));
  }
};

TEST(PlayCycle, NewTaskOpensForAnAnswer) {
  Game g;
  g.ExpectState(PlayState::AwaitingTask);
  // Counting writes is stricter than comparing texts: it also catches a message that was written
  // and then cleared.
  EXPECT_EQ(g.window.At(Control::MeldungL).textWrites, 0);
  EXPECT_EQ(g.window.At(Control::PunkteZL).text, "0");
  EXPECT_EQ(g.window.At(Control::LevelL).text, "Einstiegsniveau");
  EXPECT_EQ(g.window.At(Control::ModusB).text, "&Modus: Multiplizieren");
  EXPECT_FALSE(g.window.At(Control::ExitMemo).shown);
  g.cycle.AufgabeBClick();
  g.ExpectState(PlayState::AwaitingAnswer);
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
  // An empty answer is judged wrong, which is enough to reach ShowingVerdict, where the mode
  // button is open again.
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
  EXPECT_EQ(g.Answer("Eingabe?"), Verdict::NotJudged);
  EXPECT_TRUE(g.window.beeps.empty());
  EXPECT_EQ(g.window.At(Control::PunkteZL).textWrites,
            before[static_cast<int>(Control::PunkteZL)].textWrites);
  g.ExpectState(PlayState::AwaitingAnswer);
  EXPECT_EQ(g.Answer("eingabe?"), Verdict::Wrong);  // any other text is judged
  EXPECT_EQ(g.window.beeps, std::vector<Sound>{Sound::IconError});
}

TEST(PlayCycle, WrongAnswerShowsSolutionAndTakesAFifth) {
  Game g;
  g.SolveOne();
  g.SolveOne();
  const std::int32_t before = g.cycle.Score();
  ASSERT_GT(before, 0);
  g.cycle.AufgabeBClick();
  EXPECT_EQ(g.Answer(""), Verdict::Wrong);
  EXPECT_EQ(g.window.beeps.back(), Sound::IconError);
  // The penalty is a fifth rounded up: a score of 24 would lose 5 and become 19.
  EXPECT_EQ(g.cycle.Score(), ScoreAfterPenalty(before));
  EXPECT_EQ(g.window.At(Control::MeldungL).text, "Lösung wird als falsch angesehen!");
  EXPECT_EQ(g.window.At(Control::MeldungL).colour, clRed);
  EXPECT_EQ(g.window.At(Control::ZwischenL).text, "= " + Solution(g.cycle));
  EXPECT_EQ(g.window.At(Control::PunkteZL).text, std::to_string(g.cycle.Score()));
  g.ExpectState(PlayState::ShowingVerdict);
  // ExpectState would also accept a closed button if the level were locked; this line rules that
  // out.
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
  EXPECT_EQ(g.Answer(intermediate), Verdict::Intermediate);
  EXPECT_EQ(g.window.beeps, std::vector<Sound>{Sound::Ok});
  EXPECT_EQ(g.window.At(Control::MeldungL).text, "Zwischenergebnis o.k., bitte weiter...!");
  EXPECT_EQ(g.window.At(Control::MeldungL).colour, clLime);
  EXPECT_EQ(g.window.At(Control::ZwischenL).text.substr(0, 2), "= ");
  EXPECT_EQ(g.window.At(Control::EingabeE).text, "Eingabe?");
  EXPECT_EQ(g.cycle.Score(), 0);
  EXPECT_EQ(g.window.At(Control::PunkteZL).colour, clRed);  // tested at 0 points
  g.ExpectState(PlayState::AwaitingFinalResult);

  EXPECT_EQ(g.Answer(Solution(g.cycle)), Verdict::Final);
  EXPECT_EQ(g.window.beeps.back(), Sound::Ok);
  EXPECT_EQ(g.window.At(Control::MeldungL).text, "Lösung wurde als richtig erkannt!");
  EXPECT_EQ(g.window.At(Control::MeldungL).colour, SuccessColor);
  EXPECT_EQ(g.window.At(Control::ZwischenL).text, "= " + Solution(g.cycle));
  // At level 0 the award is the length of the answer.
  Random anyDraw(0);  // level 0 pays no random part
  // Guards the next comparison, which two zeros would also satisfy.
  EXPECT_GT(g.cycle.Score(), 0);
  // The game started at 0, so the score equals this one award. The rate is that of level 0, at
  // which the answer was given, even if the award reaches 31 points and lifts the level to 1.
  EXPECT_EQ(g.cycle.Score(), PointsForAnswer(g.cycle.NormalizedInput(), 0, anyDraw));
  EXPECT_EQ(g.window.At(Control::PunkteZL).colour, SuccessColor);
  g.ExpectState(PlayState::ShowingVerdict);
}

// A pupil who clicks the test button leaves the focus on it; when the verdict disables it, the
// focus must land on "neue Aufgabe?", where Enter goes on, not somewhere else.
TEST(PlayCycle, VerdictHandsTheTestButtonsFocusToNewTask) {
  for (const bool right : {false, true}) {
    Game g;
    g.cycle.AufgabeBClick();
    // The test calls the click handler directly, so the focus a real click would leave on the
    // button is placed by hand; asking for the task had put it in the answer field.
    g.window.focus = Control::TestB;
    g.Answer(right ? Solution(g.cycle) : "");
    EXPECT_EQ(g.window.focus, Control::AufgabeB) << (right ? "right answer" : "wrong answer");
  }
}

// The same for the answer that ends the game: Enter then ends the program, and so must the
// button with the focus.
TEST(PlayCycle, TheLastVerdictHandsTheTestButtonsFocusToTheEnd) {
  Game g;
  while (g.cycle.State() != PlayState::GameOver) {
    g.cycle.AufgabeBClick();
    g.window.focus = Control::TestB;
    g.Answer(Solution(g.cycle));
  }
  EXPECT_EQ(g.window.focus, Control::EndeB);
}

TEST(PlayCycle, ModeSwitchKeepsTheScreenAndFocusesNewTask) {
  Game g;
  g.cycle.ModusBClick();
  EXPECT_EQ(g.cycle.Mode(), Mode::Factorise);
  EXPECT_EQ(g.window.At(Control::ModusB).text, "&Modus: Faktorisieren");
  EXPECT_EQ(g.window.focus, Control::AufgabeB);
  EXPECT_TRUE(g.window.At(Control::AufgabeB).isDefault);
  g.cycle.AufgabeBClick();
  EXPECT_EQ(g.cycle.CurrentTask().Mode, Mode::Factorise);
  // The mode button is closed while an answer is awaited, so the round is finished first.
  g.Answer("");
  g.cycle.ModusBClick();
  g.cycle.ModusBClick();
  EXPECT_EQ(g.cycle.Mode(), Mode::Factorise);
  EXPECT_EQ(g.window.At(Control::ModusB).text, "&Modus: Faktorisieren");
}

TEST(PlayCycle, TopLevelLocksTheModeAndAWrongAnswerUnlocksIt) {
  Game g;
  while (g.cycle.Level() < 7) g.SolveOne();
  EXPECT_EQ(g.window.At(Control::LevelL).text, "Weltmeisterschaft");
  EXPECT_FALSE(g.window.At(Control::ModusB).enabled);
  EXPECT_EQ(g.window.At(Control::ModusB).text, "Modus per Zufall");
  g.ExpectState(PlayState::ShowingVerdict);
  // Keep answering wrong until the level drops; the mode button comes back with the last mode.
  do {
    // One or two wrong answers are enough: the highest score of level 7, 2256, falls to 1804,
    // still level 7, and then to 1443, level 6. From the lowest, 1723, a single one leads to 1378,
    // so level 6 can't be skipped.
    g.cycle.AufgabeBClick();
    g.Answer("");
  } while (g.cycle.Level() == 7);
  EXPECT_EQ(g.cycle.Level(), 6);
  EXPECT_TRUE(g.window.At(Control::ModusB).enabled);
  // Tasks of the top level draw their mode, so either caption can be right here.
  EXPECT_EQ(g.window.At(Control::ModusB).text,
            g.cycle.Mode() == Mode::Factorise ? "&Modus: Faktorisieren" : "&Modus: Multiplizieren");
  EXPECT_EQ(g.window.At(Control::LevelL).text, "Champions´ League");
}

TEST(PlayCycle, TopLevelTasksDrawTheirMode) {
  int topLevelTasks = 0, factorise = 0;
  for (std::uint64_t seed = 0; topLevelTasks < 20; ++seed) {
    Game g(seed);
    while (g.cycle.Level() <= 7) {
      g.cycle.AufgabeBClick();
      // Read after the task was asked for and before it is answered, so this is the level the task
      // was made for.
      if (g.cycle.Level() == 7) {
        ++topLevelTasks;
        factorise += g.cycle.Mode() == Mode::Factorise;
        const std::string instruction = g.window.At(Control::ZwischenL).text;
        // With start position 0, rfind can match only at the beginning, so a result of 0 means
        // that the instruction starts with this word.
        EXPECT_EQ(instruction.rfind(
                      g.cycle.Mode() == Mode::Factorise ? "Faktorisiere" : "Multipliziere", 0),
                  0u);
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
    // Ends the test if the score stops growing, which would otherwise loop forever.
    ASSERT_LT(++tasks, 500);
    ASSERT_GE(g.cycle.Score(), 0);
    ASSERT_EQ(g.cycle.Level(), LevelForScore(g.cycle.Score()));
  }
  EXPECT_GE(g.cycle.Score(), 2257);
  g.ExpectState(PlayState::GameOver);
  EXPECT_EQ(g.window.At(Control::LevelL).text, "Niveau: undefiniert");
  EXPECT_EQ(g.window.At(Control::ModusB).text, "Modus per Zufall");
}

int nestedClicks = 0;
// Lets the hook, which takes no arguments, reach the cycle. It owns nothing and is valid only
// while the Game of the test below exists, so that test sets it before installing the hook.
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
  // The hook is removed before the checks, so it can't click into later tests.
  SetYieldHook(nullptr);
  // Proves that the hook ran at all; without a yield the checks below would say nothing about
  // nested clicks.
  EXPECT_GT(nestedClicks, 0);
  // One write, though the hook clicked the task button as well: only the outer click asked for a
  // task.
  EXPECT_EQ(g.window.At(Control::AufgabeL).textWrites, 1);
  EXPECT_EQ(g.cycle.Mode(), Mode::Multiply);
  EXPECT_EQ(g.window.beeps, std::vector<Sound>{Sound::IconError});
  g.ExpectState(PlayState::ShowingVerdict);
}

TEST(PlayState, EachStateShowsItsRowFromAnyOther) {
  for (const bool modeLocked : {false, true}) {
    for (const PlayState from : AllStates) {
      for (const PlayState to : AllStates) {
        // Each pair gets a fresh window. The first state leaves its settings behind, and the
        // second must overwrite whatever differs. Equal states are tried too, so showing a state
        // twice must still give its row.
        FakeWindow w;
        ShowPlayState(w, from, modeLocked);
        ShowPlayState(w, to, modeLocked);
        EXPECT_EQ(ShownBy(w), Expected(to, modeLocked))
            << "from " << static_cast<int>(from) << " to " << static_cast<int>(to)
            << (modeLocked ? ", mode locked" : "");
      }
    }
  }
}

// A state that opens the answer field puts the focus there. Any other leaves it where it was,
// unless that control closes: then it goes to the button Enter now triggers, never nowhere.
TEST(PlayState, TheFocusOfAClosingControlGoesToEntersButton) {
  const Control focusable[] = {Control::AufgabeB, Control::TestB,    Control::ModusB,
                               Control::resetB,   Control::EingabeE, Control::EndeB};
  for (const PlayState from : AllStates) {
    for (const PlayState to : AllStates) {
      for (const Control focused : focusable) {
        FakeWindow w;
        ShowPlayState(w, from, false);
        // A control that is closed in the first state can't hold the focus, so that combination is
        // left out.
        if (!w.At(focused).enabled) continue;
        w.focus = focused;
        ShowPlayState(w, to, false);
        const bool stays = w.At(focused).enabled;
        // An open answer field wins over the rest. Otherwise, going from AwaitingAnswer to
        // GameOver with the focus on TestB closes that button and expects EndeB, while going from
        // AwaitingTask to ShowingVerdict leaves the focus on ModusB, which stays open.
        const std::optional<Control> expected = OpenIn(to).Answer ? Control::EingabeE
                                                : stays           ? focused
                                                                  : w.EnabledDefaultButton();
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(w.focus, expected)
            << "from " << static_cast<int>(from) << " to " << static_cast<int>(to) << ", focus on "
            << static_cast<int>(focused);
      }
    }
  }
}

}  // namespace
}  // namespace quadrel
