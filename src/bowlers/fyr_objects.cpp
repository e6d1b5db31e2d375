#include "bowlers/fyr_objects.h"

#include <cmath>

#include "bowlers/fyr_database_internal.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "foundation/win1252.h"

namespace nrx {
namespace {

std::string ColumnType(const TOrvColumn& c, TFyrEngine engine) {
  const bool pg = engine == TFyrEngine::PostgreSQL;
  switch (c.Kind) {
    case TOrvColumnKind::Key:
      return pg ? "SERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY";
    case TOrvColumnKind::Integer:
      return "INTEGER NOT NULL DEFAULT 0";
    case TOrvColumnKind::Real:
      return pg ? "DOUBLE PRECISION NOT NULL DEFAULT 0" : "REAL NOT NULL DEFAULT 0";
    case TOrvColumnKind::Text:
      return (c.Capacity > 0 ? "VARCHAR(" + std::to_string(c.Capacity) + ")"
                             : std::string("TEXT")) +
             " NOT NULL DEFAULT ''";
  }
  return {};
}

// A text as the database holds it, and back.
std::string Db(const std::string& text) {
  return Win1252ToUtf8(text);
}
std::string Local(const std::string& text) {
  return Utf8ToWin1252(text);
}

std::string TooLong(const char* what, const std::string& value, std::size_t cap) {
  return value.size() > cap
             ? std::string(what) + " is longer than " + std::to_string(cap) + " characters"
             : std::string();
}

// The person row's columns, as bound to a statement.
struct TPersonRow {
  std::string NameKey, First, Middle, Last, Suffix, Nick, Street, City, State, Zip, Country, Email,
      Phone;
  int Birthday = 0, SexClass = 0;
  double Changed = 0;

  static TPersonRow From(const TStuff& p) {
    TPersonRow r;
    r.NameKey = Db(p.NameKey());
    r.First = Db(p.FirstName);
    r.Middle = Db(p.MiddleInitial);
    r.Last = Db(p.LastName);
    r.Suffix = Db(p.Suffix);
    r.Nick = Db(p.Nickname);
    r.Street = Db(p.Street);
    r.City = Db(p.City);
    r.State = Db(p.State);
    r.Zip = Db(p.Zip);
    r.Country = Db(p.Country);
    r.Email = Db(p.Email);
    r.Phone = Db(p.Phone);
    r.Birthday = p.Birthday;
    r.SexClass = p.SexClass;
    r.Changed = p.Changed;
    return r;
  }
  void To(TStuff& p) const {
    p.FirstName = Local(First);
    p.MiddleInitial = Local(Middle);
    p.LastName = Local(Last);
    p.Suffix = Local(Suffix);
    p.Nickname = Local(Nick);
    p.Street = Local(Street);
    p.City = Local(City);
    p.State = Local(State);
    p.Zip = Local(Zip);
    p.Country = Local(Country);
    p.Email = Local(Email);
    p.Phone = Local(Phone);
    p.Birthday = Birthday;
    p.SexClass = static_cast<std::uint8_t>(SexClass);
    p.Changed = Changed;
  }
};

constexpr const char* kPersonColumns =
    "name_key, first_name, middle_initial, last_name, suffix, nickname, birthday, sex_class, "
    "street, city, state, zip, country, email, phone, changed";

void BindPerson(soci::statement& st, TPersonRow& r) {
  st.exchange(soci::use(r.NameKey, "name_key"));
  st.exchange(soci::use(r.First, "first_name"));
  st.exchange(soci::use(r.Middle, "middle_initial"));
  st.exchange(soci::use(r.Last, "last_name"));
  st.exchange(soci::use(r.Suffix, "suffix"));
  st.exchange(soci::use(r.Nick, "nickname"));
  st.exchange(soci::use(r.Birthday, "birthday"));
  st.exchange(soci::use(r.SexClass, "sex_class"));
  st.exchange(soci::use(r.Street, "street"));
  st.exchange(soci::use(r.City, "city"));
  st.exchange(soci::use(r.State, "state"));
  st.exchange(soci::use(r.Zip, "zip"));
  st.exchange(soci::use(r.Country, "country"));
  st.exchange(soci::use(r.Email, "email"));
  st.exchange(soci::use(r.Phone, "phone"));
  st.exchange(soci::use(r.Changed, "changed"));
}

void IntoPerson(soci::statement& st, int& id, TPersonRow& r) {
  st.exchange(soci::into(id));
  st.exchange(soci::into(r.NameKey));
  st.exchange(soci::into(r.First));
  st.exchange(soci::into(r.Middle));
  st.exchange(soci::into(r.Last));
  st.exchange(soci::into(r.Suffix));
  st.exchange(soci::into(r.Nick));
  st.exchange(soci::into(r.Birthday));
  st.exchange(soci::into(r.SexClass));
  st.exchange(soci::into(r.Street));
  st.exchange(soci::into(r.City));
  st.exchange(soci::into(r.State));
  st.exchange(soci::into(r.Zip));
  st.exchange(soci::into(r.Country));
  st.exchange(soci::into(r.Email));
  st.exchange(soci::into(r.Phone));
  st.exchange(soci::into(r.Changed));
}

std::int64_t CountRows(soci::session& sql, const std::string& table) {
  long long n = 0;
  sql << "SELECT COUNT(*) FROM " + table, soci::into(n);
  return n;
}

}  // namespace

TOrvTable::TOrvTable(std::string name, std::vector<TOrvColumn> columns,
                     std::vector<std::string> uniqueColumns,
                     std::vector<std::string> indexedColumns)
    : name_(std::move(name)),
      columns_(std::move(columns)),
      unique_(std::move(uniqueColumns)),
      indexed_(std::move(indexedColumns)) {}

std::vector<std::string> TOrvTable::CreateStatements(TFyrEngine engine) const {
  std::string create = "CREATE TABLE IF NOT EXISTS " + name_ + " (";
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const TOrvColumn& c = columns_[i];
    if (i > 0) create += ", ";
    create += c.Name + " " + ColumnType(c, engine);
    if (!c.References.empty()) create += " REFERENCES " + c.References;
  }
  if (!unique_.empty()) {
    create += ", UNIQUE (";
    for (std::size_t i = 0; i < unique_.size(); ++i) create += (i ? ", " : "") + unique_[i];
    create += ")";
  }
  create += ")";
  std::vector<std::string> out{create};
  for (const std::string& column : indexed_)
    out.push_back("CREATE INDEX IF NOT EXISTS " + name_ + "_" + column + " ON " + name_ + " (" +
                  column + ")");
  return out;
}

