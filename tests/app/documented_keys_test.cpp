// The manual page and --help name each control's key with its caption as the window shows it:
// the page as CMake writes it from the captions, --help as the program writes it.
#include <gtest/gtest.h>

#include <QString>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/captions.h"
#include "app/command_line.h"

namespace {

// Looks up the caption constants in two texts: the roff page read from the build folder and the
// usage text that AnswerCommandLine writes. Shown and Key turn one caption into its visible text
// and its letter; each test cuts out the key section, splits it and wants an entry carrying both.
// Counts are compared as well, so an extra key fails like a missing one.
constexpr QStringView kViews[] = {captions::kAllRButton, captions::kNetRButton,
                                  captions::kSvgRButton};
constexpr QStringView kKeyed[] = {captions::kAllRButton, captions::kNetRButton,
                                  captions::kSvgRButton, captions::kExitButton};

std::string Shown(QStringView caption) {
  return caption.toString().remove(u'&').toStdString();
}

// The letter after the '&', as the key is written.
std::string Key(QStringView caption) {
  // Needs an '&' with a letter after it. In "nur &Netscape-Farben" the '&' is at 4, so at(5) gives
  // "N"; without one, indexOf's -1 would make the first letter the key.
  return QString(caption.at(caption.indexOf(u'&') + 1).toUpper()).toStdString();
}

// A text as roff sets it: a minus sign where the caption has a hyphen would be wrong.
std::string Roff(const std::string& text) {
  std::string roff;
  for (char c : text) roff += c == '-' ? std::string("\\-") : std::string(1, c);
  return roff;
}

// Drops the separators and keeps empty parts, so n separators give n + 1 parts. An empty separator
// would loop forever.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
       start = end + separator.size())
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// A file that cannot be opened gives an empty string, which the caller asserts on.
std::string ManualPage() {
  std::ifstream file(FARBKREIS_BINARY_DIR "/desktop/page/farbkreis.1");
  std::stringstream page;
  page << file.rdbuf();
  return page.str();
}

TEST(DocumentedKeysTest, ManualPageNamesEachViewAndKeyWithItsCaption) {
  const std::string page = ManualPage();
  ASSERT_FALSE(page.empty()) << "no manual page in the build folder";
  for (QStringView view : kViews)
    EXPECT_NE(page.find("\n.TP\n.B " + Roff(Shown(view)) + "\n"), std::string::npos)
        << "no view " << Shown(view) << " in the description";

  // Each key's entry, from ".BR K ", " Alt+K" to the next entry or section.
  const std::size_t keys = page.find("\n.SH KEYS\n");
  ASSERT_NE(keys, std::string::npos);
  // The search starts at keys + 1, or it would find this section's own heading. With no later
  // section, npos - keys still reaches the end of the page.
  const std::string section = page.substr(keys, page.find("\n.SH ", keys + 1) - keys);
  std::set<std::string> documented;
  for (const std::string& entry : Split(section, "\n.TP\n")) {
    const std::string first = entry.substr(0, entry.find('\n'));
    // For the key E the words are .BR, E and the quoted rest, so words[1] is the letter the whole
    // line is rebuilt from and compared with.
    const std::vector<std::string> words = Split(first, " ");
    if (words.size() > 1 && first == ".BR " + words[1] + " \", \" Alt+" + words[1])
      documented.insert(words[1] + ": " + entry.substr(first.size()));
  }
  std::set<std::string> keyed;
  for (QStringView caption : kKeyed) {
    bool found = false;
    for (const std::string& entry : documented)
      if (entry.starts_with(Key(caption) + ": ") &&
          entry.find(Roff(Shown(caption))) != std::string::npos)
        found = true;
    EXPECT_TRUE(found) << "no entry for " << Key(caption) << " naming " << Shown(caption);
    keyed.insert(Key(caption));
  }
  // Two different entries for one key count twice in documented but once in keyed, so they fail
  // here too.
  EXPECT_EQ(documented.size(), keyed.size()) << "the page names keys the window does not have";
}

TEST(DocumentedKeysTest, HelpNamesEachKeyWithItsCaption) {
  char program[] = "farbkreis";
  char help[] = "--help";
  char* args[] = {program, help};
  std::ostringstream out;
  ASSERT_EQ(AnswerCommandLine(args, out), 0);
  const std::string usage = out.str();
  const std::size_t keys = usage.find("Keys (with or without Alt):\n");
  ASSERT_NE(keys, std::string::npos);
  const std::string section = usage.substr(keys, usage.find("\n\n", keys) - keys);
  const std::vector<std::string> lines = Split(section, "\n");
  // The heading is the extra line: four keys make five lines.
  EXPECT_EQ(lines.size(), std::size(kKeyed) + 1) << section;
  for (QStringView caption : kKeyed) {
    bool found = false;
    for (const std::string& line : lines)
      if (line.starts_with("  " + Key(caption) + "  ") &&
          line.ends_with(" (" + Shown(caption) + ")"))
        found = true;
    EXPECT_TRUE(found) << "no line for " << Key(caption) << " naming " << Shown(caption) << " in\n"
                       << section;
  }
}

}  // namespace
