// One session with the shared bowler database, on SQLite or PostgreSQL. Opening creates
// the tables on first use and checks the schema version the database carries.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bowlers/fyr_settings.h"

namespace nrx {

// The version of the tables this program writes; a database of a later version is
// not touched.
inline constexpr int kFyrSchemaVersion = 1;

struct TFyrOpenResult {
  bool Opened = false;
  // The server wants a password that was not given, or refused the one given.
  bool NeedsPassword = false;
  std::string Problem;  // why it failed, for the user (Windows-1252); never a password
};

class TFyrDatabase {
 public:
  TFyrDatabase();
  ~TFyrDatabase();
  TFyrDatabase(const TFyrDatabase&) = delete;
  TFyrDatabase& operator=(const TFyrDatabase&) = delete;

  // Connects (the password only for PostgreSQL; empty: the user's libpq password file)
  // and creates or checks the tables.
  TFyrOpenResult Open(const TFyrSettings& settings, std::string_view password = {});
  void Close();
  bool IsOpen() const;
  TFyrEngine Engine() const;
  // The schema version found or written by Open; 0 while closed.
  int SchemaVersion() const;
  // Touches the session; false when the database no longer answers.
  bool Ping();

  struct Impl;
  Impl& Internal() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace nrx