const std::vector<TOrvTable>& FyrTables() {
  using K = TOrvColumnKind;
  static const std::vector<TOrvTable> tables{
      TOrvTable("fyr_leagues",
                {{"id", K::Key}, {"name", K::Text, 40}, {"folder", K::Text}, {"created", K::Real}}),
      TOrvTable("fyr_persons",
                {{"id", K::Key},
                 {"name_key", K::Text, 40},
                 {"first_name", K::Text, 15},
                 {"middle_initial", K::Text, 1},
                 {"last_name", K::Text, 15},
                 {"suffix", K::Text, 3},
                 {"nickname", K::Text, 15},
                 {"birthday", K::Integer},
                 {"sex_class", K::Integer},
                 {"street", K::Text, 30},
                 {"city", K::Text, 20},
                 {"state", K::Text, 10},
                 {"zip", K::Text, 10},
                 {"country", K::Text, 15},
                 {"email", K::Text, 41},
                 {"phone", K::Text, 20},
                 {"changed", K::Real}},
                {}, {"name_key"}),
      TOrvTable("fyr_bowlers",
                {{"id", K::Key},
                 {"person_id", K::Integer, 0, "fyr_persons(id)"},
                 {"league_id", K::Integer, 0, "fyr_leagues(id)"},
                 {"league_bowler_id", K::Integer},
                 {"team_number", K::Integer},
                 {"status", K::Text, 1},
                 {"average", K::Integer},
                 {"handicap", K::Integer},
                 {"games", K::Integer},
                 {"pins", K::Integer},
                 {"changed", K::Real}},
                {"league_id", "league_bowler_id"}, {"person_id"}),
  };
  return tables;
}

bool TOrvObject::Save(TFyrDatabase& db) {
  if (!Validate().empty()) return false;
  if (id_ == 0)
    Insert(db);
  else
    Update(db);
  return true;
}

// Persons.

std::string TStuff::NameKey(std::string_view first, std::string_view last) {
  return UpperCaseText(TrimText(last)) + "," + UpperCaseText(TrimText(first));
}

std::string TStuff::NameKey() const {
  return NameKey(FirstName, LastName);
}

