#pragma once
// Telling a UTF-8 colour name file from a Windows-1252 one as it streams past.

#include <cstddef>
#include <cstdint>
#include <string_view>

// Follows bytes fed in pieces of any size, a character split across two pieces included, and
// tells whether all of them together are well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF, and no character cut off at the end.
class Utf8Checker {
 public:
  void Feed(std::string_view bytes);
  // Everything fed so far is UTF-8, ending on a character boundary.
  bool IsValid() const { return valid_ && pending_ == 0; }

 private:
  void Check(unsigned char byte);

  bool valid_ = true;
  int pending_ = 0;  // continuation bytes still to come in the current character
  // The range the next continuation byte must lie in; narrower than 0x80..0xBF right after
  // some lead bytes, which is how overlong forms and surrogates are refused.
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

// `text` without the continuation bytes it starts with: the rest of a character whose first
// byte was cut off before it.
std::string_view AfterCutCharacter(std::string_view text);
// The first `limit` bytes of UTF-8 `text`, less a character that the limit would cut.
std::string_view Utf8Prefix(std::string_view text, std::size_t limit);
