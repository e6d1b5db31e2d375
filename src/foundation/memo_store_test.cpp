#include "foundation/memo_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

// Four bytes, least significant first.
std::string Le32(std::int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i)
    s[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

// Record 0: LastRecord at 0, FreeHead at 4, 16 zero bytes.
std::string Header(std::int32_t last, std::int32_t freeHead) {
  return Le32(last) + Le32(freeHead) + std::string(16, '\0');
}

// A piece: length byte at 0, 19 text bytes at 1 (zero past the text), next at 20.
std::string Piece(const std::string& text, std::int32_t next) {
  return std::string(1, static_cast<char>(text.size())) + text +
         std::string(19 - text.size(), '\0') + Le32(next);
}

std::string Marked(const char* marker, std::int32_t next) {
  return std::string(1, '\0') + marker + Le32(next);
}

class MemoStoreTest : public test::PortsTest {
 protected:
  void TearDown() override {
    CloseLeagueMemoFile();
    CloseProgramMemoFile();
    PortsTest::TearDown();
  }

  void PutFile(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  std::string FileBytes() const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Record n of the file, as stored.
  std::string Record(std::int32_t n) const { return FileBytes().substr(24 * n, 24); }

  test::TempFolder temp;
  const fs::path dir = temp.Path();
  const fs::path path = dir / "MONDAY.str";
};

TEST_F(MemoStoreTest, NewChainsArePiecesOfNineteen) {
  struct Case {
    const char* name;
    std::string text;
    std::int32_t first;
    std::vector<std::string> records;  // records 1 and on
    std::string loaded;
  };
  const std::string a19(19, 'a');
  const Case cases[] = {
      {"19 characters take one record", a19, 1, {Piece(a19, 0)}, a19},
      {"20 characters take two", a19 + "b", 1, {Piece(a19, 2), Piece("b", 0)}, a19 + "b"},
      {"trailing blanks are not stored",
       "Paid in full   ",
       1,
       {Piece("Paid in full", 0)},
       "Paid in full"},
      {"an empty text stores nothing", "", 0, {}, ""},
      {"blanks only store nothing", "   ", 0, {}, ""},
  };
  for (const Case& c : cases) {
    fs::remove(path);
    ASSERT_TRUE(OpenLeagueMemoFile(path)) << c.name;
    EXPECT_EQ(Header(0, 0), FileBytes()) << c.name;
    EXPECT_EQ(c.first, MemoStore(0, c.text)) << c.name;
    const std::int32_t last = static_cast<std::int32_t>(c.records.size());
    EXPECT_EQ(Header(last, 0), Record(0)) << c.name;
    for (std::int32_t i = 0; i < last; ++i) EXPECT_EQ(c.records[i], Record(i + 1)) << c.name;
    EXPECT_EQ(c.loaded, MemoLoad(c.first)) << c.name;
  }
}

TEST_F(MemoStoreTest, LongTextsAreCutAt255) {
  ASSERT_TRUE(OpenLeagueMemoFile(path));
  std::string text;
  for (int i = 0; i < 30; ++i) text += "0123456789";
  const std::int32_t first = MemoStore(0, text);
  EXPECT_EQ(text.substr(0, 255), MemoLoad(first));
  EXPECT_EQ(Header(14, 0), Record(0));  // 13 full pieces and 8 characters
}

// The store's own examples, one after the other on one file.
TEST_F(MemoStoreTest, ChainsGrowShrinkAndReuseFreedPieces) {
  ASSERT_TRUE(OpenLeagueMemoFile(path));
  const std::string a19(19, 'a'), b19(19, 'b'), c7(7, 'c');
  ASSERT_EQ(1, MemoStore(0, a19));

  // 45 characters over a one-piece chain keep its record and append two.
  EXPECT_EQ(1, MemoStore(1, a19 + b19 + c7));
  EXPECT_EQ(Header(3, 0), Record(0));
  EXPECT_EQ(Piece(a19, 2), Record(1));
  EXPECT_EQ(Piece(b19, 3), Record(2));
  EXPECT_EQ(Piece(c7, 0), Record(3));
  EXPECT_EQ(a19 + b19 + c7, MemoLoad(1));

  // 10 characters over the three pieces free the last two, the last freed first.
  EXPECT_EQ(1, MemoStore(1, "ten chars."));
  EXPECT_EQ(Header(3, 3), Record(0));
  EXPECT_EQ(Piece("ten chars.", 0), Record(1));
  EXPECT_EQ(Marked("Garbage------------", 0), Record(2));
  EXPECT_EQ(Marked("Garbage------------", 2), Record(3));
  EXPECT_EQ("ten chars.", MemoLoad(1));

  // A new chain takes the freed records before the file grows.
  EXPECT_EQ(3, MemoStore(0, b19 + "second"));
  EXPECT_EQ(Header(3, 0), Record(0));
  EXPECT_EQ(Piece(b19, 2), Record(3));
  EXPECT_EQ(Piece("second", 0), Record(2));
  EXPECT_EQ(b19 + "second", MemoLoad(3));

  // An empty text keeps the chain's first record, which reads back empty.
  EXPECT_EQ(1, MemoStore(1, ""));
  EXPECT_EQ(Marked(">>>Empty<<<<<<<<<<<", 0), Record(1));
  EXPECT_EQ("", MemoLoad(1));
  EXPECT_EQ(b19 + "second", MemoLoad(3));

  // A start record above LastRecord starts a new chain.
  EXPECT_EQ(4, MemoStore(9, "new"));
  EXPECT_EQ(Header(4, 0), Record(0));
  EXPECT_EQ(5u * 24u, FileBytes().size());
  ExpectNoMessages();
}

TEST_F(MemoStoreTest, LoadEndsAtTheEdgesOfTheChain) {
  struct Case {
    const char* name;
    std::int32_t start;
    std::string loaded;
  };
  // 1 -> 2 -> 2 (a self link); 3 -> 4 -> 3 (a damaged loop); 5 -> 9 (past LastRecord).
  PutFile(Header(5, 0) + Piece("one ", 2) + Piece("two", 2) + Piece("three ", 4) +
          Piece("four ", 3) + Piece("five", 9));
  ASSERT_TRUE(OpenLeagueMemoFile(path));
  const Case cases[] = {
      {"record 0", 0, ""},
      {"above LastRecord", 6, ""},
      {"a self link ends the chain", 1, "one two"},
      {"a loop ends where it repeats", 3, "three four "},
      {"a link past LastRecord ends the chain", 5, "five"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.loaded, MemoLoad(c.start)) << c.name;
}

TEST_F(MemoStoreTest, DamagedLinksGrowTheChainAtTheEnd) {
  struct Case {
    const char* name;
    std::int32_t link;  // of the one-piece chain at record 1
  };
  const Case cases[] = {
      {"a link below 1", -5},
      {"a link past LastRecord", 7},
      {"a link to itself", 1},
  };
  const std::string text(30, 'z');
  for (const Case& c : cases) {
    PutFile(Header(1, 0) + Piece("x", c.link));
    ASSERT_TRUE(OpenLeagueMemoFile(path)) << c.name;
    EXPECT_EQ(1, MemoStore(1, text)) << c.name;
    EXPECT_EQ(Header(2, 0), Record(0)) << c.name;
    EXPECT_EQ(Piece(text.substr(0, 19), 2), Record(1)) << c.name;
    EXPECT_EQ(Piece(text.substr(19), 0), Record(2)) << c.name;
  }
}

// A header whose last record leaves no number for a new one: nothing is written over
// the header, and a chain that cannot grow keeps what fits in its own pieces.
TEST_F(MemoStoreTest, ALastRecordWithNoNumberAfterItTakesNoNewRecord) {
  const std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  const std::string text(30, 'z');
  struct Case {
    const char* name;
    std::string file;
    std::int32_t start;
    std::int32_t stored;
    std::string after;
  };
  const Case cases[] = {
      {"a new note at the top", Header(kMost, 0), 0, 0, Header(kMost, 0)},
      {"a new note below 0", Header(-1, 0), 0, 0, Header(-1, 0)},
      {"a free list out of the file", Header(kMost, -7), 0, 0, Header(kMost, 0)},
      {"a chain that would grow", Header(kMost, 0) + Piece("x", 0), 1, 1,
       Header(kMost, 0) + Piece(text.substr(0, 19), 0)},
  };
  for (const Case& c : cases) {
    PutFile(c.file);
    ASSERT_TRUE(OpenLeagueMemoFile(path)) << c.name;
    EXPECT_EQ(c.stored, MemoStore(c.start, text)) << c.name;
    EXPECT_EQ(c.after, FileBytes()) << c.name;
  }
  ExpectNoMessages();
}

TEST_F(MemoStoreTest, MemoFilesThatCannotBeOpenedAreNotCreatedOver) {
  fs::create_directory(path);
  EXPECT_FALSE(OpenLeagueMemoFile(path));
  ExpectMessages({"Access Denied. Data cannot be saved.\r\n" + path.string() +
                  "\r\nis on a CD or is a Read-Only file."});
  EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(MemoStoreTest, TheProgramMemoFileIsCreatedAndKeptApart) {
  const fs::path program = dir / "nrx2k4.str";
  PutFile(Header(0, 0));
  ASSERT_TRUE(OpenLeagueMemoFile(path));
  ASSERT_TRUE(OpenProgramMemoFile(program));
  EXPECT_EQ(24u, fs::file_size(program));
  EXPECT_EQ(1, MemoStore(0, "league note"));
  CloseProgramMemoFile();
  EXPECT_EQ(24u, fs::file_size(program));
  EXPECT_EQ(Header(1, 0), Record(0));
}

}  // namespace
}  // namespace nrx
