// Bringing a typed answer into the form the checker compares: the number first, then the
// variables of each summand in alphabetical order, each with its exponent.
#pragma once

#include <string>
#include <string_view>

namespace quadrel {

// Sorts the factors of every piece between "(", ")", "+" and "-"; keeps the length of `typed`.
std::string NormalizeInput(std::string_view typed);
// Sorts the factors of one piece behind its head.
// REQUIRES: `piece` holds none of "(", ")", "+" and "-".
std::string SortFactors(std::string_view piece);
// Drops every blank and "*".
std::string StripBlanks(std::string_view text);
// Spaces a normalised answer out for display and drops every "*".
std::string SpaceForDisplay(std::string_view normalized);

}  // namespace quadrel
