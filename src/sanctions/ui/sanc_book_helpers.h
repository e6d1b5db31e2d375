// Small helpers the files of the Bowlers Sanctioning screen share: text between Qt and
// the records, the team items, list rows, and the important address being edited.
#pragma once

#include <QListWidget>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/text_fields.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "planner/important_addresses.h"
#include "sanctions/sanction_book.h"

namespace nrx::sanc_book {

inline constexpr int kPaymentsPage = 1;
inline constexpr int kReportsPage = 2;
inline constexpr int kCardsListReport = 12;  // the general report of the sanction cards list

inline QString Q(const std::string& text) {
  return ToQString(text);
}
inline std::string S(const QString& text) {
  return FromQString(text);
}
inline std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

inline bool PaymentsTracked() {
  return (Rules().Get(rules::LeagueFlags2) & 0x04) != 0;
}

inline int TeamCount() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, 200);
}

inline std::string TeamItem(int t) {
  const std::string& name = OpenLeague().TeamNames[U(t)];
  return std::to_string(t) + " - " + name;
}

inline void SetItems(QListWidget* list, const std::vector<std::string>& rows) {
  list->clear();
  for (const std::string& row : rows) {
    auto* item = new QListWidgetItem(list);
    item->setData(Qt::UserRole, Q(row));
  }
}

inline std::string Cut(std::string text, std::size_t n) {
  if (text.size() > n) text.resize(n);
  return text;
}

// The place of the important address being edited, and its record.
inline int AddressPosition() {
  return SancBook().Position;
}
inline std::string AddressText(TextAt field) {
  const int p = AddressPosition();
  if (p >= 1 && p <= kImportantAddresses) return ImportantAddressText(p, field);
  return MakerContactEntry().Get(field);
}
inline void SetAddressText(TextAt field, const std::string& text) {
  const int p = AddressPosition();
  if (p >= 1 && p <= kImportantAddresses)
    SetImportantAddressText(p, field, text);
  else
    MakerContactEntry().Set(field, text);
  SancBook().AddressChanged = true;
  if (p > kLeagueAddresses && p <= kImportantAddresses) SancBook().OwnerChanged = true;
}

}  // namespace nrx::sanc_book