std::string TStuff::Validate() const {
  if (TrimText(FirstName).empty() && TrimText(LastName).empty()) return "the person has no name";
  if (SexClass > 4) return "the sex class is not 0 to 4";
  if (Birthday < 0) return "the birthday is not a date";
  const std::pair<const char*, std::pair<const std::string*, std::size_t>> texts[] = {
      {"the first name", {&FirstName, 15}},
      {"the middle initial", {&MiddleInitial, 1}},
      {"the last name", {&LastName, 15}},
      {"the suffix", {&Suffix, 3}},
      {"the nickname", {&Nickname, 15}},
      {"the street", {&Street, 30}},
      {"the city", {&City, 20}},
      {"the state", {&State, 10}},
      {"the ZIP code", {&Zip, 10}},
      {"the country", {&Country, 15}},
      {"the e-mail address", {&Email, 41}},
      {"the phone", {&Phone, 20}},
  };
  for (const auto& [what, field] : texts)
    if (std::string problem = TooLong(what, *field.first, field.second); !problem.empty())
      return problem;
  return {};
}

bool TStuff::Load(TFyrDatabase& db, std::int32_t id) {
  int rowId = 0;
  int wanted = id;
  TPersonRow r;
  soci::statement st(FyrSession(db));
  IntoPerson(st, rowId, r);
  st.exchange(soci::use(wanted, "id"));
  st.alloc();
  st.prepare(std::string("SELECT id, ") + kPersonColumns + " FROM fyr_persons WHERE id = :id");
  st.define_and_bind();
  if (!st.execute(true)) return false;
  r.To(*this);
  id_ = rowId;
  return true;
}

std::vector<TStuff> TStuff::FindByNameKey(TFyrDatabase& db, const std::string& key) {
  std::vector<TStuff> out;
  int rowId = 0;
  TPersonRow r;
  std::string wanted = Db(key);
  soci::statement st(FyrSession(db));
  IntoPerson(st, rowId, r);
  st.exchange(soci::use(wanted, "key"));
  st.alloc();
  st.prepare(std::string("SELECT id, ") + kPersonColumns +
             " FROM fyr_persons WHERE name_key = :key ORDER BY id");
  st.define_and_bind();
  if (st.execute(true)) {
    do {
      TStuff p;
      r.To(p);
      p.id_ = rowId;
      out.push_back(std::move(p));
    } while (st.fetch());
  }
  return out;
}

std::int64_t TStuff::Count(TFyrDatabase& db) {
  return CountRows(FyrSession(db), "fyr_persons");
}

void TStuff::Insert(TFyrDatabase& db) {
  TPersonRow r = TPersonRow::From(*this);
  id_ = InsertReturningId(FyrSession(db), "fyr_persons", kPersonColumns,
                          [&](soci::statement& st) { BindPerson(st, r); });
}

void TStuff::Update(TFyrDatabase& db) {
  TPersonRow r = TPersonRow::From(*this);
  UpdateById(FyrSession(db), "fyr_persons", kPersonColumns, id_,
             [&](soci::statement& st) { BindPerson(st, r); });
}

// League bowlers.

namespace {

constexpr const char* kBowlerColumns =
    "person_id, league_id, league_bowler_id, team_number, status, average, handicap, games, pins, "
    "changed";

struct TBowlerRow {
  int Person = 0, League = 0, LeagueBowler = 0, Team = 0, Average = 0, Handicap = 0, Games = 0,
      Pins = 0;
  std::string Status;
  double Changed = 0;
};

void BindBowler(soci::statement& st, TBowlerRow& r) {
  st.exchange(soci::use(r.Person, "person_id"));
  st.exchange(soci::use(r.League, "league_id"));
  st.exchange(soci::use(r.LeagueBowler, "league_bowler_id"));
  st.exchange(soci::use(r.Team, "team_number"));
  st.exchange(soci::use(r.Status, "status"));
  st.exchange(soci::use(r.Average, "average"));
  st.exchange(soci::use(r.Handicap, "handicap"));
  st.exchange(soci::use(r.Games, "games"));
  st.exchange(soci::use(r.Pins, "pins"));
  st.exchange(soci::use(r.Changed, "changed"));
}

TBowlerRow RowOf(const TBowler& b) {
  return {b.PersonID, b.LeagueID, b.LeagueBowlerID, b.TeamNumber, b.Average,
          b.Handicap, b.Games,    b.Pins,           Db(b.Status), b.Changed};
}

}  // namespace

std::string TBowler::Validate() const {
  if (PersonID <= 0) return "the bowler is no person's";
  if (LeagueID <= 0) return "the bowler is in no league";
  if (LeagueBowlerID <= 0) return "the bowler has no league bowler ID";
  if (Status.size() > 1) return "the status is more than one letter";
  return {};
}

