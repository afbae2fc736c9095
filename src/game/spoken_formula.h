// A formula as a German screen reader should say it, whatever its punctuation setting.
#pragma once

#include <string>
#include <string_view>

namespace quadrel {

// The formula `shown` (a task, a solution, an intermediate line or a typed answer, in UTF-8) in
// German words, one blank between them: "+" is "plus", "-" "minus", "^" "hoch", "(" "Klammer
// auf", ")" "Klammer zu", "=" "gleich", "*" "mal", and "mal" also stands between a number and
// the bracket that follows it. A number is one word, each letter another ("12xy" is "12 x y");
// blanks only separate; any other character stays as it is, a word of its own.
std::string SpokenFormula(std::string_view shown);

}  // namespace quadrel
