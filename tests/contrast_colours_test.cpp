#include "game/contrast_colours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/layout.h"

namespace quadrel {
namespace {

// WCAG 2's contrast ratio of two colours.
double Luminance(Colour colour) {
  auto linear = [](std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.Red) + 0.7152 * linear(colour.Green) + 0.0722 * linear(colour.Blue);
}

double ContrastRatio(Colour a, Colour b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastColoursTest, EveryTextColourStandsOutFromTheBackground) {
  // The layout's own text colours, and those the game gives the verdict and the score.
  std::vector<Colour> texts = {clBlack, SuccessColor, clRed, clLime, clBlue};
  for (const layout::ControlLook& look : layout::Controls)
    if (look.FontColour) texts.push_back(*look.FontColour);
  for (Colour text : texts) {
    SCOPED_TRACE(testing::Message()
                 << int(text.Red) << "," << int(text.Green) << "," << int(text.Blue));
    EXPECT_GE(ContrastRatio(ContrastText(text), ContrastBackground), 4.5);
  }
}

TEST(ContrastColoursTest, DisabledAndSelectedTextsAreReadableToo) {
  EXPECT_GE(ContrastRatio(ContrastDisabledText, ContrastBackground), 4.5);
  EXPECT_GE(ContrastRatio(ContrastHighlightedText, ContrastHighlight), 4.5);
}

TEST(ContrastColoursTest, ClassicColoursFallShortWhereTheyAreReplaced) {
  // The classic purple score on the orange window is what high contrast exists for.
  EXPECT_LT(ContrastRatio(clPurple, clOrange), 4.5);
  EXPECT_NE(ContrastText(clPurple), clPurple);
}

}  // namespace
}  // namespace quadrel
