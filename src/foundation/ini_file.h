// Windows-style settings files (the program's, the leagues', the scoring and upload
// settings): sections and keys found without regard to case, keys with blanks as
// written, and the sections, key order and comments of an existing file kept.
//
// Values are read and changed in memory; UpdateFile writes the whole file at once
// (to a temporary file renamed over the old one). Texts are single-byte and pass
// through unchanged; a line break in a written name or value is stored as a blank.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

class TIniFile {
 public:
  // Loads the file when it exists; a missing file reads as empty.
  explicit TIniFile(std::filesystem::path path);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const std::filesystem::path& Path() const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // A value that is not a whole number (decimal, or hexadecimal after "0x" or "$")
  // reads as the default.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // "0" is false, any other number true; anything else reads as the default.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);  // "1" / "0"

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSection(std::string_view section) const;  // its keys, in order
  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view key);

  // Writes the file; 0 on success, -1 when it could not be written (nothing reported).
  // A file that existed but could not be read is left as it is: -1.
  int UpdateFile();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Removes the copies of the file that killed programs were writing when they died (the
// temporary files UpdateFile renames into place), but none another program is writing.
void RemoveIniLeftovers(const std::filesystem::path& path);

}  // namespace nrx
