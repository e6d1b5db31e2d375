#include "scoring/import_details.h"

#include <algorithm>
#include <fstream>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "scoring/recap_data.h"

namespace nrx {

namespace {

// A cross-reference file is a text file anyone may edit: only so many lines are taken.
constexpr std::size_t kMostCrossReferences = 10000;

std::string Cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, width));
}

void Changed() {
  ++ImportDetails().Revision;
}

}  // namespace

TImportDetails& ImportDetails() {
  static TImportDetails details;
  return details;
}

void ShowInterfaceFileInDetails(std::string_view name) {
  ImportDetails().Files.emplace_back(name);
  Changed();
}

std::string CrossReferenceName(std::string_view line) {
  return std::string(line.substr(0, line.find('\t')));
}

void LoadCrossReferences() {
  std::vector<std::string>& list = ImportDetails().CrossReferences;
  list.clear();
  std::ifstream in(Program().CrossReferenceFile, std::ios::binary);
  for (std::string line; list.size() < kMostCrossReferences && std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) list.push_back(Cut(line, kCrossReferenceWidth));
  }
  Changed();
}

int SaveCrossReferences() {
  std::string text;
  for (const std::string& line : ImportDetails().CrossReferences) text += line + "\r\n";
  TRecordFile file;
  RecFileInit(file, 1, Program().CrossReferenceFile);
  return ReplaceRecordFile(file, text.data(), static_cast<std::int32_t>(text.size()));
}

void AddCrossReference(std::string_view name, std::int32_t bowlerId, std::string_view fullName) {
  TImportDetails& d = ImportDetails();
  const std::string key = Cut(name, kCrossReferenceWidth);
  d.CrossReferences.push_back(Cut(
      key + '\t' + std::to_string(bowlerId) + '\t' + std::string(fullName), kCrossReferenceWidth));
  std::erase_if(d.Unknown,
                [&key](const std::string& line) { return CrossReferenceName(line) == key; });
  Changed();
}

void RemoveCrossReference(std::size_t index) {
  TImportDetails& d = ImportDetails();
  if (index >= d.CrossReferences.size()) return;
  d.Unknown.push_back(CrossReferenceName(d.CrossReferences[index]));
  d.CrossReferences.erase(d.CrossReferences.begin() + static_cast<std::ptrdiff_t>(index));
  Changed();
}

TLaneMapCell LaneMapCell(int lane, int game) {
  const TRecapData& r = RecapData();
  const int count =
      lane >= 1 && lane <= 200 && game >= 1 && game <= kLaneMapGames
          ? ImportDetails()
                .LaneGameCounts[static_cast<std::size_t>(lane)][static_cast<std::size_t>(game)]
          : 0;
  if (lane < r.LowestLane || lane > r.HighestLane)
    return count > 0 ? TLaneMapCell::UnusedWithScores : TLaneMapCell::Unused;
  if (game > r.GamesPerNight)
    return count > 0 ? TLaneMapCell::BeyondWithScores : TLaneMapCell::Beyond;
  if (count == r.BowlersPerTeam) return TLaneMapCell::Ok;
  return count > r.BowlersPerTeam ? TLaneMapCell::TooMany : TLaneMapCell::TooFew;
}

}  // namespace nrx
