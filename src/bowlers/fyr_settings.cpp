#include "bowlers/fyr_settings.h"

#include <algorithm>

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"

namespace nrx {
namespace {

constexpr std::string_view kEnabled = "Enabled";
constexpr std::string_view kEngine = "Engine";
constexpr std::string_view kDatabaseFile = "Database File";
constexpr std::string_view kHost = "Host";
constexpr std::string_view kPort = "Port";
constexpr std::string_view kDatabaseName = "Database";
constexpr std::string_view kUser = "User";
constexpr std::string_view kKeepAlive = "Keep Alive Minutes";

constexpr std::string_view kSqliteName = "sqlite";
constexpr std::string_view kPostgresName = "postgresql";

}  // namespace

std::filesystem::path FyrSettingsFile() {
  return Program().ProgramFolder / "fyrbase.ini";
}

TFyrSettings ReadFyrSettings(const std::filesystem::path& file) {
  const TIniFile ini(file);
  const std::string_view s = kFyrSettingsSection;
  TFyrSettings d;
  TFyrSettings out;
  out.Enabled = ini.ReadBool(s, kEnabled, d.Enabled);
  const std::string engine = LowerCaseText(TrimText(ini.ReadString(s, kEngine, kSqliteName)));
  out.Engine =
      engine == kPostgresName || engine == "postgres" ? TFyrEngine::PostgreSQL : TFyrEngine::SQLite;
  std::string dbFile = TrimText(ini.ReadString(s, kDatabaseFile, ""));
  // A name typed with Windows separators still names the sub-folder it means.
  std::replace(dbFile.begin(), dbFile.end(), '\\', '/');
  if (!dbFile.empty()) out.DatabaseFile = dbFile;
  const std::string host = TrimText(ini.ReadString(s, kHost, ""));
  if (!host.empty()) out.Host = host;
  const int port = ini.ReadInteger(s, kPort, d.Port);
  out.Port = port > 0 && port <= 65535 ? port : d.Port;
  const std::string name = TrimText(ini.ReadString(s, kDatabaseName, ""));
  if (!name.empty()) out.DatabaseName = name;
  out.User = TrimText(ini.ReadString(s, kUser, ""));
  const int keepAlive = ini.ReadInteger(s, kKeepAlive, d.KeepAliveMinutes);
  out.KeepAliveMinutes = keepAlive >= 0 ? keepAlive : d.KeepAliveMinutes;
  return out;
}

int WriteFyrSettings(const std::filesystem::path& file, const TFyrSettings& settings) {
  TIniFile ini(file);
  const std::string_view s = kFyrSettingsSection;
  ini.WriteBool(s, kEnabled, settings.Enabled);
  ini.WriteString(s, kEngine,
                  settings.Engine == TFyrEngine::PostgreSQL ? kPostgresName : kSqliteName);
  ini.WriteString(s, kDatabaseFile, settings.DatabaseFile.string());
  ini.WriteString(s, kHost, settings.Host);
  ini.WriteInteger(s, kPort, settings.Port);
  ini.WriteString(s, kDatabaseName, settings.DatabaseName);
  ini.WriteString(s, kUser, settings.User);
  ini.WriteInteger(s, kKeepAlive, settings.KeepAliveMinutes);
  ini.DeleteKey(s, "Password");
  return ini.UpdateFile();
}

std::filesystem::path FyrDatabasePath(const TFyrSettings& settings) {
  if (settings.DatabaseFile.is_absolute()) return settings.DatabaseFile;
  return Program().ProgramFolder / settings.DatabaseFile;
}

}  // namespace nrx
