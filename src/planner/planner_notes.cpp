#include "planner/planner_notes.h"

#include <algorithm>
#include <bit>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"

namespace nrx {

namespace {

constexpr std::size_t kMaxText = 255;

void PutInt16(std::vector<std::uint8_t>& out, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  out.push_back(static_cast<std::uint8_t>(u & 0xFF));
  out.push_back(static_cast<std::uint8_t>(u >> 8));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
  const std::size_t n = std::min(text.size(), kMaxText);
  out.push_back(static_cast<std::uint8_t>(n));
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
}

// The count fields hold the low 16 bits of the count.
std::int16_t Low16(std::size_t n) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(n & 0xFFFF));
}

bool GetInt16(std::span<const std::uint8_t> in, std::size_t& pos, std::int16_t& v) {
  if (in.size() - pos < 2) return false;
  v = static_cast<std::int16_t>(static_cast<std::uint16_t>(in[pos] | (in[pos + 1] << 8)));
  pos += 2;
  return true;
}

bool GetText(std::span<const std::uint8_t> in, std::size_t& pos, std::string& text) {
  if (in.size() - pos < 1) return false;
  const std::size_t n = in[pos];
  if (in.size() - pos - 1 < n) return false;
  text.assign(reinterpret_cast<const char*>(in.data() + pos + 1), n);
  pos += 1 + n;
  return true;
}

}  // namespace

void TNote::WriteNote(std::vector<std::uint8_t>& out) const {
  PutText(out, Title);
  const auto bits = std::bit_cast<std::uint64_t>(Date);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF));
  PutInt16(out, Low16(Lines.size()));
  for (const std::string& line : Lines) PutText(out, line);
}

bool TNote::ReadNote(std::span<const std::uint8_t> in, std::size_t& pos) {
  Lines.clear();
  if (!GetText(in, pos, Title)) return false;
  if (in.size() - pos < 8) return false;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i)
    bits |= static_cast<std::uint64_t>(in[pos + static_cast<std::size_t>(i)]) << (8 * i);
  Date = std::bit_cast<double>(bits);
  pos += 8;
  std::int16_t count = 0;
  if (!GetInt16(in, pos, count)) return false;
  for (std::int16_t i = 0; i < count; ++i) {
    std::string line;
    if (!GetText(in, pos, line)) return false;
    Lines.push_back(std::move(line));
  }
  return true;
}

void TNoteList::DeleteNote(std::size_t index) {
  if (index < notes_.size()) notes_.erase(notes_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<std::uint8_t> TNoteList::SaveToStream() const {
  std::vector<std::uint8_t> out;
  PutInt16(out, Low16(notes_.size()));
  for (const TNote& note : notes_) note.WriteNote(out);
  return out;
}

bool TNoteList::LoadFromStream(std::span<const std::uint8_t> in) {
  notes_.clear();
  std::size_t pos = 0;
  std::int16_t count = 0;
  if (!GetInt16(in, pos, count)) return in.empty();
  // No list writes a negative count, and an empty one writes nothing after its count:
  // either is a damaged file, whose notes a save would lose.
  if (count < 0 || (count == 0 && pos < in.size())) return false;
  for (std::int16_t i = 0; i < count; ++i) {
    TNote note;
    if (!note.ReadNote(in, pos)) return false;
    notes_.push_back(std::move(note));
  }
  return true;
}

std::filesystem::path NotesFilePath(const std::filesystem::path& stem) {
  std::filesystem::path p = stem;
  p += ".NOT";
  return p;
}

bool LoadNotes(const std::filesystem::path& path, TNoteList& list) {
  list.Clear();
  TRecordFile file;
  RecFileInitShared(file, 1, path, true);
  // Refused or held by another program: reported by the record files.
  if (RecFileOpen(file) != 0) return false;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    RecFileClose(file);
    ReportDamagedFile(path);
    return false;
  }
  // A notes file of any size a count can describe is far below this.
  constexpr std::uintmax_t kMaxSize = 64u << 20;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min(size, kMaxSize)));
  const bool read = bytes.empty() || RecFileRead(file, bytes.data(), 0,
                                                 static_cast<std::int32_t>(bytes.size())) == 0;
  RecFileClose(file);
  if (!read || !list.LoadFromStream(bytes)) {
    ReportDamagedFile(path);
    return false;
  }
  return true;
}

bool SaveNotes(const std::filesystem::path& path, const TNoteList& list) {
  const std::vector<std::uint8_t> bytes = list.SaveToStream();
  TRecordFile file;
  RecFileInit(file, 1, path);
  return ReplaceRecordFile(file, bytes.data(), static_cast<std::int32_t>(bytes.size())) == 0;
}

}  // namespace nrx
