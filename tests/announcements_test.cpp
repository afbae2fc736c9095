// Checks the words of every announcement both windows make, as the screen reader gets them.
#include "game/announcements.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace quadrel {
namespace {

// One row for a function that turns one string into another; the SpokenLine and WithoutAccelerator
// tables share it. The name only labels a failed row.
struct LineCase {
  std::string_view name;
  std::string_view shown;
  std::string_view spoken;
};

// Spaced-out letters close up into a word and a wider gap survives as one space, but two letters
// stay apart: "a b" gives "a b.". A full stop is added unless the line already ends in a mark, as
// "Fokus:" does, and a blank line stays empty. The dash row guards the letter test: taken for a
// letter, the dash would make a run of three.
constexpr LineCase LineCases[] = {
    {"closing word", " W a h n s i n n ! ", "Wahnsinn!"},
    {"dedication heading", "W i d m u n g", "Widmung."},
    {"help heading", "  Q u a d r e l  (Rovanta v / mim  -  vi / mmviii)",
     "Quadrel (Rovanta v / mim - vi / mmviii)."},
    {"letters beyond ASCII", "Ü b u n g", "Übung."},
    {"signs beyond ASCII are no letters", "a – b", "a – b."},
    {"task of single letters", "(  a  + b  ) (  a  - b  )", "( a + b ) ( a - b )."},
    {"two letters", "a b", "a b."},
    {"ends in a mark", "Fokus:", "Fokus:"},
    {"blank", " \t ", ""},
};

TEST(SpokenLine, ClosesUpLetterSpacingAndEndsInAMark) {
  for (const LineCase& c : LineCases) EXPECT_EQ(SpokenLine(c.shown), c.spoken) << c.name;
}

// A doubled ampersand yields one, and an ampersand at the very end stays, since no letter follows
// it to be marked.
constexpr LineCase CaptionCases[] = {
    {"accelerator letter", "&Modus: Multiplizieren", "Modus: Multiplizieren"},
    {"inside a word", "neue &Aufgabe?", "neue Aufgabe?"},
    {"literal ampersand", "A&&B", "A&B"},
    {"none", "Modus per Zufall", "Modus per Zufall"},
    {"at the end", "Ende&", "Ende&"},
};

TEST(WithoutAccelerator, DropsTheMarkOfTheAcceleratorLetter) {
  for (const LineCase& c : CaptionCases) EXPECT_EQ(WithoutAccelerator(c.shown), c.spoken) << c.name;
}

struct AnnouncementCase {
  std::string_view name;
  // A callable, so that functions with different parameters fit one table and run inside the test,
  // not while the table is being initialised.
  std::function<std::vector<std::string>()> lines;
  // The whole message, its lines joined by newlines, so a missing, extra or reordered line fails
  // the row.
  std::string_view said;
};

const AnnouncementCase AnnouncementCases[] = {
    {"start", [] { return StartAnnouncement(0, 0); }, "Punkte 0.\nEinstiegsniveau."},
    {"first task of a game with the hint",
     [] { return NewTaskAnnouncement("Multipliziere aus!", "  3 ( 2 x + y )^2", true); },
     "Multipliziere aus!\n3 mal Klammer auf 2 x plus y Klammer zu hoch 2.\n"
     "Eingabe von Dach für hoch. Zahlen immer als erster Faktor."},
    {"later task without the hint",
     [] { return NewTaskAnnouncement("Faktorisiere so weit wie sinnvoll!", "a^2 - b^2", false); },
     "Faktorisiere so weit wie sinnvoll!\na hoch 2 minus b hoch 2."},
    {"wrong answer: read back, then the solution",
     [] {
       // The members are named in their declaration order, as designated initialisers require.
       return TestAnnouncement({.Verdict = Verdict::Wrong,
                                .Typed = "4a^2",
                                .ResultLine = "= 4a^2 + 4ab + b^2",
                                .Score = 0});
     },
     "Lösung wird als falsch angesehen!\nDeine Eingabe: 4 a hoch 2.\n"
     "gleich 4 a hoch 2 plus 4 a b plus b hoch 2.\nPunkte: 0."},
    {"wrong empty answer",
     [] {
       // Typed is left out here, and the pupil hears "leer" in place of an answer.
       return TestAnnouncement({.Verdict = Verdict::Wrong, .ResultLine = "= a^2", .Score = 3});
     },
     "Lösung wird als falsch angesehen!\nDeine Eingabe: leer.\ngleich a hoch 2.\nPunkte: 3."},
    {"intermediate answer: read back once",
     [] {
       // Typed and ResultLine differ only in spacing, so the formula is expected once, as the
       // pupil's own input, with no "gleich" line after it.
       return TestAnnouncement({.Verdict = Verdict::Intermediate,
                                .Typed = "(a+b)(a+b)",
                                .ResultLine = "= ( a + b ) ( a + b )",
                                .Score = 4});
     },
     "Zwischenergebnis o.k., bitte weiter...!\n"
     "Deine Eingabe: Klammer auf a plus b Klammer zu Klammer auf a plus b Klammer zu.\n"
     "Punkte: 4."},
    {"final answer raising the level and taking the mode",
     [] {
       // A final answer is not read back although Typed is set; the result line speaks it. The new
       // level and the new mode follow the score, in that order.
       return TestAnnouncement({.Verdict = Verdict::Final,
                                .Typed = "a^2+2ab+b^2",
                                .ResultLine = "= a^2 + 2ab + b^2",
                                .Score = 12,
                                .NewLevel = 1,
                                .NewModeCaption = "Modus per Zufall"});
     },
     "Lösung wurde als richtig erkannt!\ngleich a hoch 2 plus 2 a b plus b hoch 2.\nPunkte: 12.\n"
     "Niveau: Bezirksliga.\nModus per Zufall."},
    {"final answer ending the game",
     [] {
       // Level 8 is spoken as "undefiniert". The closing text shows the full stop rule at work: a
       // line ending in a comma gets none, while one ending in a bracket does, hence ".).".
       return TestAnnouncement({.Verdict = Verdict::Final,
                                .ResultLine = "= x",
                                .Score = 99,
                                .NewLevel = 8,
                                .GameOver = true});
     },
     "Lösung wurde als richtig erkannt!\ngleich x.\nPunkte: 99.\nNiveau: undefiniert.\n"
     "Spielende.\nWahnsinn!\nDu hast mich geschafft! Ich kann nicht mehr!\n"
     "Wer so gut mit den Binomischen Formeln umgehen kann,\nbraucht vorläufig keine Übung mehr!\n"
     "(Da hilft nur noch, das Programm zu beenden.)."},
    {"mode", [] { return ModeAnnouncement(Mode::Factorise); }, "Modus: Faktorisieren."},
    {"help shown", [] { return TextBoxShownAnnouncement(Control::HilfeMemo); },
     "Hilfetext.\nQuadrel (Rovanta v / mim - vi / mmviii)."},
    {"dedication shown: its heading repeats its name",
     [] { return TextBoxShownAnnouncement(Control::WidmungsMemo); },
     "Widmung.\nQuadrel entstand im April/ Mai 1999 für."},
    {"help hidden, the focus stayed",
     [] { return TextBoxHiddenAnnouncement(Control::HilfeMemo, "neue Aufgabe?"); },
     "Hilfetext ausgeblendet.\nFokus: neue Aufgabe?"},
    {"dedication hidden, the focus moved",
     [] { return TextBoxHiddenAnnouncement(Control::WidmungsMemo, std::nullopt); },
     "Widmung ausgeblendet."},
};

TEST(Announcements, SayTheirLinesInOrderInWords) {
  for (const AnnouncementCase& c : AnnouncementCases) {
    // EXPECT_EQ does not stop the test, so one run reports every failing row.
    EXPECT_EQ(SpokenMessage(c.lines()), c.said) << c.name;
  }
}

}  // namespace
}  // namespace quadrel
