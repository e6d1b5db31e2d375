// The settings file of the shared bowler database, read at start: which engine, where
// the database is and who connects. It never holds a password: a PostgreSQL password
// comes from the user's own libpq password file or is asked for when connecting.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nrx {

enum class TFyrEngine { SQLite, PostgreSQL };

struct TFyrSettings {
  bool Enabled = true;
  TFyrEngine Engine = TFyrEngine::SQLite;
  // SQLite: the database file; a relative name is taken in the program folder.
  std::filesystem::path DatabaseFile = "fyrbase.db";
  // PostgreSQL.
  std::string Host = "localhost";
  int Port = 5432;
  std::string DatabaseName = "fyrbase";
  std::string User;
  // How often the keep-alive timer touches the session; 0 never.
  int KeepAliveMinutes = 5;
};

inline constexpr std::string_view kFyrSettingsSection = "Fyrbase";

// "fyrbase.ini" in the program folder.
std::filesystem::path FyrSettingsFile();

// A missing file or key reads as the defaults above; an unknown engine reads as SQLite.
TFyrSettings ReadFyrSettings(const std::filesystem::path& file);
// 0 written, -1 not (nothing reported). A password key left by hand is removed.
int WriteFyrSettings(const std::filesystem::path& file, const TFyrSettings& settings);

// The SQLite database file, made absolute against the program folder.
std::filesystem::path FyrDatabasePath(const TFyrSettings& settings);

}  // namespace nrx
