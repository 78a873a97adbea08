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
      {"0xE4 is a with diaeresis", "gr\xE4n", "gr\u00E4n"},
      {"a NUL byte stays in the text", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"empty", "", ""},
  };
  for (const DecodeCase& c : cases) EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8) << c.label;
}

// Every byte where the code page differs from Latin-1, and a few where it does not.
TEST(Windows1252ToUtf8, DecodesEverySingleByte) {
  struct ByteCase {
    unsigned char byte;
    const char* utf8;
  };
  const ByteCase cases[] = {
      {0x80, "\u20AC"},  // euro sign
      {0x81, "\u0081"},  // unassigned: its C1 code point
      {0x82, "\u201A"},  // single low-9 quotation mark
      {0x83, "\u0192"},  // f with hook
      {0x84, "\u201E"},  // double low-9 quotation mark
      {0x85, "\u2026"},  // horizontal ellipsis
      {0x86, "\u2020"},  // dagger
      {0x87, "\u2021"},  // double dagger
      {0x88, "\u02C6"},  // modifier circumflex
      {0x89, "\u2030"},  // per mille sign
      {0x8A, "\u0160"},  // S with caron
      {0x8B, "\u2039"},  // single left-pointing angle quotation mark
      {0x8C, "\u0152"},  // ligature OE
      {0x8D, "\u008D"},  // unassigned
      {0x8E, "\u017D"},  // Z with caron
      {0x8F, "\u008F"},  // unassigned
      {0x90, "\u0090"},  // unassigned
      {0x91, "\u2018"},  // left single quotation mark
      {0x92, "\u2019"},  // right single quotation mark
      {0x93, "\u201C"},  // left double quotation mark
      {0x94, "\u201D"},  // right double quotation mark
      {0x95, "\u2022"},  // bullet
      {0x96, "\u2013"},  // en dash
      {0x97, "\u2014"},  // em dash
      {0x98, "\u02DC"},  // small tilde
      {0x99, "\u2122"},  // trade mark sign
      {0x9A, "\u0161"},  // s with caron
      {0x9B, "\u203A"},  // single right-pointing angle quotation mark
      {0x9C, "\u0153"},  // ligature oe
      {0x9D, "\u009D"},  // unassigned
      {0x9E, "\u017E"},  // z with caron
      {0x9F, "\u0178"},  // Y with diaeresis
      {0x7F, "\x7F"},    // the last ASCII byte
      {0xA0, "\u00A0"},  // no-break space: Latin-1 from here on
      {0xBA, "\u00BA"},  // masculine ordinal indicator
      {0xC4, "\u00C4"},  // A with diaeresis
      {0xD6, "\u00D6"},  // O with diaeresis
      {0xDF, "\u00DF"},  // sharp s
      {0xFC, "\u00FC"},  // u with diaeresis
      {0xFF, "\u00FF"},  // y with diaeresis
  };
  for (const ByteCase& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8)
        << "byte 0x" << std::hex << static_cast<int>(c.byte);
  }
}

}  // namespace