bool TBowler::Load(TFyrDatabase& db, std::int32_t id) {
  int rowId = 0;
  int wanted = id;
  TBowlerRow r;
  soci::statement st(FyrSession(db));
  st.exchange(soci::into(rowId));
  st.exchange(soci::into(r.Person));
  st.exchange(soci::into(r.League));
  st.exchange(soci::into(r.LeagueBowler));
  st.exchange(soci::into(r.Team));
  st.exchange(soci::into(r.Status));
  st.exchange(soci::into(r.Average));
  st.exchange(soci::into(r.Handicap));
  st.exchange(soci::into(r.Games));
  st.exchange(soci::into(r.Pins));
  st.exchange(soci::into(r.Changed));
  st.exchange(soci::use(wanted, "id"));
  st.alloc();
  st.prepare(std::string("SELECT id, ") + kBowlerColumns + " FROM fyr_bowlers WHERE id = :id");
  st.define_and_bind();
  if (!st.execute(true)) return false;
  id_ = rowId;
  PersonID = r.Person;
  LeagueID = r.League;
  LeagueBowlerID = r.LeagueBowler;
  TeamNumber = r.Team;
  Status = Local(r.Status);
  Average = r.Average;
  Handicap = r.Handicap;
  Games = r.Games;
  Pins = r.Pins;
  Changed = r.Changed;
  return true;
}

std::int32_t TBowler::Find(TFyrDatabase& db, std::int32_t leagueID, std::int32_t leagueBowlerID) {
  int id = 0;
  int league = leagueID;
  int bowlerId = leagueBowlerID;
  soci::indicator ind = soci::i_ok;
  FyrSession(db) << "SELECT id FROM fyr_bowlers WHERE league_id = :l AND league_bowler_id = :b",
      soci::use(league), soci::use(bowlerId), soci::into(id, ind);
  return FyrSession(db).got_data() && ind == soci::i_ok ? id : 0;
}

std::vector<TBowler::TLink> TBowler::LinksOfLeague(TFyrDatabase& db, std::int32_t leagueID) {
  std::vector<TLink> out;
  int league = leagueID;
  int person = 0;
  int bowlerId = 0;
  soci::statement st =
      (FyrSession(db).prepare << "SELECT person_id, league_bowler_id FROM fyr_bowlers "
                                 "WHERE league_id = :l ORDER BY league_bowler_id",
       soci::use(league), soci::into(person), soci::into(bowlerId));
  if (st.execute(true)) {
    do out.push_back({person, bowlerId});
    while (st.fetch());
  }
  return out;
}

std::int64_t TBowler::Count(TFyrDatabase& db) {
  return CountRows(FyrSession(db), "fyr_bowlers");
}

void TBowler::Insert(TFyrDatabase& db) {
  TBowlerRow r = RowOf(*this);
  id_ = InsertReturningId(FyrSession(db), "fyr_bowlers", kBowlerColumns,
                          [&](soci::statement& st) { BindBowler(st, r); });
}

void TBowler::Update(TFyrDatabase& db) {
  TBowlerRow r = RowOf(*this);
  UpdateById(FyrSession(db), "fyr_bowlers", kBowlerColumns, id_,
             [&](soci::statement& st) { BindBowler(st, r); });
}

// Leagues.

std::string TFyrLeague::Validate() const {
  if (TrimText(Name).empty()) return "the league has no name";
  return TooLong("the league name", Name, 40);
}

bool TFyrLeague::Load(TFyrDatabase& db, std::int32_t id) {
  int rowId = 0;
  int wanted = id;
  std::string name, folder;
  double created = 0;
  FyrSession(db) << "SELECT id, name, folder, created FROM fyr_leagues WHERE id = :id",
      soci::use(wanted), soci::into(rowId), soci::into(name), soci::into(folder),
      soci::into(created);
  if (!FyrSession(db).got_data()) return false;
  id_ = rowId;
  Name = Local(name);
  Folder = Local(folder);
  Created = created;
  return true;
}

void TFyrLeague::Insert(TFyrDatabase& db) {
  std::string name = Db(Name), folder = Db(Folder);
  double created = Created;
  id_ = InsertReturningId(FyrSession(db), "fyr_leagues", "name, folder, created",
                          [&](soci::statement& st) {
                            st.exchange(soci::use(name, "name"));
                            st.exchange(soci::use(folder, "folder"));
                            st.exchange(soci::use(created, "created"));
                          });
}

void TFyrLeague::Update(TFyrDatabase& db) {
  std::string name = Db(Name), folder = Db(Folder);
  double created = Created;
  UpdateById(FyrSession(db), "fyr_leagues", "name, folder, created", id_, [&](soci::statement& st) {
    st.exchange(soci::use(name, "name"));
    st.exchange(soci::use(folder, "folder"));
    st.exchange(soci::use(created, "created"));
  });
}

}  // namespace nrx
