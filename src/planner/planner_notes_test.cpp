#include "planner/planner_notes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

class PlannerNotesTest : public test::PortsTest {
 protected:
  test::TempFolder folder;
  fs::path path = NotesFilePath(folder.Path() / "MONDAY");
  std::string Damaged() const {
    return "The file\r\n" + path.string() +
           "\r\nis damaged or too short and could not be read. It has been left as it is.";
  }
};

TNote Note(std::string title, std::vector<std::string> lines, TDateTime date) {
  TNote n;
  n.Title = std::move(title);
  n.Lines = std::move(lines);
  n.Date = date;
  return n;
}

// The layout byte by byte: counts, length bytes, the date as a little-endian double.
TEST_F(PlannerNotesTest, TheFileLayout) {
  TNoteList list;
  EXPECT_EQ((Bytes{0x00, 0x00}), list.SaveToStream());

  list.AddCopy(Note("", {}, 38265.0));  // 5 October 2004
  list.AddCopy(Note("Banquet;", {"Hall", ""}, 0.5));
  const Bytes bytes = list.SaveToStream();
  const Bytes expected = {
      0x02, 0x00,                                            // two notes
      0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0xAF, 0xE2, 0x40,  // empty title, 38265.0
      0x00, 0x00,                                            // no lines
      0x08, 'B',  'a',  'n',  'q',  'u',  'e',  't',  ';',   // title
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F,        // 0.5
      0x02, 0x00, 0x04, 'H',  'a',  'l',  'l',  0x00,        // two lines
  };
  EXPECT_EQ(expected, bytes);
  Bytes one;
  TNote().WriteNote(one);
  EXPECT_EQ(11u, one.size());
}

// Reading: long texts come back cut, a count below 0 or a count of 0 followed by notes is
// damage, a file cut short keeps the whole notes before the cut and nothing more.
TEST_F(PlannerNotesTest, ReadingBoundsEveryCount) {
  TNoteList list;
  list.AddCopy(Note(std::string(300, 'T'), {std::string(300, 'x'), "b"}, 1.0));
  list.AddCopy(Note("second", {"c"}, 2.0));
  const Bytes whole = list.SaveToStream();
  TNoteList back;
  ASSERT_TRUE(back.LoadFromStream(whole));
  ASSERT_EQ(2u, back.Count());
  EXPECT_EQ(std::string(255, 'T'), back.NoteAt(0).Title);
  EXPECT_EQ((std::vector<std::string>{std::string(255, 'x'), "b"}), back.NoteAt(0).Lines);
  EXPECT_EQ(2.0, back.NoteAt(1).Date);

  const struct {
    const char* what;
    Bytes bytes;
    bool whole;
    std::size_t notes;
  } cases[] = {
      {"nothing at all", {}, true, 0},
      {"no notes", {0x00, 0x00}, true, 0},
      {"a negative count", {0xFF, 0xFF, 0x00}, false, 0},
      {"a negative count alone", {0x00, 0x80}, false, 0},
      {"a count of 0 before a note",
       {0x00, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00},
       false,
       0},
      {"one byte", {0x01}, false, 0},
      {"a count beyond the notes", {0x05, 0x00}, false, 0},
      {"a negative line count", {0x01, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80}, true, 1},
      {"a line longer than the file",
       {0x01, 0x00, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x09, 'a'},
       false,
       0},
      {"the second note cut", Bytes(whole.begin(), whole.end() - 3), false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TNoteList l;
    l.AddCopy(Note("stale", {}, 0));
    EXPECT_EQ(c.whole, l.LoadFromStream(c.bytes));
    EXPECT_EQ(c.notes, l.Count());
    for (std::size_t i = 0; i < l.Count(); ++i) EXPECT_NE("stale", l.NoteAt(i).Title);
  }
}

// A file loaded and saved unchanged is the same file, written by replacing it.
TEST_F(PlannerNotesTest, AnUnchangedRoundTripIsByteIdentical) {
  TNoteList list;
  list.AddCopy(Note("Banquet;Fees Due;", {"Banquet", "bring the trophies"}, 38265.0));
  list.AddCopy(Note("", {"\xBD price night"}, 38272.0));
  const Bytes original = list.SaveToStream();
  test::WriteBytes(path, original);

  TNoteList loaded;
  ASSERT_TRUE(LoadNotes(path, loaded));
  ASSERT_TRUE(SaveNotes(path, loaded));
  EXPECT_EQ(original, test::ReadBytes(path));
  loaded.DeleteNote(0);
  loaded.DeleteNote(5);
  ASSERT_TRUE(SaveNotes(path, loaded));
  ASSERT_TRUE(LoadNotes(path, list));
  ASSERT_EQ(1u, list.Count());
  EXPECT_EQ("\xBD price night", list.NoteAt(0).Lines.at(0));
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_EQ(path.filename(), entry.path().filename());  // no temporary file left behind
  ExpectNoMessages();
}

// A file that cannot be read whole is reported by name and left as it is.
TEST_F(PlannerNotesTest, ADamagedFileIsReportedAndKept) {
  const Bytes one = Bytes{0x00, 0x00, 0x01, 'T', 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00};
  for (const Bytes& bad : {Bytes{0x03, 0x00, 0x02, 'a'}, Bytes{0xFE, 0xFF, 0x00}, one}) {
    test::WriteBytes(path, bad);
    TNoteList list;
    EXPECT_FALSE(LoadNotes(path, list));
    EXPECT_EQ(0u, list.Count());
    ExpectMessages({Damaged()});
    EXPECT_EQ(bad, test::ReadBytes(path));
  }
}

}  // namespace
}  // namespace nrx
