// What the announcer says of a run of texts: the last of a quick run, once it has settled, and
// nothing again while it stays; an empty text lets the same one be said anew.
#include "platform/qt/announcer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <vector>

namespace {

// One row a case: its steps, "text" to say, "" for the empty text, "|" for the texts to settle
// (the event loop runs the settling timer, of no length here), "quiet" for Quiet().
struct Case {
  const char* what;
  std::vector<std::string> steps;
  std::vector<std::string> said;
};

TEST(PoliteAnnouncer, SaysTheSettledTextOnceAndOnlyWhenItChanges) {
  const Case cases[] = {
      {"a quick run: its last text", {"red", "#FE0000", "orange", "|"}, {"orange"}},
      {"nothing before it settles", {"red"}, {}},
      {"the same text again says nothing", {"red", "|", "red", "|", "red", "|"}, {"red"}},
      {"a new text is said", {"red", "|", "white", "|"}, {"red", "white"}},
      {"off and back within a run: nothing new", {"red", "|", "", "red", "|"}, {"red"}},
      {"an empty text that settles lets it be said anew",
       {"red", "|", "", "|", "red", "|"},
       {"red", "red"}},
      {"an empty text says nothing", {"", "|"}, {}},
      {"quiet drops what waits", {"red", "quiet", "|"}, {}},
      {"after quiet the same text is said again",
       {"red", "|", "quiet", "red", "|"},
       {"red", "red"}},
  };
  for (const Case& c : cases) {
    QWidget bar;
    std::vector<std::string> said;
    PoliteAnnouncer announcer(
        bar, [&said](const QString& text) { said.push_back(text.toStdString()); },
        std::chrono::milliseconds(0));
    for (const std::string& step : c.steps) {
      if (step == "|")
        QCoreApplication::processEvents();
      else if (step == "quiet")
        announcer.Quiet();
      else
        announcer.Say(QString::fromStdString(step));
    }
    EXPECT_EQ(said, c.said) << c.what;
  }
}

}  // namespace
