#include "foundation/memo_store.h"

#include <cstring>
#include <limits>
#include <set>
#include <system_error>

#include "foundation/record_file.h"
#include "foundation/text_fields.h"

namespace nrx {
namespace {

constexpr char kGarbage[] = "Garbage------------";
constexpr char kEmpty[] = ">>>Empty<<<<<<<<<<<";
static_assert(sizeof(kGarbage) - 1 == memo::PieceLength && sizeof(kEmpty) - 1 == memo::PieceLength);

struct TMemoFile {
  TRecordFile File;
  TMemoRecord Header;
  bool HeaderChanged = false;
};

TMemoFile& LeagueMemo() {
  static TMemoFile m;
  return m;
}

TMemoFile& ProgramMemo() {
  static TMemoFile m;
  return m;
}

bool OpenMemo(TMemoFile& m, const std::filesystem::path& path) {
  RecFileInit(m.File, memo::RecordSize, path);
  m.Header.Clear();
  m.HeaderChanged = false;
  bool ok = true;
  if (RecFileOpen(m.File) == 0) {
    // An empty file reads short: its header stays all zero.
    TMemoRecord h;
    if (RecFileRead(m.File, h.data(), 0, 1) == 0) m.Header = h;
  } else {
    // Created only when missing: any other failure has been reported, and the file may
    // be in use elsewhere.
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
      ok = RecFileWrite(m.File, m.Header.data(), 0, 1) == 0;
    else
      ok = false;
  }
  RecFileClose(m.File);
  return ok;
}

void CloseMemo(TMemoFile& m) {
  // The flag stays up when the header could not be written, so a later close retries.
  if (m.HeaderChanged && RecFileWrite(m.File, m.Header.data(), 0, 1) == 0) m.HeaderChanged = false;
  RecFileClose(m.File);
}

std::int32_t LastRecord(const TMemoFile& m) {
  return m.Header.Get(memo::LastRecord);
}

bool IsPiece(const TMemoFile& m, std::int32_t r) {
  return r >= 1 && r <= LastRecord(m);
}

// A record of the file; one that is missing or past the end reads as zero bytes.
TMemoRecord ReadPiece(TMemoFile& m, std::int32_t r) {
  TMemoRecord p;
  if (RecFileRead(m.File, p.data(), r, 1) != 0) p.Clear();
  return p;
}

void WritePiece(TMemoFile& m, std::int32_t r, const TMemoRecord& p) {
  RecFileWrite(m.File, p.data(), r, 1);
}

// A piece with the text in it and zeros in the unused text bytes.
void SetPieceText(TMemoRecord& p, std::string_view text) {
  std::memset(p.data(), 0, memo::PieceLength + 1);
  p.Set(memo::PieceText, text);
}

void MarkPiece(TMemoRecord& p, const char* marker) {
  p.data()[0] = 0;
  std::memcpy(p.data() + 1, marker, memo::PieceLength);
}

// A new record at the end of the file; 0 when a damaged header leaves no number for one
// (a last record below 0 would put it over the header, one at the top has no next).
std::int32_t AppendRecord(TMemoFile& m) {
  const std::int32_t last = LastRecord(m);
  if (last < 0 || last == std::numeric_limits<std::int32_t>::max()) return 0;
  m.HeaderChanged = true;
  const std::int32_t r = last + 1;
  m.Header.Set(memo::LastRecord, r);
  return r;
}

// A record for a new chain: the first of the free list, else a new one at the end. A
// free list that leads out of the file or back into the records taken gives up.
std::int32_t TakeRecord(TMemoFile& m, std::set<std::int32_t>& taken) {
  m.HeaderChanged = true;
  std::int32_t r = m.Header.Get(memo::FreeHead);
  if (IsPiece(m, r) && !taken.contains(r)) {
    m.Header.Set(memo::FreeHead, ReadPiece(m, r).Get(memo::Next));
  } else {
    m.Header.Set(memo::FreeHead, 0);
    r = AppendRecord(m);
  }
  if (r != 0) taken.insert(r);
  return r;
}

// Cuts off and returns the next piece of the text.
std::string NextPiece(std::string& text) {
  std::string piece = text.substr(0, memo::PieceLength);
  text.erase(0, piece.size());
  return piece;
}

std::int32_t StoreNewChain(TMemoFile& m, std::string text) {
  std::set<std::int32_t> taken;
  const std::int32_t first = TakeRecord(m, taken);
  for (std::int32_t r = first; r != 0;) {
    TMemoRecord p;
    SetPieceText(p, NextPiece(text));
    std::int32_t next = text.empty() ? 0 : TakeRecord(m, taken);
    p.Set(memo::Next, next);
    WritePiece(m, r, p);
    r = next;
  }
  return first;
}

void StoreOverChain(TMemoFile& m, std::int32_t start, std::string text) {
  std::set<std::int32_t> visited;
  std::int32_t r = start;
  while (true) {
    visited.insert(r);
    TMemoRecord p = ReadPiece(m, r);
    const std::int32_t oldNext = p.Get(memo::Next);
    const std::string piece = NextPiece(text);
    std::int32_t goOn;
    if (!text.empty()) {
      // A link that ends, leads out of the file or back into the chain grows the chain
      // at the end; pieces are never written over the header or over each other.
      if (!IsPiece(m, oldNext) || visited.contains(oldNext)) p.Set(memo::Next, AppendRecord(m));
      goOn = p.Get(memo::Next);
      SetPieceText(p, piece);
      if (goOn == 0) text.clear();  // no record to grow into: the note ends with this piece
    } else if (!piece.empty()) {
      goOn = oldNext;
      SetPieceText(p, piece);
      p.Set(memo::Next, 0);
    } else if (r != start) {
      goOn = oldNext;
      m.HeaderChanged = true;
      MarkPiece(p, kGarbage);
      p.Set(memo::Next, m.Header.Get(memo::FreeHead));
      m.Header.Set(memo::FreeHead, r);
    } else {
      goOn = oldNext;
      MarkPiece(p, kEmpty);
      p.Set(memo::Next, 0);
    }
    WritePiece(m, r, p);
    if (text.empty() && (!IsPiece(m, goOn) || visited.contains(goOn))) break;
    r = goOn;
  }
}

}  // namespace

bool OpenLeagueMemoFile(const std::filesystem::path& path) {
  return OpenMemo(LeagueMemo(), path);
}

void CloseLeagueMemoFile() {
  CloseMemo(LeagueMemo());
}

bool OpenProgramMemoFile(const std::filesystem::path& path) {
  return OpenMemo(ProgramMemo(), path);
}

void CloseProgramMemoFile() {
  CloseMemo(ProgramMemo());
}

std::int32_t MemoStore(std::int32_t startRecord, std::string_view text) {
  TMemoFile& m = LeagueMemo();
  std::string t = TrimTrailingBlanks(text.substr(0, memo::MaxText));
  std::int32_t result = 0;
  if (!IsPiece(m, startRecord)) {
    if (!t.empty()) result = StoreNewChain(m, t);
    CloseLeagueMemoFile();
    return result;
  }
  StoreOverChain(m, startRecord, t);
  // The header goes to the file with the pieces, so that a program that ends before the
  // league is closed leaves no record in use past LastRecord or off the free list.
  CloseLeagueMemoFile();
  return startRecord;
}

std::string MemoLoad(std::int32_t startRecord) {
  TMemoFile& m = LeagueMemo();
  std::string text;
  std::set<std::int32_t> visited;  // a chain damaged into a loop ends where it repeats
  for (std::int32_t s = startRecord; IsPiece(m, s) && !visited.contains(s);) {
    visited.insert(s);
    TMemoRecord p;
    if (RecFileRead(m.File, p.data(), s, 1) != 0) break;
    text += p.Get(memo::PieceText);
    if (text.size() > memo::MaxText) text.resize(memo::MaxText);
    s = p.Get(memo::Next);
  }
  RecFileClose(m.File);
  return text;
}

}  // namespace nrx
