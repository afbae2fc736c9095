// Every text the program shows or prints, in UTF-8, exactly as it shows it.
#pragma once

#include <array>
#include <string_view>

namespace quadrel::text {

// Window and control captions; "&" marks the accelerator letter, "\r" breaks a label's line.
inline constexpr std::string_view WindowTitle = "Quadrel²";
inline constexpr std::string_view ApplicationName = "Quadrel";
inline constexpr std::string_view Title = "Quadrel²";
inline constexpr std::string_view Version = "version 2.1\rRovanta vi/mmviii";
inline constexpr std::string_view WebAddress = "Freeware-Adresse:\rwww.example.org/quadrel";
inline constexpr std::string_view PointsWord = "Punkte";
inline constexpr std::string_view Equals = "=";
inline constexpr std::string_view InputName = "Eingabe";  // what a screen reader calls the field
inline constexpr std::string_view HelpName = "Hilfetext";
inline constexpr std::string_view ClosingName = "Spielende";
inline constexpr std::string_view DedicationName = "Widmung";
// Spoken, not shown: after the name of a text box that was hidden, and before the control that
// keeps the focus.
inline constexpr std::string_view HiddenSuffix = " ausgeblendet";
inline constexpr std::string_view FocusPrefix = "Fokus: ";
inline constexpr std::string_view NewTaskCaption = "neue &Aufgabe?";
inline constexpr std::string_view TestCaption = "&Teste die Eingabe";
inline constexpr std::string_view ResetCaption = "Eingabe löschen";
inline constexpr std::string_view EndCaption = "Programm-&Ende";
inline constexpr std::string_view HelpFirstCaption = "&Doku-Text";
inline constexpr std::string_view HelpHideCaption = "&Hilfetext ausblenden";
inline constexpr std::string_view HelpShowCaption = "&Hilfetext";

// The browser edition: a page cannot close its tab, so the ended game leaves this line and a
// button that starts a fresh one.
inline constexpr std::string_view GameEndedLine = "Quadrel wurde beendet.";
inline constexpr std::string_view RestartCaption = "Neu starten";

// The play cycle.
inline constexpr std::string_view Placeholder = "Eingabe?";
inline constexpr std::string_view Hint =
    "Eingabe von ^ für \"hoch\"; Zahlen immer als erster Faktor";
// The hint as it is spoken: the sign "^" by its German name, and no quotation marks or
// semicolon, which screen readers would read out as punctuation.
inline constexpr std::string_view SpokenHint =
    "Eingabe von Dach für hoch. Zahlen immer als erster Faktor";
// Spoken, not shown: before the answer the pupil typed, read back after a wrong or intermediate
// one, and in place of an answer left empty.
inline constexpr std::string_view AnswerPrefix = "Deine Eingabe: ";
inline constexpr std::string_view EmptyAnswer = "leer";
inline constexpr std::string_view MultiplyInstruction = "Multipliziere aus!";
inline constexpr std::string_view FactoriseInstruction = "Faktorisiere so weit wie sinnvoll!";
inline constexpr std::string_view IntermediateAllowed = " (Zwischenergebnis-Eingabe ist erlaubt)";
inline constexpr std::string_view ResultPrefix = "= ";
inline constexpr std::string_view FinalVerdict = "Lösung wurde als richtig erkannt!";
inline constexpr std::string_view IntermediateVerdict = "Zwischenergebnis o.k., bitte weiter...!";
inline constexpr std::string_view WrongVerdict = "Lösung wird als falsch angesehen!";
inline constexpr std::string_view MultiplyModeCaption = "&Modus: Multiplizieren";
inline constexpr std::string_view FactoriseModeCaption = "&Modus: Faktorisieren";
inline constexpr std::string_view RandomModeCaption = "Modus per Zufall";

// Captions of the level line, by level 0..7, then the one after the end of the game.
inline constexpr std::array<std::string_view, 8> LevelNames = {
    "Einstiegsniveau",       "Niveau: Bezirksliga",   "Niveau: Landesliga", "Niveau: Oberliga",
    "Niveau: 2. Bundesliga", "Niveau: 1. Bundesliga", "Champions´ League",  "Weltmeisterschaft",
};
inline constexpr std::string_view LevelAfterGame = "Niveau: undefiniert";

// The closing text shown when the game ends.
inline constexpr std::array<std::string_view, 9> ClosingLines = {
    " ",
    "W a h n s i n n !",
    " ",
    "Du hast mich geschafft! Ich kann nicht mehr!",
    " ",
    "Wer so gut mit den Binomischen Formeln umgehen kann,",
    "braucht vorläufig keine Übung mehr!",
    " ",
    "(Da hilft nur noch, das Programm zu beenden.)",
};

// Written to standard error when the program is started without a graphical session.
inline constexpr std::string_view NoDisplay =
    "Quadrel braucht eine grafische Oberfläche, aber weder DISPLAY (X11) noch WAYLAND_DISPLAY "
    "(Wayland) ist gesetzt; bitte in einer grafischen Sitzung starten.\n";

// What "quadrel --help" prints on the terminal, line breaks as "\n".
inline constexpr std::string_view UsageText =
    "Aufruf: quadrel [Option]\n"
    "\n"
    "Quadrel übt die binomischen Formeln: Es stellt Aufgaben zum Ausmultiplizieren und\n"
    "Faktorisieren, prüft die eingegebene Lösung und vergibt Punkte.\n"
    "Ohne Option öffnet Quadrel sein Fenster.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe und endet\n"
    "  -v, --version  zeigt die Version von Quadrel und endet\n"
    "\n"
    "Optionen von Qt wie -platform werden an Qt weitergegeben.\n";

// The dedication behind the title, and the help text ("Doku-Text"); defined in texts.cpp.
extern const std::array<std::string_view, 13> DedicationLines;
extern const std::array<std::string_view, 202> HelpLines;

}  // namespace quadrel::text
