// What a screen reader is told of the colour under a held mouse button, from the read-out's
// values.
#include "app/accessible_texts.h"

#include <gtest/gtest.h>

#include "readout/pointer_readout.h"

namespace {

TEST(SpokenColourTest, SaysTheNameOrHexFormAndOnTheChartTheAngle) {
  struct Case {
    ShownColour colour;
    const char* said;
  };
  const Case cases[] = {
      {{"red", 360}, "red, 360 Grad"},  {{"#643D3D", 0}, "#643D3D, 0 Grad"},
      {{"grey", std::nullopt}, "grey"},  // off the chart: no angle
      {{"grün", 95}, "grün, 95 Grad"},   // a UTF-8 name from the list
      {{"", std::nullopt}, ""},          // no colour shown: nothing to say
  };
  for (const Case& c : cases) EXPECT_EQ(spoken::Colour(c.colour).toStdString(), c.said) << c.said;
}

}  // namespace
