#include "internet/zip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/path_nocase.h"
#include "foundation/replace_file.h"
#include "foundation/save_guard.h"
#include "foundation/win1252.h"
#include "internet/credentials_file.h"

namespace nrx {

namespace fs = std::filesystem;

bool SafeZipEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find(':') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

struct TProgressState {
  ZipProgressPort* Port = nullptr;
  const std::vector<TZipEntry>* Entries = nullptr;
  std::vector<double> Ends;  // each entry's end as a share of all bytes
  std::size_t Current = 0;
};

void OnProgress(zip_t*, double done, void* data) {
  auto& state = *static_cast<TProgressState*>(data);
  if (state.Ends.empty()) return;
  while (state.Current + 1 < state.Ends.size() && done >= state.Ends[state.Current])
    ++state.Current;
  const double begin = state.Current == 0 ? 0.0 : state.Ends[state.Current - 1];
  const double span = state.Ends[state.Current] - begin;
  const double filePart = span > 0 ? std::clamp((done - begin) / span, 0.0, 1.0) : 1.0;
  state.Port->FileStatus((*state.Entries)[state.Current].Name,
                         static_cast<int>(filePart * 100.0 + 0.5));
  state.Port->GlobalStatus(static_cast<int>(std::clamp(done, 0.0, 1.0) * 100.0 + 0.5));
}

int OnCancel(zip_t*, void* data) {
  return static_cast<TProgressState*>(data)->Port->Cancelled() ? 1 : 0;
}

std::string ArchiveError(zip_t* za) {
  return zip_error_strerror(zip_get_error(za));
}

// The archive opened with the flags; nullptr with error saying why.
zip_t* OpenArchive(const fs::path& path, int flags, std::string& error) {
  int zipError = 0;
  zip_t* za = zip_open(path.c_str(), flags, &zipError);
  if (!za) {
    zip_error_t err;
    zip_error_init_with_code(&err, zipError);
    error = zip_error_strerror(&err);
    zip_error_fini(&err);
  }
  return za;
}

// Puts a finished file on the disk, so that the rename that follows never leaves an
// empty or partly written file in place of the old one after a crash.
bool FlushFile(const fs::path& file, std::string& error) {
  const bool ok = SyncFileToDisk(file);
  if (!ok) error = "cannot write " + file.string();
  return ok;
}

}  // namespace

