#include "reports/standing/sheet_messages.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/memo_store.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "reports/standing/sheet_items.h"

namespace nrx {

namespace {

constexpr char kEndOfFile = '\x1A';

bool ValidBox(int box) {
  return box >= 1 && box <= 3;
}

}  // namespace

std::string LoadMessageText(int box, bool create) {
  if (!ValidBox(box)) return {};
  const std::filesystem::path path = MessageFileName(box);
  if (path.empty()) return {};
  std::error_code ec;
  if (create && !std::filesystem::exists(path, ec) && CreateMessageFile(box) != 0) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (std::filesystem::exists(path, ec)) ReportDamagedFile(path);
    return {};
  }
  std::string text(std::istreambuf_iterator<char>(in), {});
  // The text ends at the end-of-file byte, as the editors that wrote it meant.
  if (const auto end = text.find(kEndOfFile); end != std::string::npos) text.resize(end);
  return text;
}

int SaveMessageText(int box, std::string_view text) {
  if (!ValidBox(box)) return -1;
  const std::filesystem::path path = MessageFileName(box);
  if (path.empty()) return -1;
  std::string bytes(text);
  bytes += kEndOfFile;
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(std::min<std::size_t>(bytes.size(), 0xFFFF)), path);
  if (bytes.size() > 0xFFFF) bytes.resize(0xFFFF);
  return ReplaceRecordFile(file, bytes.data(), 1);
}

std::string MessageCaption(int box) {
  if (!ValidBox(box)) return {};
  const std::int32_t memo = Rules().Get(rules::MessageCaptionMemo[std::size_t(box)]);
  return memo != 0 ? MemoLoad(memo) : "Important Messages";
}

void StoreMessageCaption(int box, std::string_view caption) {
  if (!ValidBox(box)) return;
  const auto field = rules::MessageCaptionMemo[std::size_t(box)];
  const std::string text(caption.substr(0, 255));
  Rules().Set(field, MemoStore(Rules().Get(field), text));
}

}  // namespace nrx
