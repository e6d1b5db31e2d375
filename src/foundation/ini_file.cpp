#include "foundation/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <fstream>
#include <iterator>
#include <list>
#include <system_error>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/save_guard.h"
#include "foundation/text_case.h"

// The texts are Windows-1252 bytes and must pass through unchanged. The packaged
// header keeps its template bodies behind SI_IMPLEMENTATION: this file is their one user.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace nrx {

namespace fs = std::filesystem;

namespace {

// Section and key names compare as Windows compares them: without regard to case.
struct NoCaseLess {
  bool operator()(const char* a, const char* b) const {
    for (;; ++a, ++b) {
      auto ca = static_cast<unsigned char>(LowerCaseChar(*a));
      auto cb = static_cast<unsigned char>(LowerCaseChar(*b));
      if (ca != cb || ca == 0) return ca < cb;
    }
  }
};

using TSimpleIni = CSimpleIniTempl<char, NoCaseLess, SI_ConvertA<char>>;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// A line break inside a name or value would start a new line of the file (and could
// plant a key of its own), so it is stored as a blank.
std::string OneLine(std::string_view text) {
  std::string s(text);
  std::replace_if(
      s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return s;
}

// Names are read back without their outer blanks, so they are looked up that way too.
std::string Name(std::string_view text) {
  std::string s = OneLine(text);
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool IsCommentLine(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (IsBlank(line[i]) || line[i] == '\r')) ++i;
  return i < line.size() && (line[i] == ';' || line[i] == '#');
}

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return IsBlank(c) || c == '\r'; });
}

// The new text of a file is written to "." + its name + ".tmp<pid>-<n>" beside it.
std::string TemporaryPrefix(const fs::path& file) {
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  return "." + file.filename().string() + ".tmp";
  NRX_GCC12_STRING_COPY_END;
}

// Where the text after the last section or key line starts (0 when there is none).
std::size_t EndOfLastEntry(const std::string& data) {
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < data.size();) {
    std::size_t nl = data.find('\n', pos);
    std::size_t next = nl == std::string::npos ? data.size() : nl + 1;
    std::string_view line(data.data() + pos, (nl == std::string::npos ? data.size() : nl) - pos);
    if (!IsBlankLine(line) && !IsCommentLine(line)) end = next;
    pos = next;
  }
  return end;
}

