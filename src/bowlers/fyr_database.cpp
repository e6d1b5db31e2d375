#include "bowlers/fyr_database.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <cctype>
#include <exception>
#include <string>

#include "bowlers/fyr_database_internal.h"
#include "bowlers/fyr_objects.h"
#include "foundation/win1252.h"

namespace nrx {
namespace {

// Every part of the PostgreSQL connection URI percent-encoded, so that no character of a
// setting or password can add a parameter of its own. (The URI form also keeps blanks
// out of the string, which SOCI would otherwise split values at.)
std::string UriPart(std::string_view value) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string PostgresConnectString(const TFyrSettings& s, std::string_view password) {
  std::string c = "postgresql://";
  if (!s.User.empty()) c += UriPart(Win1252ToUtf8(s.User)) + "@";
  c += UriPart(Win1252ToUtf8(s.Host)) + ":" + std::to_string(s.Port) + "/" +
       UriPart(Win1252ToUtf8(s.DatabaseName));
  // The "already exists" notices of the table check are no news to anyone.
  c += "?connect_timeout=10&options=" + UriPart("-c client_min_messages=warning");
  if (!password.empty()) c += "&password=" + UriPart(Win1252ToUtf8(password));
  return c;
}

// SOCI's SQLite backend takes the file name between double quotes, blanks and all; a
// name holding a double quote is refused before, since it would name another file.
std::string SqliteConnectString(const TFyrSettings& s) {
  return "db=\"" + FyrDatabasePath(s).string() + "\" timeout=10";
}

bool IsPasswordProblem(std::string_view problem) {
  return problem.find("password authentication failed") != std::string_view::npos ||
         problem.find("no password supplied") != std::string_view::npos;
}

std::string ProblemText(const std::exception& e) {
  std::string text = Utf8ToWin1252(e.what());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Creates the tables of a new database. A database of a later version is left as it
// is: false.
bool CreateOrCheckSchema(TFyrDatabase::Impl& d) {
  soci::session& sql = d.Session;
  soci::transaction tr(sql);
  sql << "CREATE TABLE IF NOT EXISTS fyr_schema (version INTEGER NOT NULL)";
  int rows = 0;
  sql << "SELECT COUNT(*) FROM fyr_schema", soci::into(rows);
  int version = kFyrSchemaVersion;
  if (rows > 0) sql << "SELECT MAX(version) FROM fyr_schema", soci::into(version);
  d.SchemaVersion = version;
  if (version > kFyrSchemaVersion) return false;
  for (const TOrvTable& t : FyrTables())
    for (const std::string& statement : t.CreateStatements(d.Engine)) sql << statement;
  if (rows == 0) sql << "INSERT INTO fyr_schema (version) VALUES (:v)", soci::use(version);
  tr.commit();
  return true;
}

}  // namespace

TFyrDatabase::TFyrDatabase() : impl_(std::make_unique<Impl>()) {}
TFyrDatabase::~TFyrDatabase() {
  Close();
}

TFyrOpenResult TFyrDatabase::Open(const TFyrSettings& settings, std::string_view password) {
  Close();
  TFyrOpenResult result;
  impl_->Engine = settings.Engine;
  try {
    if (settings.Engine == TFyrEngine::PostgreSQL) {
      impl_->Session.open(soci::postgresql, PostgresConnectString(settings, password));
    } else {
      if (FyrDatabasePath(settings).string().find('"') != std::string::npos) {
        result.Problem =
            "The name of its file holds a double quote, which the database cannot take.";
        return result;
      }
      impl_->Session.open(soci::sqlite3, SqliteConnectString(settings));
      impl_->Session << "PRAGMA foreign_keys = ON";
    }
  } catch (const std::exception& e) {
    result.Problem = ProblemText(e);
    result.NeedsPassword =
        settings.Engine == TFyrEngine::PostgreSQL && IsPasswordProblem(result.Problem);
    impl_->Session.close();
    return result;
  }
  try {
    if (!CreateOrCheckSchema(*impl_)) {
      result.Problem = "It was made by a later version of the program (its tables are version " +
                       std::to_string(impl_->SchemaVersion) + ").";
      Close();
      return result;
    }
  } catch (const std::exception& e) {
    result.Problem = ProblemText(e);
    Close();
    return result;
  }
  impl_->Open = true;
  result.Opened = true;
  return result;
}

void TFyrDatabase::Close() {
  // Also a session whose server went away: its backend must go before a new open.
  try {
    impl_->Session.close();
  } catch (const std::exception&) {
    // A session that is already gone has nothing left to close.
  }
  impl_->Open = false;
  impl_->SchemaVersion = 0;
}

bool TFyrDatabase::IsOpen() const {
  return impl_->Open;
}
TFyrEngine TFyrDatabase::Engine() const {
  return impl_->Engine;
}
int TFyrDatabase::SchemaVersion() const {
  return impl_->SchemaVersion;
}

bool TFyrDatabase::Ping() {
  if (!impl_->Open) return false;
  try {
    int one = 0;
    impl_->Session << "SELECT 1", soci::into(one);
    return one == 1;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace nrx
