#include "treasury/transaction_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "foundation/dates.h"
#include "foundation/memo_store.h"
#include "foundation/money.h"
#include "league/records/treasury_header.h"
#include "treasury/journal.h"

namespace nrx {

namespace {

std::string RightAligned(long long value, std::size_t width) {
  std::string s = std::to_string(value);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The position of the TAB that ends field n - 1 (the start of field n less one), npos
// when the entry has fewer fields.
std::size_t FieldStart(std::string_view entry, int n) {
  std::size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    pos = entry.find('\t', pos);
    if (pos == std::string_view::npos) return pos;
    ++pos;
  }
  return pos;
}

int ReadInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::string TransTypeName(int type) {
  switch (type) {
    case payment::kWeeklyFee:
      return "Weekly Fee";
    case payment::kDeposit:
      return "Deposit";
    case payment::kWithdrawal:
      return "Withdrawal";
    case payment::kTransfer:
      return "Transfer";
    case payment::kAdjustment:
      return "Adjustment";
    case payment::kLineageFees:
      return "Lineage Fees";
    case payment::kSanctionCollected:
      return "Sanction Collected";
    case payment::kSanctionPayment:
      return "Sanction Payment";
    case payment::kSanctionRefund:
      return "Sanction Refund";
    default:
      return "";
  }
}

std::string TransactionEntry(const TPaymentRec& line, std::int32_t lineNumber) {
  const std::int32_t weekDate = line.Get(payment::WeekDate);
  const std::int32_t day = weekDate > 0 ? weekDate : line.Get(payment::Date);
  const int week = line.Get(payment::Week);
  const int type = line.Get(payment::Type);
  std::string e = "\t";
  auto add = [&e](const std::string& field) { e += field + '\t'; };
  add(std::to_string(day) + RightAligned(lineNumber, 4));
  add(RightAligned(week, 3));
  add(RightAligned(type, 2));
  add(FormatShortDate(day));
  add(std::to_string(week));
  add(line.Get(payment::Description));
  add(TransTypeName(type));
  add(CentsToMoneyBlankZero(line.Get(payment::Payment)));
  add(CentsToMoneyBlankZero(line.Get(payment::Income)));
  add(CentsToMoneyBlankZero(line.Get(payment::Adjustment)));
  add(std::to_string(line.Get(payment::NoteNumber)));
  return e;
}

std::string TransField(std::string_view entry, int n) {
  const std::size_t start = FieldStart(entry, n);
  if (start == std::string_view::npos) return "";
  const std::size_t end = entry.find('\t', start);
  return std::string(entry.substr(start, end == std::string_view::npos ? end : end - start));
}

void BuildTransactionEntries(TTransactionList& list) {
  list.Full.clear();
  list.Shown.clear();
  const std::int32_t count = std::max(0, Treasury().Header.Get(treasury::JournalCount));
  TPaymentRec line;
  for (std::int32_t n = 1; n <= count; ++n) {
    ReadPaymentJournal(line, n);
    if (line.Get(payment::Type) != 0) list.Full.push_back(TransactionEntry(line, n));
  }
}

void FilterTransactionEntries(TTransactionList& list, int mode, const TTransFilter& filter) {
  list.Shown.clear();
  const int type = filter.TypeIndex > 8 ? filter.TypeIndex + 1 : filter.TypeIndex;
  for (std::size_t i = 0; i < list.Full.size(); ++i) {
    const std::string& entry = list.Full[i];
    std::string key = TransField(entry, mode);
    if (filter.ShowOnly && mode == 2 && ReadInt(TransField(entry, kTransWeek)) != filter.ShownWeek)
      continue;
    if (filter.ShowOnly && mode == 3) {
      if (type > 0 && ReadInt(TransField(entry, kTransTypeKey)) != type) continue;
      key += ' ' + TransField(entry, kTransWeekKey);
    }
    if (IsBlank(key)) continue;
    list.Shown.push_back(key + '\t' + std::to_string(i));
  }
  std::sort(list.Shown.begin(), list.Shown.end(),
            [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
}

int TransListLineIndex(const TTransactionList& list, int item) {
  if (item < 0 || item >= static_cast<int>(list.Shown.size())) return -1;
  const std::string& shown = list.Shown[static_cast<std::size_t>(item)];
  const std::size_t tab = shown.find('\t');
  if (tab == std::string::npos) return -1;
  const int index = ReadInt(std::string_view(shown).substr(tab + 1));
  return index >= 0 && index < static_cast<int>(list.Full.size()) ? index : -1;
}

int TransLineType(const TTransactionList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.Full.size())) return -1;
  return static_cast<std::int16_t>(
      ReadInt(TransField(list.Full[static_cast<std::size_t>(index)], kTransTypeKey)));
}

std::int32_t TransEntryLineNumber(std::string_view entry) {
  const std::string key = TransField(entry, kTransDateKey);
  if (key.size() < 4) return 0;
  return ReadInt(std::string_view(key).substr(key.size() - 4));
}

TTransListSize SizeTransactionList(int items) {
  TTransListSize size;
  if (items >= 18) {
    size.Width = 616;
    size.ScrollBar = true;
  }
  return size;
}

std::int32_t SaveLineNote(TPaymentRec& line, std::string_view text, std::string* entry) {
  const std::int32_t before = line.Get(payment::NoteNumber);
  const std::int32_t number = MemoStore(before, text);
  if (number <= 0 || number == before) return number;
  // A first note, or a chain the store had to start afresh: the line keeps its number.
  line.Set(payment::NoteNumber, number);
  const std::int32_t n = line.Get(payment::LineNumber);
  if (n > 0) WritePaymentJournal(line, n);
  if (entry) {
    const std::size_t start = FieldStart(*entry, kTransNote);
    if (start != std::string::npos)
      *entry = entry->substr(0, start) + std::to_string(number) + '\t';
  }
  return number;
}

}  // namespace nrx