// Whole numbers as the profile reader takes them: decimal, or hexadecimal after "0x"
// or "$"; anything else, or a number beyond int, is no number.
bool ParseInt(std::string_view s, int& out) {
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  int base = 10;
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  } else if (s.size() > 1 && s[0] == '$') {
    base = 16;
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  long long v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  if (ec != std::errc() || ptr != s.data() + s.size() || v < 0) return false;
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// Kept comment text is written with the line ends SimpleIni writes.
std::string UnixLines(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

std::vector<std::string> InLoadOrder(TSimpleIni::TNamesDepend names, bool skipEmpty) {
  names.sort(TSimpleIni::Entry::LoadOrder());
  std::vector<std::string> out;
  for (const TSimpleIni::Entry& e : names)
    if (!skipEmpty || *e.pItem) out.emplace_back(e.pItem);
  return out;
}

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

struct TIniFile::Impl {
  fs::path path;
  TSimpleIni ini{false, true, false};  // single-byte text; repeated keys kept; no multi-line
  // SimpleIni drops comments that follow the last entry, and a file of comments only;
  // they are kept aside and written back around its output.
  std::string prefix;
  std::string trailer;
  bool unreadable = false;  // a file that exists but could not be read is never replaced

  void Load();
  std::string Text() const;
};

void TIniFile::Impl::Load() {
  ini.SetSpaces(false);
  ini.SetQuotes(true);
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return;
  if (!fs::is_regular_file(st)) {
    unreadable = true;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    unreadable = true;
    return;
  }
  // A stray NUL would end the parse and the rest of the file would be lost on writing.
  std::replace(data.begin(), data.end(), '\0', ' ');
  std::size_t end = EndOfLastEntry(data);
  if (end == 0) {
    prefix = UnixLines(data);
    if (!prefix.empty() && prefix.back() != '\n') prefix += '\n';
    return;
  }
  if (data.find_first_of(";#", end) != std::string::npos) trailer = UnixLines(data.substr(end));
  data.resize(end);
  if (ini.LoadData(data) < 0) unreadable = true;
}

std::string TIniFile::Impl::Text() const {
  std::string body;
  ini.Save(body, ini.IsUnicode());
  return prefix + body + trailer;
}

TIniFile::TIniFile(fs::path path) : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(path);
  impl_->Load();
}

TIniFile::~TIniFile() = default;

const fs::path& TIniFile::Path() const {
  return impl_->path;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  const char* v = impl_->ini.GetValue(Name(section).c_str(), Name(key).c_str(), nullptr);
  return v ? std::string(v) : std::string(def);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const char* v = impl_->ini.GetValue(Name(section).c_str(), Name(key).c_str(), nullptr);
  int out = def;
  if (v && ParseInt(v, out)) return out;
  return def;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string k = Name(key);
  if (k.empty()) return;  // "=value" reads back as no key at all
  std::string s = Name(section);
  // An existing key keeps its spelling, as Windows keeps it.
  if (const TSimpleIni::TKeyVal* keys = impl_->ini.GetSection(s.c_str())) {
    auto it = keys->find(TSimpleIni::Entry(k.c_str()));
    if (it != keys->end()) k = it->first.pItem;
  }
  std::string v = OneLine(value);
  // The reader strips one pair of outer double quotes, so such a value gets another.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = '"' + v + '"';
  impl_->ini.SetValue(s.c_str(), k.c_str(), v.c_str(), nullptr, true);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(std::string_view section) const {
  return impl_->ini.GetSectionSize(Name(section).c_str()) >= 0;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
  return impl_->ini.GetValue(Name(section).c_str(), Name(key).c_str(), nullptr) != nullptr;
}

std::vector<std::string> TIniFile::ReadSections() const {
  TSimpleIni::TNamesDepend names;
  impl_->ini.GetAllSections(names);
  return InLoadOrder(std::move(names), true);
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
  TSimpleIni::TNamesDepend names;
  impl_->ini.GetAllKeys(Name(section).c_str(), names);
  return InLoadOrder(std::move(names), false);
}

void TIniFile::EraseSection(std::string_view section) {
  impl_->ini.Delete(Name(section).c_str(), nullptr);
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
  impl_->ini.Delete(Name(section).c_str(), Name(key).c_str());
}

void RemoveIniLeftovers(const fs::path& path) {
  RemoveLeftoverFiles(path.parent_path(), TemporaryPrefix(path));
}

int TIniFile::UpdateFile() {
  if (impl_->unreadable) return -1;
  std::error_code ec;
  fs::path target = impl_->path;
  if (fs::is_symlink(target, ec)) {
    fs::path real = fs::canonical(target, ec);
    if (ec) return -1;
    target = real;
  }
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";

  struct stat old {};
  bool hadOld = ::stat(target.c_str(), &old) == 0;

  fs::path tmp;
  int fd = -1;
  for (int n = 0; n < 100 && fd < 0; ++n) {
    tmp = dir / (TemporaryPrefix(target) + std::to_string(::getpid()) + "-" + std::to_string(n));
    fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return -1;
  }
  if (fd < 0) return -1;

  // Held while it is being made, so that only a dead program's copy counts as left over.
  // The old file's mode before any content, so that an owner-only file is never
  // readable by others, not even as its temporary copy.
  bool ok = !hadOld || ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && HoldOpenFile(fd) && WriteAll(fd, impl_->Text());
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = GuardBeforeWholeFile(target) == 0;
  if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return -1;
  }
  NoteFileWrite();
  return 0;
}

}  // namespace nrx
