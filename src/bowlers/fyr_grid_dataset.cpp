#include "bowlers/fyr_grid_dataset.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "bowlers/fyr_database_internal.h"
#include "foundation/text_numbers.h"
#include "foundation/win1252.h"

namespace nrx {

namespace {

// The column's value of a database row as text; none for NULL.
std::optional<std::string> ValueText(const soci::row& row, std::size_t i) {
  if (row.get_indicator(i) == soci::i_null) return std::nullopt;
  switch (row.get_properties(i).get_data_type()) {
    case soci::dt_string:
      return Utf8ToWin1252(row.get<std::string>(i));
    case soci::dt_integer:
      return std::to_string(row.get<int>(i));
    case soci::dt_long_long:
      return std::to_string(row.get<long long>(i));
    case soci::dt_unsigned_long_long:
      return std::to_string(row.get<unsigned long long>(i));
    case soci::dt_double:
      return fmt::format("{}", row.get<double>(i));
    case soci::dt_date:
    case soci::dt_blob:
    case soci::dt_xml:
      return std::string();
  }
  return std::string();
}

}  // namespace

// ---- fields ----------------------------------------------------------------------------

int TFyrTableField::DataSize() const {
  switch (column_.Kind) {
    case TOrvColumnKind::Key:
    case TOrvColumnKind::Integer:
      return 10;
    case TOrvColumnKind::Real:
      return 15;
    case TOrvColumnKind::Text:
      return column_.Capacity;
  }
  return 0;
}

std::string TFyrTableField::AsString() const {
  const auto& row = owner_.ReadRow();
  const auto i = static_cast<std::size_t>(index_);
  return i < row.size() && row[i] ? *row[i] : std::string();
}

bool TFyrTableField::SetAsString(const std::string& text) {
  if (ReadOnly() || !owner_.Active()) return false;
  std::optional<std::string> value = text;
  if (column_.Kind == TOrvColumnKind::Integer || column_.Kind == TOrvColumnKind::Real) {
    const std::string t = TrimBlanks(text);
    if (t.empty()) {
      value.reset();
    } else {
      char* end = nullptr;
      errno = 0;
      if (column_.Kind == TOrvColumnKind::Integer) {
        const long n = std::strtol(t.c_str(), &end, 10);
        if (errno || n < INT32_MIN || n > INT32_MAX) return false;
      } else {
        std::strtod(t.c_str(), &end);
        if (errno) return false;
      }
      if (end != t.c_str() + t.size()) return false;
      value = t;
    }
  } else if (column_.Capacity > 0 && static_cast<int>(text.size()) > column_.Capacity) {
    value = text.substr(0, static_cast<std::size_t>(column_.Capacity));
  }
  owner_.Store(index_, std::move(value));
  return true;
}

// ---- the dataset -----------------------------------------------------------------------

TFyrTableDataset::TFyrTableDataset(TFyrDatabase& db, const TOrvTable& table)
    : db_(db), table_(table) {
  for (std::size_t i = 0; i < table.Columns().size(); ++i)
    fields_.push_back(
        std::make_unique<TFyrTableField>(*this, table.Columns()[i], static_cast<int>(i)));
}

TFyrTableDataset::~TFyrTableDataset() {
  if (Observer()) Observer()->DataSetDestroyed();
}

bool TFyrTableDataset::Open() {
  problem_.clear();
  std::vector<TRow> rows;
  try {
    std::string columns, key;
    for (const TOrvColumn& c : table_.Columns()) {
      columns += (columns.empty() ? "" : ", ") + c.Name;
      if (c.Kind == TOrvColumnKind::Key) key = c.Name;
    }
    // Names come from the program's own table list, never from input.
    std::string select = "SELECT " + columns + " FROM " + table_.Name();
    if (!key.empty()) select += " ORDER BY " + key;
    soci::rowset<soci::row> result = (FyrSession(db_).prepare << select);
    for (const soci::row& r : result) {
      TRow row;
      for (std::size_t i = 0; i < r.size(); ++i) row.push_back(ValueText(r, i));
      rows.push_back(std::move(row));
    }
  } catch (const std::exception& e) {
    problem_ = Utf8ToWin1252(e.what());
    return false;
  }
  rows_ = std::move(rows);
  active_ = true;
  state_ = TGridDatasetState::Browse;
  recNo_ = readRecord_ = rows_.empty() ? 0 : 1;
  if (Observer()) Observer()->ActiveChanged();
  return true;
}

void TFyrTableDataset::Close() {
  if (!active_) return;
  active_ = false;
  state_ = TGridDatasetState::Inactive;
  rows_.clear();
  recNo_ = readRecord_ = 0;
  if (Observer()) Observer()->ActiveChanged();
}

int TFyrTableDataset::RecordCount() const {
  return static_cast<int>(rows_.size());
}

const TFyrTableDataset::TRow& TFyrTableDataset::ReadRow() const {
  static const TRow kNone;
  if (state_ != TGridDatasetState::Browse && state_ != TGridDatasetState::Inactive &&
      readRecord_ == recNo_)
    return edit_;
  if (readRecord_ < 1 || readRecord_ > RecordCount()) return kNone;
  return rows_[static_cast<std::size_t>(readRecord_ - 1)];
}

void TFyrTableDataset::MoveBy(int distance) {
  if (!active_) return;
  Post();
  if (rows_.empty()) return;
  const int target = std::clamp(recNo_ + distance, 1, RecordCount());
  if (target == recNo_) return;
  recNo_ = readRecord_ = target;
  if (Observer()) Observer()->CursorMoved();
}

void TFyrTableDataset::First() {
  if (!active_) return;
  Post();
  recNo_ = readRecord_ = rows_.empty() ? 0 : 1;
  if (Observer()) Observer()->DataSetChanged();
}

void TFyrTableDataset::Last() {
  if (!active_) return;
  Post();
  recNo_ = readRecord_ = RecordCount();
  if (Observer()) Observer()->DataSetChanged();
}

void TFyrTableDataset::Edit() {
  if (!active_ || state_ != TGridDatasetState::Browse || recNo_ < 1) return;
  edit_ = rows_[static_cast<std::size_t>(recNo_ - 1)];
  state_ = TGridDatasetState::Edit;
  modified_ = false;
}

void TFyrTableDataset::Append() {
  if (!active_) return;
  Post();
  rows_.emplace_back(fields_.size());
  edit_ = rows_.back();
  recNo_ = readRecord_ = RecordCount();
  state_ = TGridDatasetState::Insert;
  modified_ = false;
  if (Observer()) Observer()->DataSetChanged();
}

void TFyrTableDataset::Store(int index, std::optional<std::string> value) {
  if (state_ == TGridDatasetState::Browse) Edit();
  if (state_ == TGridDatasetState::Browse) return;
  edit_[static_cast<std::size_t>(index)] = std::move(value);
  modified_ = true;
  if (Observer()) Observer()->RecordChanged(fields_[static_cast<std::size_t>(index)].get());
}

bool TFyrTableDataset::Write() {
  std::string columns;
  std::vector<std::string> values;
  std::vector<soci::indicator> nulls;
  std::vector<std::string> names;
  std::size_t keyIndex = table_.Columns().size();
  for (std::size_t i = 0; i < table_.Columns().size(); ++i) {
    const TOrvColumn& c = table_.Columns()[i];
    if (c.Kind == TOrvColumnKind::Key) {
      keyIndex = i;
      continue;
    }
    columns += (columns.empty() ? "" : ", ") + c.Name;
    names.push_back(c.Name);
    values.push_back(edit_[i] ? Win1252ToUtf8(*edit_[i]) : std::string());
    nulls.push_back(edit_[i] ? soci::i_ok : soci::i_null);
  }
  auto bind = [&](soci::statement& st) {
    for (std::size_t i = 0; i < values.size(); ++i)
      st.exchange(soci::use(values[i], nulls[i], names[i]));
  };
  soci::session& sql = FyrSession(db_);
  soci::transaction guard(sql);
  if (state_ == TGridDatasetState::Insert) {
    const std::int32_t id = InsertReturningId(sql, table_.Name(), columns, bind);
    if (keyIndex < edit_.size()) edit_[keyIndex] = std::to_string(id);
  } else {
    const std::string key = keyIndex < edit_.size() && edit_[keyIndex] ? *edit_[keyIndex] : "";
    UpdateById(sql, table_.Name(), columns, std::stoi(key), bind);
  }
  guard.commit();
  return true;
}

void TFyrTableDataset::Post() {
  if (state_ != TGridDatasetState::Edit && state_ != TGridDatasetState::Insert) return;
  problem_.clear();
  const bool inserting = state_ == TGridDatasetState::Insert;
  if (modified_) {
    try {
      Write();
      rows_[static_cast<std::size_t>(recNo_ - 1)] = edit_;
    } catch (const std::exception& e) {
      // The database refused: the row keeps what it had, and Problem says why.
      problem_ = Utf8ToWin1252(e.what());
      if (inserting) {
        rows_.pop_back();
        recNo_ = readRecord_ = RecordCount();
      }
    }
  } else if (inserting) {
    rows_.pop_back();
    recNo_ = readRecord_ = RecordCount();
  }
  state_ = TGridDatasetState::Browse;
  modified_ = false;
  if (Observer()) Observer()->RecordChanged(nullptr);
}

void TFyrTableDataset::Cancel() {
  if (state_ == TGridDatasetState::Insert) {
    rows_.pop_back();
    state_ = TGridDatasetState::Browse;
    recNo_ = readRecord_ = RecordCount();
    modified_ = false;
    if (Observer()) Observer()->DataSetChanged();
  } else if (state_ == TGridDatasetState::Edit) {
    state_ = TGridDatasetState::Browse;
    modified_ = false;
    if (Observer()) Observer()->RecordChanged(nullptr);
  }
}

}  // namespace nrx
