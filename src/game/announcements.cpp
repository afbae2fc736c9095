#include "game/announcements.h"

#include <utility>

#include "game/score.h"
#include "game/spoken_formula.h"
#include "game/texts.h"

namespace quadrel {

namespace {

// Space, tab, line and page breaks: the blanks of plain ASCII text.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// The parts of `text` between the separators `at`, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The non-empty parts of a line between gaps of two or more blanks.
std::vector<std::string_view> SplitAtWideGaps(std::string_view line) {
  std::vector<std::string_view> groups;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (!IsBlank(line[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && IsBlank(line[end])) ++end;
    if (end - i >= 2) {
      if (i > start) groups.push_back(line.substr(start, i - start));
      start = end;
    }
    i = end;
  }
  if (line.size() > start) groups.push_back(line.substr(start));
  return groups;
}

// The texts are UTF-8; a word of one character is one letter or one mark.
bool IsOneCharacter(std::string_view word) {
  if (word.empty()) return false;
  const auto lead = static_cast<unsigned char>(word.front());
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return word.size() == length;
}

// A letter of the Latin alphabets up to Latin Extended-B ("ä", "ß", …): the letters the texts use.
bool IsLetter(std::string_view character) {
  if (character.size() == 1) {
    const char c = character.front();
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  if (character.size() != 2) return false;
  const unsigned code = (static_cast<unsigned char>(character[0]) & 0x1Fu) << 6 |
                        (static_cast<unsigned char>(character[1]) & 0x3Fu);
  return code >= 0xC0 && code <= 0x24F && code != 0xD7 && code != 0xF7;
}

bool IsClosingMark(std::string_view character) {
  return character.size() == 1 &&
         std::string_view("!\"#%&'()*,-./:;?@[\\]_{}").find(character.front()) !=
             std::string_view::npos;
}

// Single letters with a blank after each, as in "W a h n s i n n !", spell a word; a screen
// reader would read them out letter by letter. Such a run of three or more letters, with one
// closing mark, is closed up to the word; two or more blanks between words count as one.
std::string CloseLetterSpacing(std::string_view line) {
  std::string closed;
  for (const std::string_view group : SplitAtWideGaps(line)) {
    const std::vector<std::string_view> words = Split(group, ' ');
    bool spelled = words.size() >= 3;
    for (std::size_t i = 0; spelled && i < words.size(); ++i) {
      spelled = IsOneCharacter(words[i]) &&
                (IsLetter(words[i]) || (i == words.size() - 1 && IsClosingMark(words[i])));
    }
    if (!closed.empty()) closed += ' ';
    if (!spelled) {
      closed += group;
      continue;
    }
    for (const std::string_view word : words) closed += word;
  }
  return closed;
}

// What the pupil typed, read back after a wrong or intermediate answer.
std::string AnswerReadBack(std::string_view typed) {
  const std::string spoken = SpokenFormula(typed);
  return std::string(text::AnswerPrefix) +
         (spoken.empty() ? std::string(text::EmptyAnswer) : spoken);
}

// The first line of a text box that is not blank and does not repeat the box's name, which is
// spoken just before it.
std::string_view FirstLine(Control box) {
  const std::span<const std::string_view> lines =
      box == Control::HilfeMemo ? std::span<const std::string_view>(text::HelpLines)
                                : std::span<const std::string_view>(text::DedicationLines);
  const std::string name = SpokenLine(AccessibleName(box));
  for (const std::string_view entry : lines) {
    for (const std::string_view line : Split(entry, '\n')) {
      const std::string spoken = SpokenLine(line);
      if (!spoken.empty() && spoken != name) return line;
    }
  }
  return {};
}

}  // namespace

std::string WithoutAccelerator(std::string_view caption) {
  std::string spoken;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '\n') ++i;
    spoken += caption[i];
  }
  return spoken;
}

std::string SpokenLine(std::string_view line) {
  std::string spoken = CloseLetterSpacing(Trimmed(line));
  // A line break is no pause in speech; a mark at the end of each line is.
  if (!spoken.empty() && std::string_view(".,:;!?").find(spoken.back()) == std::string_view::npos) {
    spoken += '.';
  }
  return spoken;
}

std::string SpokenMessage(std::span<const std::string> lines) {
  std::string message;
  for (const std::string& line : lines) {
    const std::string spoken = SpokenLine(line);
    if (spoken.empty()) continue;
    if (!message.empty()) message += '\n';
    message += spoken;
  }
  return message;
}

std::string_view AccessibleName(Control control) {
  switch (control) {
    case Control::EingabeE:
      return text::InputName;
    case Control::HilfeMemo:
      return text::HelpName;
    case Control::ExitMemo:
      return text::ClosingName;
    case Control::WidmungsMemo:
      return text::DedicationName;
    default:
      return {};
  }
}

std::vector<std::string> StartAnnouncement(std::int32_t score, std::uint8_t level) {
  return {std::string(text::PointsWord) + ' ' + std::to_string(score), LevelName(level)};
}

std::vector<std::string> NewTaskAnnouncement(std::string_view instruction, std::string_view task,
                                             bool firstOfGame) {
  // The task first; the hint, shown with every task, is heard with the first one of a game.
  std::vector<std::string> lines = {std::string(instruction), SpokenFormula(task)};
  if (firstOfGame) lines.emplace_back(text::SpokenHint);
  return lines;
}

TestOutcome TestAnswer(PlayCycle& cycle, std::string typed) {
  const std::uint8_t level = cycle.Level();
  const std::string modeCaption(cycle.ModeButtonCaption());
  TestOutcome outcome{.Verdict = cycle.TestBClick(), .Typed = std::move(typed)};
  if (outcome.Verdict == Verdict::NotJudged) return outcome;
  outcome.ResultLine = cycle.ResultLine(outcome.Verdict);
  outcome.Score = cycle.Score();
  if (cycle.Level() != level) outcome.NewLevel = cycle.Level();
  if (cycle.ModeButtonCaption() != modeCaption) outcome.NewModeCaption = cycle.ModeButtonCaption();
  outcome.GameOver = cycle.State() == PlayState::GameOver;
  return outcome;
}

std::vector<std::string> TestAnnouncement(const TestOutcome& outcome) {
  // A sighted pupil sees the answer beside the verdict. After an intermediate result the result
  // line is that answer again, spaced out, so it is heard once.
  std::vector<std::string> lines = {std::string(VerdictMessage(outcome.Verdict))};
  if (outcome.Verdict != Verdict::Final) lines.push_back(AnswerReadBack(outcome.Typed));
  if (outcome.Verdict != Verdict::Intermediate) lines.push_back(SpokenFormula(outcome.ResultLine));
  lines.push_back(std::string(text::PointsWord) + ": " + std::to_string(outcome.Score));
  if (outcome.NewLevel.has_value()) lines.push_back(LevelName(*outcome.NewLevel));
  // The top level takes the mode out of the pupil's hands, and a lower one gives it back.
  if (outcome.NewModeCaption.has_value()) {
    lines.push_back(WithoutAccelerator(*outcome.NewModeCaption));
  }
  if (outcome.GameOver) {
    lines.emplace_back(text::ClosingName);
    for (const std::string_view entry : text::ClosingLines) {
      for (const std::string_view line : Split(entry, '\n')) lines.emplace_back(line);
    }
  }
  return lines;
}

std::vector<std::string> ModeAnnouncement(Mode mode) {
  return {WithoutAccelerator(ModeCaption(mode))};
}

std::vector<std::string> TextBoxShownAnnouncement(Control box) {
  return {std::string(AccessibleName(box)), std::string(FirstLine(box))};
}

std::vector<std::string> TextBoxHiddenAnnouncement(Control box,
                                                   std::optional<std::string_view> focusName) {
  std::vector<std::string> lines = {std::string(AccessibleName(box)) +
                                    std::string(text::HiddenSuffix)};
  if (focusName.has_value())
    lines.push_back(std::string(text::FocusPrefix) + std::string(*focusName));
  return lines;
}

}  // namespace quadrel
