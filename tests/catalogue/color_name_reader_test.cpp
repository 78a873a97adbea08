/*
 * Checks how the raw bytes of a colour name list become table slots, and how a read ends when the
 * table is full, termination is requested or the stream fails. One set of small files runs twice:
 * whole through ReadColorNames, then in pieces through ColorNameParser, where Feed takes bytes
 * until it returns false and Finish gives the result. Both runs end in the same comparison, which
 * expects colours from slot 1 up and slot 0 untouched. Larger files are built in memory and read
 * through a descriptor or a stream. The termination request outlives a call, so the test that sets
 * it also clears it.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/color_name_file.h"
#include "catalogue/color_name_parser.h"
#include "platform/core/termination_request.h"

namespace {

// One colour the reader should store. The name is UTF-8 whatever the file's encoding; chroma is
// the largest channel minus the smallest, so RGB(44, 1, 2) gives 44 - 1 = 43 and a grey gives 0.
struct Entry {
  std::string name;
  TColor color;
  int chroma;
};

struct ReaderCase {
  const char* label;
  std::string bytes;
  // Left empty where every line is ignored; the read must still end as Complete, with count 0.
  std::vector<Entry> colours;
};

// The leading '-' of most lines is the marker character the reader drops.
const std::vector<ReaderCase>& ReaderCases() {
  // A line counts if at least six characters follow its first blank: "0 0 0" has five and is
  // ignored, "0 0 00" has six. The first three numbers there become the channels, each modulo 256,
  // so 300 gives 44; missing ones are 0. A Ctrl-Z inside a line drops the rest of that line; at
  // the start of a line, or as a second one within that rest, it ends the file.
  static const std::vector<ReaderCase> cases = {
      // Lines as a user writes them.
      {"commas", "-sample 128,128,0", {{"sample", RGB(128, 128, 0), 128}}},
      {"rgb form", "-sample rgb(128, 128, 0)", {{"sample", RGB(128, 128, 0), 128}}},
      {"five after blank", "-sample 0 0 0", {}},
      {"six after blank", "-sample 0 0 00", {{"sample", clBlack, 0}}},
      {"no blank", "-sample", {}},
      {"empty name", "- 10,20,30", {{"", RGB(10, 20, 30), 20}}},
      {"modulo 256", "-x 300 1 2", {{"x", RGB(44, 1, 2), 43}}},
      {"letter skipped", "-x y 1 2 3", {{"x", RGB(1, 2, 3), 2}}},
      {"first letter dropped", "sample 0 0 128", {{"ample", RGB(0, 0, 128), 128}}},
      {"wrap per channel", "-m 256 511 1000", {{"m", RGB(0, 255, 232), 255}}},
      {"one number only", "-m rgb(7)", {{"m", RGB(7, 0, 0), 7}}},
      {"no digits", "-m no digits", {{"m", clBlack, 0}}},
      {"duplicates",
       "-a 1,2,30\n-a 1,2,30\n",
       {{"a", RGB(1, 2, 30), 29}, {"a", RGB(1, 2, 30), 29}}},
      // Blank versus tab.
      {"tab is no blank", "-tab\t1,2,3", {}},
      {"tab inside name", "-tab\tx 10,20,30", {{"tab\tx", RGB(10, 20, 30), 20}}},
      // Line ends.
      {"LF, last line unended",
       "-a 1,2,30\n-b 4,5,60",
       {{"a", RGB(1, 2, 30), 29}, {"b", RGB(4, 5, 60), 56}}},
      {"CR LF", "-a 1,2,30\r\n-b 4,5,60\r\n", {{"a", RGB(1, 2, 30), 29}, {"b", RGB(4, 5, 60), 56}}},
      {"lone CR removed", "-a 10,2\r0,30\n", {{"a", RGB(10, 20, 30), 20}}},
      {"CR CR LF",
       "-a 10,20,30\r\r\n-b 1,2,30\n",
       {{"a", RGB(10, 20, 30), 20}, {"b", RGB(1, 2, 30), 29}}},
      {"CR as last byte", "-a 10,20,30\r", {{"a", RGB(10, 20, 30), 20}}},
      {"lone CRs make one line", "-a 1,2,3 \r-b 4,5,6 \r-c 7,8,9 \r", {{"a", RGB(1, 2, 3), 2}}},
      {"blank lines", "\n\n-a 1,2,30\n\r\n\n", {{"a", RGB(1, 2, 30), 29}}},
      // Ctrl-Z.
      {"Ctrl-Z opens the file", "\x1A-a 10,20,30\n", {}},
      {"Ctrl-Z opens a line",
       "-a 10,20,30\n\x1A-b 10,20,30\n-c 10,20,30",
       {{"a", RGB(10, 20, 30), 20}}},
      {"Ctrl-Z inside a line",
       "-a 10,20,3\x1A"
       "0\n-b 1,2,30",
       {{"a", RGB(10, 20, 3), 17}, {"b", RGB(1, 2, 30), 29}}},
      {"rest after Ctrl-Z ends at CR LF",
       "-a 10,20,30\x1Azz\r\n-b 1,2,30",
       {{"a", RGB(10, 20, 30), 20}, {"b", RGB(1, 2, 30), 29}}},
      {"second Ctrl-Z ends the file",
       "-a 10,20,30\x1Ax\x1A\n-b 1,2,30\n",
       {{"a", RGB(10, 20, 30), 20}}},
      {"Ctrl-Z shortens the tail", "-a 10,20\x1A,30\n", {}},
      // Nothing to read.
      {"empty file", "", {}},
      {"only ignored lines", "-sample\n\n-x 1 2\n-tab\t1,2,3\nz\n", {}},
      // A name beyond the cap is cut; what follows its blank counts as in any line.
      {"name at the cap kept whole",
       "-" + std::string(kMaxNameLength, 'n') + " 1,2,30",
       {{std::string(kMaxNameLength, 'n'), RGB(1, 2, 30), 29}}},
      {"longer name cut at the cap",
       "-" + std::string(kMaxNameLength, 'n') + "xyz 1,2,30\n-b 4,5,60",
       {{std::string(kMaxNameLength, 'n'), RGB(1, 2, 30), 29}, {"b", RGB(4, 5, 60), 56}}},
      {"cut name, five after blank", "-" + std::string(kMaxNameLength + 7, 'n') + " 0 0 0", {}},
      // Names come out as UTF-8 text: a file that is all UTF-8 and goes beyond ASCII is taken
      // as UTF-8, any other as Windows-1252.
      {"ASCII", "-aliceblue 240,248,255", {{"aliceblue", RGB(240, 248, 255), 15}}},
      {"Windows-1252 umlauts and 0x80 to 0x9F",
       "-gr\xFCn 0,128,0\n-\xD6lgelb 200,200,0\n-\x80\x8A\x93x\x94\x9F 1,2,30",
       {{"gr\u00FCn", RGB(0, 128, 0), 128},
        {"\u00D6lgelb", RGB(200, 200, 0), 200},
        {"\u20AC\u0160\u201Cx\u201D\u0178", RGB(1, 2, 30), 29}}},
      {"UTF-8 umlauts and sharp s",
       "-gr\xC3\xBCn 0,128,0\n-k\xC3\xB6nigsblau 0,0,200\n-\xC3\x96lgelb 200,200,0\n"
       "-wei\xC3\x9F 255,255,255\n",
       {{"gr\u00FCn", RGB(0, 128, 0), 128},
        {"k\u00F6nigsblau", RGB(0, 0, 200), 200},
        {"\u00D6lgelb", RGB(200, 200, 0), 200},
        {"wei\u00DF", RGB(255, 255, 255), 0}}},
      {"UTF-8 first character of two bytes dropped whole",
       "\xC3\x9Cgr\xC3\xBCn 0,128,0",
       {{"gr\u00FCn", RGB(0, 128, 0), 128}}},
      {"UTF-8 with byte-order mark",
       "\xEF\xBB\xBF-wei\xC3\x9F 255,255,255\r\n-gr\xC3\xBCn 0,128,0\r\n",
       {{"wei\u00DF", RGB(255, 255, 255), 0}, {"gr\u00FCn", RGB(0, 128, 0), 128}}},
      // Behind the mark the first character is dropped as on any line: here the blank.
      {"byte-order mark, then the first line's marker",
       "\xEF\xBB\xBF 1 2 3 4\n-a 1,2,30",
       {{"a", RGB(1, 2, 30), 29}}},
      {"byte-order mark before Windows-1252",
       "\xEF\xBB\xBF-gr\xFCn 0,128,0",
       {{"gr\u00FCn", RGB(0, 128, 0), 128}}},
      {"part of a byte-order mark is text", "\xEF\xBB a 1,2,30", {{"\u00BB", RGB(1, 2, 30), 29}}},
      {"valid UTF-8 up to the last line",
       "-gr\xC3\xBCn 0,128,0\n-wei\xDF 255,255,255",
       {{"gr\u00C3\u00BCn", RGB(0, 128, 0), 128}, {"wei\u00DF", RGB(255, 255, 255), 0}}},
      {"a character cut off by the end of the file",
       "-gr\xC3\xBCn 0,128,0\n-\xE2\x82",
       {{"gr\u00C3\u00BCn", RGB(0, 128, 0), 128}}},
      {"an ignored line counts towards the encoding",
       "-gr\xC3\xBCn 0,128,0\n-\xFC\n",
       {{"gr\u00C3\u00BCn", RGB(0, 128, 0), 128}}},
      {"bytes past the end-of-file mark do not count",
       "-gr\xC3\xBCn 0,128,0\n\x1A\xFC",
       {{"gr\u00FCn", RGB(0, 128, 0), 128}}},
      {"a surrogate is no UTF-8",
       "-a\xED\xA0\x80 1,2,30",
       {{"a\u00ED\u00A0\u20AC", RGB(1, 2, 30), 29}}},
      {"an overlong form is no UTF-8", "-a\xC1\xBF 1,2,30", {{"a\u00C1\u00BF", RGB(1, 2, 30), 29}}},
      {"cap inside a UTF-8 character keeps the whole ones",
       "-" + std::string(kMaxNameLength - 1, 'n') + "\xC3\xBC 1,2,30",
       {{std::string(kMaxNameLength - 1, 'n'), RGB(1, 2, 30), 29}}},
      {"cap counted after a first character of four bytes, falling inside a character",
       "\xF0\x9F\x8E\xA8" + std::string(kMaxNameLength - 1, 'n') + "\xC3\xBC 1,2,30",
       {{std::string(kMaxNameLength - 1, 'n'), RGB(1, 2, 30), 29}}},
      {"cap counted after the first byte in Windows-1252",
       "\xC3\x9C" + std::string(kMaxNameLength + 1, 'n') + " 1,2,30\n-\xFC 1,2,30",
       {{"\u0153" + std::string(kMaxNameLength - 1, 'n'), RGB(1, 2, 30), 29},
        {"\u00FC", RGB(1, 2, 30), 29}}},
      {"cap inside a Windows-1252 file keeps every byte",
       "-" + std::string(kMaxNameLength - 1, 'n') + "\xC3\xBC 1,2,30\n-\xFC 1,2,30",
       {{std::string(kMaxNameLength - 1, 'n') + "\u00C3", RGB(1, 2, 30), 29},
        {"\u00FC", RGB(1, 2, 30), 29}}},
  };
  // When adding a case, mind that the encoding is settled for the file as a whole: one sequence
  // that is not UTF-8, even on the last line or an ignored one, makes the names of earlier lines
  // Windows-1252 too.
  return cases;
}

// Lets ExpectTableHolds see whether a read wrote to slot 0, which lies below the first colour's
// slot.
constexpr TColor kSlotZeroMark = RGB(1, 2, 3);

ColorTableArray MarkedTable() {
  ColorTableArray table{};
  table[0] = {"slot zero", kSlotZeroMark, 2};
  return table;
}

void ExpectTableHolds(const ColorTableArray& table, const ReadResult& result,
                      const std::vector<Entry>& colours) {
  EXPECT_EQ(result.outcome, ReadOutcome::Complete);
  // A wrong count ends only this helper, so the callers go on with their next case. It also keeps
  // the loop below from comparing slots that were not filled.
  ASSERT_EQ(result.count, static_cast<std::int32_t>(colours.size()));
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const ColorDef& slot = table[i + 1];
    EXPECT_EQ(slot.Name, colours[i].name) << "slot " << i + 1;
    EXPECT_EQ(slot.Color, colours[i].color) << "slot " << i + 1;
    EXPECT_EQ(slot.Chroma, colours[i].chroma) << "slot " << i + 1;
  }
  EXPECT_EQ(table[0].Name, "slot zero");
  EXPECT_EQ(table[0].Color, kSlotZeroMark);
}

TEST(ColorNameReader, ReadsTheFileFormat) {
  for (const ReaderCase& c : ReaderCases()) {
    SCOPED_TRACE(c.label);
    // A fresh table for each case, so that no slot left over from the case before can pass for a
    // result.
    ColorTableArray table = MarkedTable();
    const ReadResult result = ReadColorNames(c.bytes, table);
    ExpectTableHolds(table, result, c.colours);
  }
}

// The file arrives in chunks; a CR LF or a Ctrl-Z may straddle two of them.
TEST(ColorNameReader, GivesTheSameTableHoweverTheBytesAreSplit) {
  for (const ReaderCase& c : ReaderCases()) {
    // Both ends are included: split 0 makes the first piece empty and the last split makes the
    // second one empty, so feeding no bytes must change nothing.
    for (std::size_t split = 0; split <= c.bytes.size(); ++split) {
      SCOPED_TRACE(std::string(c.label) + ", split at " + std::to_string(split));
      ColorTableArray table = MarkedTable();
      ColorNameParser parser(table);
      const std::string_view bytes = c.bytes;
      // False from Feed means that the parser wants no more bytes, as after an end-of-file mark;
      // the second piece is then held back, but Finish is still due.
      if (parser.Feed(bytes.substr(0, split))) parser.Feed(bytes.substr(split));
      // The table is passed by reference and read only inside the helper, thus after Finish has
      // run. Finish is also what tells the parser that an unended last line is over.
      ExpectTableHolds(table, parser.Finish(), c.colours);
    }
    SCOPED_TRACE(std::string(c.label) + ", byte by byte");
    ColorTableArray table = MarkedTable();
    ColorNameParser parser(table);
    for (char byte : c.bytes)
      if (!parser.Feed(std::string_view(&byte, 1))) break;
    ExpectTableHolds(table, parser.Finish(), c.colours);
  }
}

std::string ColourLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    text += "-c" + std::to_string(i) + " rgb(" + std::to_string(i) + ",0,0)\n";
    text += "-ignored\n";
  }
  return text;
}

TEST(ColorNameReader, HoldsAtMost149Colours) {
  struct LimitCase {
    const char* label;
    std::string bytes;
    ReadOutcome outcome;
  };
  // The first file has 2 * 149 + 2 = 300 lines but 149 colours, so it passes only if the limit
  // counts colours and not lines. The second ends without a line feed, so its 150th colour is
  // complete only at the end of the file.
  const std::vector<LimitCase> cases = {
      {"149 colours", "-ignored\n" + ColourLines(kMaxColorCount) + "-ignored\n",
       ReadOutcome::Complete},
      {"150th colour on the last line, unended",
       "-ignored\n" + ColourLines(kMaxColorCount) + "-last 1,2,30", ReadOutcome::TooManyColors},
      {"150th colour among more", ColourLines(kMaxColorCount + 5), ReadOutcome::TooManyColors},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.label);
    ColorTableArray table{};
    const ReadResult result = ReadColorNames(c.bytes, table);
    EXPECT_EQ(result.outcome, c.outcome);
    // Count and slots are checked for a complete read only; for too many colours this test asks
    // nothing but the outcome.
    if (c.outcome == ReadOutcome::Complete) {
      EXPECT_EQ(result.count, kMaxColorCount);
      EXPECT_EQ(table[kMaxColorCount].Name, "c149");
      EXPECT_EQ(table[kMaxColorCount].Color, RGB(149, 0, 0));
    }
  }
}

// A file of `bytes` in memory, read from its start; closed by the caller.
int MemoryFile(const std::string& bytes) {
  const int fd = ::memfd_create("ColorNames.txt", MFD_CLOEXEC);
  // EXPECT and not ASSERT, since ASSERT returns without a value and does not compile in a function
  // that returns int.
  EXPECT_GE(fd, 0) << std::strerror(errno);
  // The write leaves the file offset at the end. Without the seek back to 0 a reader would find no
  // bytes at all.
  EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

// Start-up reads the descriptor form, the benchmarks the stream form: a line longer than the
// chunks both read in keeps its first kMaxNameLength name bytes and its colour. In the UTF-8
// file a character straddles the first chunk boundary and the cap falls inside another.
TEST(ColorNameReader, ReadsLinesLongerThanItsChunks) {
  std::string umlauts;
  // 150 * 1024 characters of two bytes each make 300 KiB.
  for (int i = 0; i < 150 * 1024; ++i) umlauts += "\xC3\xBC";
  struct LongCase {
    const char* label;
    std::string bytes;
    std::string name;
  };
  const std::vector<LongCase> files = {
      {"ASCII", "-" + std::string(300 * 1024, 'n') + " 10,20,30\r\n-short 1,2,30\r\n",
       std::string(kMaxNameLength, 'n')},
      {"UTF-8", "\xEF\xBB\xBF-a" + umlauts + " 10,20,30\r\n-short 1,2,30\r\n",
       "a" + umlauts.substr(0, kMaxNameLength - 2)},
  };
  struct Form {
    const char* label;
    // A plain function pointer, so the lambdas below must not capture anything. The type of the
    // first argument picks the ReadColorNames overload.
    ReadResult (*read)(const std::string& bytes, ColorTableArray& table);
  };
  const std::vector<Form> forms = {
      {"descriptor",
       [](const std::string& bytes, ColorTableArray& table) {
         const int fd = MemoryFile(bytes);
         const ReadResult result = ReadColorNames(fd, table);
         ::close(fd);
         return result;
       }},
      {"stream",
       [](const std::string& bytes, ColorTableArray& table) {
         std::istringstream in(bytes);
         return ReadColorNames(in, table);
       }},
  };
  for (const LongCase& file : files) {
    for (const Form& form : forms) {
      SCOPED_TRACE(std::string(file.label) + ", " + form.label);
      ColorTableArray table{};
      const ReadResult result = form.read(file.bytes, table);
      ASSERT_EQ(result.count, 2);
      EXPECT_EQ(table[1].Name, file.name);
      EXPECT_EQ(table[1].Color, RGB(10, 20, 30));
      // Shows that the cut-off rest of the long line was skipped up to its line end and not taken
      // for a line of its own.
      EXPECT_EQ(table[2].Name, "short");
    }
  }
}

// A session that ends while the file is read ends the read before its next chunk.
TEST(ColorNameReader, DescriptorReadStopsOnceTerminationIsRequested) {
  const int fd = MemoryFile(ColourLines(kMaxColorCount));
  ColorTableArray table{};
  RequestTermination();
  const ReadResult result = ReadColorNames(fd, table);
  // Cleared before the first check, so that the request cannot stop the reads of later tests in
  // the same process.
  ResetTerminationRequest();
  EXPECT_EQ(result.outcome, ReadOutcome::Stopped);
  // The offset is still 0, so not even the first chunk was read. This needs the descriptor to be
  // open still, which is why it is closed last.
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 0) << "read on after the request";
  EXPECT_EQ(table[1].Name, "");
  ::close(fd);
}

// Hands out its text once, then fails the way a broken disk would.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    // The get area points into the member, since the parameter has been moved from by now. The
    // buffer must therefore stay where it was built.
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // Called once the text is used up. Returning end-of-file here would look like a normal end of
  // the list; throwing makes it a failure.
  int_type underflow() override { throw std::runtime_error("device failed"); }

 private:
  std::string text_;
};

TEST(ColorNameReader, StreamFailureThrowsSystemError) {
  {
    SCOPED_TRACE("buffer throws after some lines");
    // The failure comes in the middle of the second line, after a complete first one. The expected
    // type is narrower than the runtime_error thrown by the buffer, so letting that one through
    // unchanged would not pass.
    FailingBuffer buffer("-a 10,20,30\n-b 1,2,");
    std::istream in(&buffer);
    ColorTableArray table{};
    EXPECT_THROW(ReadColorNames(in, table), std::system_error);
  }
  {
    SCOPED_TRACE("stream already bad");
    std::istringstream in("-a 10,20,30\n");
    // The text itself is valid, but a bad stream hands out nothing; without a check of its state
    // it would pass for an empty file, which reads as Complete.
    in.setstate(std::ios::badbit);
    ColorTableArray table{};
    EXPECT_THROW(ReadColorNames(in, table), std::system_error);
  }
}

}  // namespace
