// The persistent objects of the shared bowler database: a person (TStuff), a person's
// place in one league (TBowler) and a linked league (TFyrLeague), each one row of its
// table. Texts are Windows-1252 here and UTF-8 in the database. Every statement binds
// its values; nothing a user typed ever becomes part of the SQL.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bowlers/fyr_settings.h"

namespace nrx {

class TFyrDatabase;

enum class TOrvColumnKind { Key, Integer, Real, Text };

struct TOrvColumn {
  TOrvColumn(std::string name, TOrvColumnKind kind, int capacity = 0, std::string references = {})
      : Name(std::move(name)), Kind(kind), Capacity(capacity), References(std::move(references)) {}

  std::string Name;
  TOrvColumnKind Kind = TOrvColumnKind::Integer;
  int Capacity = 0;        // characters of a text column; 0 no limit
  std::string References;  // "table(column)" of a foreign key, or empty
};

// A table's name and columns, and the statements that create it on either engine.
class TOrvTable {
 public:
  TOrvTable(std::string name, std::vector<TOrvColumn> columns,
            std::vector<std::string> uniqueColumns = {},
            std::vector<std::string> indexedColumns = {});

  const std::string& Name() const { return name_; }
  const std::vector<TOrvColumn>& Columns() const { return columns_; }
  // CREATE TABLE and CREATE INDEX statements, each safe to run again.
  std::vector<std::string> CreateStatements(TFyrEngine engine) const;

 private:
  std::string name_;
  std::vector<TOrvColumn> columns_;
  std::vector<std::string> unique_;
  std::vector<std::string> indexed_;
};

// Every table of the database, in the order they are created.
const std::vector<TOrvTable>& FyrTables();

// One row: 0 as the ID until it is stored.
class TOrvObject {
 public:
  virtual ~TOrvObject() = default;

  std::int32_t ID() const { return id_; }

  // Reads row `id`; false when there is none (the object is left as it was).
  virtual bool Load(TFyrDatabase& db, std::int32_t id) = 0;
  // Validates, then inserts the object when it has no ID (taking the new one) or
  // updates its row. False when invalid (nothing written). Database failures throw.
  virtual bool Save(TFyrDatabase& db);
  // Empty when the object may be stored, else what is wrong with it.
  virtual std::string Validate() const = 0;

 protected:
  virtual void Insert(TFyrDatabase& db) = 0;
  virtual void Update(TFyrDatabase& db) = 0;

  std::int32_t id_ = 0;
};

// A person of the shared database; its ID is the master ID league bowlers carry.
class TStuff : public TOrvObject {
 public:
  std::string FirstName, MiddleInitial, LastName, Suffix, Nickname;
  std::int32_t Birthday = 0;  // day number, 0 unknown
  std::uint8_t SexClass = 0;
  std::string Street, City, State, Zip, Country, Email, Phone;
  double Changed = 0;  // date-time of the last change

  bool Load(TFyrDatabase& db, std::int32_t id) override;
  std::string Validate() const override;

  // The key persons are matched by: last and first name, trimmed, in capitals.
  std::string NameKey() const;
  static std::string NameKey(std::string_view first, std::string_view last);
  // The persons whose name key is `key`, by ID.
  static std::vector<TStuff> FindByNameKey(TFyrDatabase& db, const std::string& key);
  static std::int64_t Count(TFyrDatabase& db);

 protected:
  void Insert(TFyrDatabase& db) override;
  void Update(TFyrDatabase& db) override;
};

// A person's place in one linked league: the league's bowler ID and the figures the
// league last reported.
class TBowler : public TOrvObject {
 public:
  std::int32_t PersonID = 0;
  std::int32_t LeagueID = 0;
  std::int32_t LeagueBowlerID = 0;
  std::int32_t TeamNumber = 0;
  std::string Status;
  std::int32_t Average = 0;
  std::int32_t Handicap = 0;
  std::int32_t Games = 0;
  std::int32_t Pins = 0;
  double Changed = 0;

  bool Load(TFyrDatabase& db, std::int32_t id) override;
  std::string Validate() const override;

  // The row of league bowler `leagueBowlerID` in league `leagueID`; 0 when none.
  static std::int32_t Find(TFyrDatabase& db, std::int32_t leagueID, std::int32_t leagueBowlerID);
  // The persons of league `leagueID` and the league bowler each one is.
  struct TLink {
    std::int32_t PersonID = 0;
    std::int32_t LeagueBowlerID = 0;
  };
  static std::vector<TLink> LinksOfLeague(TFyrDatabase& db, std::int32_t leagueID);
  static std::int64_t Count(TFyrDatabase& db);

 protected:
  void Insert(TFyrDatabase& db) override;
  void Update(TFyrDatabase& db) override;
};

// A league linked to the database.
class TFyrLeague : public TOrvObject {
 public:
  std::string Name;    // the league name
  std::string Folder;  // where it was linked from, for the record
  double Created = 0;

  bool Load(TFyrDatabase& db, std::int32_t id) override;
  std::string Validate() const override;

 protected:
  void Insert(TFyrDatabase& db) override;
  void Update(TFyrDatabase& db) override;
};

}  // namespace nrx
