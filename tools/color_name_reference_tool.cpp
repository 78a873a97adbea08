// Prints the colours that the colour name file on standard input defines, by the tests'
// reference reading: "colours N", then one "R G B" line each; or "too many".
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "color_name_reference.h"

int main() {
  std::ios::sync_with_stdio(false);
  const std::string bytes{std::istreambuf_iterator<char>(std::cin),
                          std::istreambuf_iterator<char>()};
  const ReferenceReading reading = ReferenceReadColorNames(bytes);
  if (reading.result.outcome == ReadOutcome::TooManyColors) {
    std::printf("too many\n");
    return 0;
  }
  std::printf("colours %d\n", reading.result.count);
  for (const ColorDef& def : reading.defs)
    std::printf("%d %d %d\n", GetRValue(def.Color), GetGValue(def.Color), GetBValue(def.Color));
  return 0;
}
