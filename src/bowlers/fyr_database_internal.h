// The SOCI session behind TFyrDatabase, for the object classes of this folder only.
#pragma once

#include <soci/soci.h>

#include <cstdint>
#include <string>

#include "bowlers/fyr_database.h"

namespace nrx {

struct TFyrDatabase::Impl {
  soci::session Session;
  TFyrEngine Engine = TFyrEngine::SQLite;
  int SchemaVersion = 0;
  bool Open = false;
};

inline soci::session& FyrSession(TFyrDatabase& db) {
  return db.Internal().Session;
}

// ":a, :b" for the column list "a, b".
inline std::string Placeholders(const std::string& columns) {
  std::string out = ":";
  for (char c : columns) {
    if (c == ' ') continue;
    out += c == ',' ? std::string(", :") : std::string(1, c);
  }
  return out;
}

// "a = :a, b = :b" for the column list "a, b".
inline std::string Assignments(const std::string& columns) {
  std::string out;
  std::string name;
  auto flush = [&] {
    if (name.empty()) return;
    if (!out.empty()) out += ", ";
    out += name + " = :" + name;
    name.clear();
  };
  for (char c : columns) {
    if (c == ',')
      flush();
    else if (c != ' ')
      name += c;
  }
  flush();
  return out;
}

// Runs an INSERT prepared by `bind` and returns the new row's ID.
template <class Bind>
std::int32_t InsertReturningId(soci::session& sql, const std::string& table,
                               const std::string& columns, Bind bind) {
  int id = 0;
  soci::statement st(sql);
  bind(st);
  st.exchange(soci::into(id));
  st.alloc();
  st.prepare("INSERT INTO " + table + " (" + columns + ") VALUES (" + Placeholders(columns) +
             ") RETURNING id");
  st.define_and_bind();
  st.execute(true);
  return id;
}

template <class Bind>
void UpdateById(soci::session& sql, const std::string& table, const std::string& columns,
                std::int32_t id, Bind bind) {
  int rowId = id;
  soci::statement st(sql);
  bind(st);
  st.exchange(soci::use(rowId, "id"));
  st.alloc();
  st.prepare("UPDATE " + table + " SET " + Assignments(columns) + " WHERE id = :id");
  st.define_and_bind();
  st.execute(true);
}

}  // namespace nrx