int WriteZipArchive(const fs::path& archive, const std::vector<TZipEntry>& entries,
                    const TZipOptions& options, std::string& error) {
  error.clear();
  std::error_code ec;
  std::vector<std::uintmax_t> sizes;
  for (const TZipEntry& entry : entries) {
    if (!SafeZipEntryName(entry.Name)) {
      error = "unsafe entry name: " + entry.Name;
      return -1;
    }
    if (fs::is_symlink(fs::symlink_status(entry.Source, ec)) ||
        !fs::is_regular_file(fs::symlink_status(entry.Source, ec))) {
      error = "not a plain file: " + entry.Source.string();
      return -1;
    }
    sizes.push_back(fs::file_size(entry.Source, ec));
  }
  if (options.Progress && options.Progress->Cancelled()) return -2;

  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  const fs::path temporary = archive.parent_path() / ("~" + archive.filename().string() + ".tmp");
  NRX_GCC12_STRING_COPY_END;
  // What a killed run left of this archive: its temporary, and the one libzip makes of it.
  RemoveLeftoverFiles(archive.parent_path(), temporary.filename().string());
  zip_t* za = OpenArchive(temporary, ZIP_CREATE | ZIP_TRUNCATE, error);
  if (!za) return -1;
  auto fail = [&](std::string why) {
    error = std::move(why);
    zip_discard(za);
    fs::remove(temporary, ec);
    return -1;
  };

  for (const TZipEntry& entry : entries) {
    zip_source_t* source = zip_source_file(za, entry.Source.c_str(), 0, -1);
    if (!source) return fail(ArchiveError(za));
    const zip_int64_t index =
        zip_file_add(za, entry.Name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
    if (index < 0) {
      zip_source_free(source);
      return fail(ArchiveError(za));
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(za, at, ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(std::clamp(options.Level, 1, 9))) != 0)
      return fail(ArchiveError(za));
    if (!options.Password.empty() &&
        zip_file_set_encryption(za, at, ZIP_EM_TRAD_PKWARE, options.Password.c_str()) != 0)
      return fail(ArchiveError(za));
  }
  // The archive comment is UTF-8, as libzip and the unpackers take it.
  const std::string comment = Win1252ToUtf8(options.Comment);
  if (!comment.empty() && zip_set_archive_comment(za, comment.data(),
                                                  static_cast<zip_uint16_t>(std::min<std::size_t>(
                                                      comment.size(), 0xFFFF))) != 0)
    return fail(ArchiveError(za));

  TProgressState state;
  if (options.Progress) {
    state.Port = options.Progress;
    state.Entries = &entries;
    double total = 0;
    for (std::uintmax_t size : sizes) total += static_cast<double>(size);
    double running = 0;
    for (std::uintmax_t size : sizes) {
      running += static_cast<double>(size);
      state.Ends.push_back(total > 0 ? running / total : 1.0);
    }
    zip_register_progress_callback_with_state(za, 0.01, OnProgress, nullptr, &state);
    zip_register_cancel_callback_with_state(za, OnCancel, nullptr, &state);
  }
  if (zip_close(za) != 0) {
    const bool cancelled = zip_error_code_zip(zip_get_error(za)) == ZIP_ER_CANCELLED;
    return cancelled ? (zip_discard(za), fs::remove(temporary, ec), -2) : fail(ArchiveError(za));
  }
  if (!fs::exists(temporary, ec)) {
    error = "nothing was written";
    return -1;
  }
  if (!FlushFile(temporary, error)) {
    fs::remove(temporary, ec);
    return -1;
  }
  fs::rename(temporary, archive, ec);
  if (ec) {
    error = ec.message();
    fs::remove(temporary, ec);
    return -1;
  }
  return 0;
}

namespace {

bool IsLinkEntry(zip_t* za, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(za, index, 0, &system, &attributes) != 0) return false;
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// No folder on the way from `folder` to the place is a link, so the place stays inside.
bool StaysInside(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path at = folder;
  for (const fs::path& part : fs::path(name)) {
    at /= part;
    if (fs::is_symlink(fs::symlink_status(at, ec))) return false;
  }
  return true;
}

// The size the archive gives an entry, 0 when it gives none.
zip_uint64_t StatedSize(zip_t* za, zip_uint64_t index) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return 0;
  return st.size;
}

// Where an entry goes: the file already there whose name differs only in case, else the
// name the gate gives a new file.
fs::path EntryTarget(const fs::path& folder, const std::string& name, ZipReplaceGate* gate) {
  std::error_code ec;
  const fs::path exact = folder / name;
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  const fs::path found = FindPathNoCase(exact);
  if (!found.empty()) return found;
  return gate ? folder / gate->NewName(name) : exact;
}

int CopyEntry(zip_t* za, zip_uint64_t index, const fs::path& target, std::string& error) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  const fs::path temporary = target.parent_path() / ("~" + target.filename().string() + ".tmp");
  NRX_GCC12_STRING_COPY_END;
  zip_file_t* in = zip_fopen_index(za, index, 0);
  if (!in) {
    error = ArchiveError(za);
    return -1;
  }
  // An entry never writes more than the archive said it holds (a size that lies).
  const zip_uint64_t stated = StatedSize(za, index);
  bool ok = true;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // Passwords are readable by their owner alone, before a byte of them is written.
    if (IsCredentialsFile(target))
      fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write,
                      fs::perm_options::replace, ec);
    if (ec) {
      error = ec.message();
      out.setstate(std::ios::failbit);
    }
    char buffer[16384];
    zip_int64_t n = 0;
    zip_uint64_t total = 0;
    while (out && (n = zip_fread(in, buffer, sizeof buffer)) > 0) {
      total += static_cast<zip_uint64_t>(n);
      if (total > stated) {
        error = "the entry holds more than its stated size";
        break;
      }
      out.write(buffer, static_cast<std::streamsize>(n));
    }
    if (n < 0) error = zip_error_strerror(zip_file_get_error(in));
    out.flush();
    ok = n == 0 && total <= stated && static_cast<bool>(out);
    if (!out && error.empty()) error = "cannot write " + temporary.string();
  }
  // On disk before it takes the old file's place.
  if (ok) ok = FlushFile(temporary, error);
  zip_fclose(in);
  if (ok) fs::rename(temporary, target, ec);
  if (!ok || ec) {
    if (ec) error = ec.message();
    fs::remove(temporary, ec);
    return -1;
  }
  NoteFileWrite();
  return 0;
}

}  // namespace

