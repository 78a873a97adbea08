#include "catalogue/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Windows1252ToUtf8, DecodesEachRangeOfTheCodePage) {
  struct DecodeCase {
    const char* label;
    std::string bytes;
    std::string utf8;
  };
  const DecodeCase cases[] = {
      {"plain ASCII stays as it is", "aliceblue 240", "aliceblue 240"},
      {"0x80 is the euro sign", "\x80", "\u20AC"},
      {"0x8A is S with caron", "\x8A", "\u0160"},
      {"0x9F is Y with diaeresis", "\x9F", "\u0178"},
      {"0x81, unassigned, keeps its C1 code point", "\x81", "\u0081"},
      {"0x9D, unassigned, keeps its C1 code point", "\x9D", "\u009D"},
      {"0xA0 and above are Latin-1", "\xA0\xBA", "\u00A0\u00BA"},
      {"0xE4 is a with diaeresis", "gr\xE4n", "gr\u00E4n"},
      {"0xFF is y with diaeresis", "\xFF", "\u00FF"},
      {"a NUL byte stays in the text", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"empty", "", ""},
  };
  for (const DecodeCase& c : cases) EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.label;
}

}  // namespace
