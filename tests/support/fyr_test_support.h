// A fresh shared bowler database for each test case, on the engine the case is run
// with: an SQLite file in the case's folder, or a database of its own on the
// PostgreSQL server named by NRX_TEST_PG ("host=... port=... user=..."), dropped
// afterwards. Without NRX_TEST_PG the PostgreSQL cases are skipped.
#pragma once

#include <gtest/gtest.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "bowlers/fyr_settings.h"

namespace nrx::test {

inline std::string EngineName(const ::testing::TestParamInfo<TFyrEngine>& info) {
  return info.param == TFyrEngine::PostgreSQL ? "PostgreSQL" : "SQLite";
}

// "key=value key=value" of an environment variable; empty when it is not set.
inline std::map<std::string, std::string> EnvironmentPairs(const char* variable) {
  std::map<std::string, std::string> out;
  const char* text = std::getenv(variable);
  if (text == nullptr) return out;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair)
    if (auto eq = pair.find('='); eq != std::string::npos)
      out[pair.substr(0, eq)] = pair.substr(eq + 1);
  return out;
}

class TestDatabase {
 public:
  // False when the engine is not available to this run (the case should skip).
  bool Make(TFyrEngine engine, const std::filesystem::path& folder) {
    settings_ = TFyrSettings{};
    settings_.Engine = engine;
    if (engine == TFyrEngine::SQLite) {
      settings_.DatabaseFile = folder / "fyrbase-test.db";
      return true;
    }
    const auto server = EnvironmentPairs("NRX_TEST_PG");
    if (server.empty()) return false;
    settings_.Host = server.count("host") ? server.at("host") : "127.0.0.1";
    settings_.Port = server.count("port") ? std::stoi(server.at("port")) : 5432;
    settings_.User = server.count("user") ? server.at("user") : "postgres";
    static std::atomic<int> counter{0};
    name_ = "nrx_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
    settings_.DatabaseName = name_;
    Admin() << "CREATE DATABASE " + name_;
    return true;
  }

  ~TestDatabase() {
    if (name_.empty()) return;
    try {
      Admin() << "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)";
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the test database was not dropped: " << e.what();
    }
  }

  const TFyrSettings& Settings() const { return settings_; }

  // A session of its own on the test database, for looking behind the program's back.
  void OpenSide(soci::session& sql) const {
    if (settings_.Engine == TFyrEngine::SQLite)
      sql.open(soci::sqlite3, "db=\"" + settings_.DatabaseFile.string() + "\"");
    else
      sql.open(soci::postgresql, Server() + " dbname=" + name_);
  }

  // A session on the server's maintenance database.
  soci::session& Admin() {
    if (!admin_.is_connected()) admin_.open(soci::postgresql, Server() + " dbname=postgres");
    return admin_;
  }

 private:
  std::string Server() const {
    return "host=" + settings_.Host + " port=" + std::to_string(settings_.Port) +
           " user=" + settings_.User;
  }

  TFyrSettings settings_;
  std::string name_;
  soci::session admin_;
};

}  // namespace nrx::test