int ExtractZipArchive(const fs::path& archive, const fs::path& folder, const std::string& password,
                      ZipProgressPort* progress, TUnzipResult& result, std::string& error,
                      ZipReplaceGate* gate) {
  result = {};
  error.clear();
  zip_t* za = OpenArchive(archive, ZIP_RDONLY, error);
  if (!za) return -1;
  if (!password.empty()) zip_set_default_password(za, password.c_str());
  const zip_int64_t count = zip_get_num_entries(za, 0);
  int outcome = 0;
  for (zip_int64_t i = 0; i < count && outcome == 0; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    if (progress && progress->Cancelled()) {
      outcome = -2;
      break;
    }
    const char* raw = zip_get_name(za, index, ZIP_FL_ENC_RAW);
    std::string name = raw ? raw : "";
    const bool folderEntry = !name.empty() && name.back() == '/';
    if (folderEntry) name.pop_back();
    if (!SafeZipEntryName(name) || IsLinkEntry(za, index) || !StaysInside(folder, name)) {
      ++result.Skipped;
      continue;
    }
    if (gate && gate->FlatFolder()) {
      if (folderEntry) continue;
      name = fs::path(name).filename().string();
    }
    if (progress) progress->FileStatus(name, 0);
    std::error_code ec;
    if (!folderEntry && gate) {
      const fs::path target = EntryTarget(folder, name, gate);
      const TReplaceChoice choice = gate->BeforeWrite(target, fs::exists(target, ec));
      if (choice == TReplaceChoice::Abort || choice == TReplaceChoice::Fail) {
        outcome = choice == TReplaceChoice::Abort ? -2 : -1;
        break;
      }
      if (choice == TReplaceChoice::Keep) {
        ++result.Kept;
        continue;
      }
    }
    if (folderEntry) {
      fs::create_directories(folder / name, ec);
    } else if (CopyEntry(za, index, EntryTarget(folder, name, gate), error) != 0) {
      outcome = -1;
      break;
    } else {
      ++result.Written;
    }
    if (progress) {
      progress->FileStatus(name, 100);
      progress->GlobalStatus(static_cast<int>((i + 1) * 100 / count));
    }
  }
  zip_discard(za);
  return outcome;
}

TArchiveCheck CheckArchiveForUnpacking(const fs::path& archive, const fs::path& folder,
                                       std::uintmax_t largestEntry) {
  std::string error;
  zip_t* za = OpenArchive(archive, ZIP_RDONLY, error);
  if (!za) return {TArchiveProblem::Unreadable, {}};
  const zip_int64_t count = zip_get_num_entries(za, 0);
  TArchiveCheck check;
  std::uintmax_t total = 0;
  int files = 0;
  for (zip_int64_t i = 0; i < count && check.Problem == TArchiveProblem::None; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t st;
    zip_stat_init(&st);
    const char* raw = zip_get_name(za, index, ZIP_FL_ENC_RAW);
    std::string name = raw ? raw : "";
    check.Entry = name;
    if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
      check.Problem = TArchiveProblem::Unreadable;
      break;
    }
    const bool folderEntry = !name.empty() && name.back() == '/';
    if (folderEntry) name.pop_back();
    if (!SafeZipEntryName(name) || !StaysInside(folder, name))
      check.Problem = TArchiveProblem::Unsafe;
    else if (IsLinkEntry(za, index))
      check.Problem = TArchiveProblem::Link;
    else if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      check.Problem = TArchiveProblem::Encrypted;
    else if (st.size > largestEntry)
      check.Problem = TArchiveProblem::TooLarge;
    total += st.size;
    files += folderEntry ? 0 : 1;
  }
  zip_discard(za);
  if (check.Problem != TArchiveProblem::None) return check;
  check.Entry.clear();
  if (files == 0) return {TArchiveProblem::NoEntries, {}};
  std::error_code ec;
  const fs::space_info space = fs::space(folder, ec);
  if (!ec && total > space.available) return {TArchiveProblem::NoRoom, {}};
  return check;
}

bool ListZipArchive(const fs::path& archive, TZipListing& listing, std::string& error) {
  listing = {};
  zip_t* za = OpenArchive(archive, ZIP_RDONLY, error);
  if (!za) return false;
  int length = 0;
  if (const char* comment = zip_get_archive_comment(za, &length, ZIP_FL_ENC_RAW))
    listing.Comment =
        Utf8ToWin1252(std::string_view(comment, static_cast<std::size_t>(std::max(length, 0))));
  const zip_int64_t count = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < count; ++i)
    if (const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW))
      listing.Names.emplace_back(name);
  zip_discard(za);
  return true;
}

}  // namespace nrx
