#include "game/input_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace quadrel {
namespace {

TEST(InputFilter, RefusedCharactersAtTheEndGoOneBeepEach) {
  const struct {
    std::u16string text;
    std::size_t kept;
    int refused;
  } cases[] = {
      {u"", 0, 0},
      {u"3 (a+b)^2 - x*y", 15, 0},
      {u"a+b?", 3, 1},
      {u"ab??", 2, 2},
      {u"a?b", 3, 0},       // only the end is looked at
      {u"Eingabe?", 7, 1},  // the placeholder, were it typed
      {u"x²", 1, 1},        // a pasted superscript digit
      {u"Maß", 2, 1},
      {u"a\U0001F600", 1, 1},  // a character outside the BMP is one refusal, not two
      {std::u16string(u"a") + char16_t{0xDC00}, 1, 1},  // a lone low surrogate
      {u"??", 0, 2},
  };
  for (const auto& c : cases) {
    const FilteredInput filtered = FilterInput(c.text);
    EXPECT_EQ(filtered.Kept, c.kept) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(filtered.Refused, c.refused) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(InputFilter, SuperscriptDigitsBecomePowers) {
  EXPECT_EQ(WithPowerSigns(u"x²+y³"), u"x^2+y^3");
  EXPECT_EQ(WithPowerSigns(u"⁰¹⁴⁹"), u"^0^1^4^9");
  EXPECT_EQ(WithPowerSigns(u"a^2 - ab"), u"a^2 - ab");
  EXPECT_EQ(WithPowerSigns(u""), u"");
}

}  // namespace
}  // namespace quadrel
