#include "internet/names_file.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "internet/export_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "scoring/player_record.h"
#include "scoring/scoring_bridge.h"

namespace nrx {

namespace {

constexpr const char* kHeader =
    "\"BlrID\",\"MasterID\",\"LastName\",\"FirstName\",\"NickName\",\"Initial\",\"Lineage\","
    "\"Address\",\"City\",\"State\",\"Zip\",\"Sex\",\"Birthday\",\"Email\",\"Phone1\","
    "\"Phone2\",\"SSN\",\"BookAve\",\"Pins\",\"Games\",\"Average\",\"SG\",\"HG\",\"SS\",\"HS\"";

// Quoted as the header is.
std::string Quoted(std::string_view text) {
  return QuotedField(text);
}

std::string PhoneField(const std::string& phone) {
  return PhoneInMask(phone);
}

std::string SexLetter(std::uint8_t sexClass) {
  static const char* const kLetters[] = {"?", "M", "W", "B", "G"};
  return sexClass <= 4 ? kLetters[sexClass] : "?";
}

std::string BowlerLine(const TPlayerRec& p) {
  const double birthday = p.Get(player::Birthday);
  std::string line = fmt::format("{},{}", p.Get(player::BowlerId), p.Get(player::MasterId));
  for (const std::string& field :
       {p.Get(player::LastName), p.Get(player::FirstName), p.Get(player::Nickname),
        p.Get(player::MiddleInitial), p.Get(player::Suffix), p.Get(player::Address),
        p.Get(player::City), p.Get(player::State), p.Get(player::Zip),
        SexLetter(p.Get(player::SexClass)),
        // No birthday is an empty field rather than the calendar's day 0.
        birthday >= 1 ? FormatDateTime("yyyymmdd", birthday) : std::string(), p.Get(player::Email),
        PhoneField(p.Get(player::Phone)), PhoneField(p.Get(player::Phone2)),
        p.Get(player::SocialSecurityNumber)}) {
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    line += "," + Quoted(field);
    NRX_GCC12_STRING_COPY_END;
  }
  line += fmt::format(",{},{},{},{}", p.Get(player::EnteringAverage), p.Get(player::Pins),
                      p.Get(player::Games), p.Get(player::Average));
  for (std::size_t i = 0; i < 4; ++i) line += fmt::format(",{}", p.Get(player::HighScores[i]));
  return line;
}

}  // namespace

bool IsLeagueOfficer(std::int32_t bowlerId) {
  if (bowlerId <= 0) return false;
  const TLeagueRules& r = Rules();
  for (At<std::int16_t> office : {rules::PresidentID, rules::VicePresidentID, rules::SecretaryID,
                                  rules::TreasurerID, rules::DelegateID, rules::CoachID})
    if (r.Get(office) == bowlerId) return true;
  return false;
}

bool IsPlaceholderBowler(const TPlayerRec& p) {
  const std::string first = UpperCaseText(TrimText(p.Get(player::FirstName)));
  return first == "VACANT" || first == "DELETED" ||
         UpperCaseChar(p.Get(player::RosterStatus)) == 'X';
}

std::vector<TPlayerRec> ExportedBowlers() {
  std::vector<TPlayerRec> bowlers;
  const std::int16_t next = Rules().Get(rules::NextBowlerID);
  for (std::int16_t id = 1; id > 0 && id < next;) {
    const std::int16_t current = id;
    TPlayerRec p;
    if (!FillPlayerFromBowler(current, id, p)) continue;
    if (!IsPlaceholderBowler(p) || IsLeagueOfficer(current)) bowlers.push_back(p);
  }
  return bowlers;
}

int WriteBowlerNamesFile(const std::filesystem::path& path) {
  Program().LastOutputFile.clear();
  std::vector<std::string> lines{kHeader};
  for (const TPlayerRec& p : ExportedBowlers()) lines.push_back(BowlerLine(p));
  lines.emplace_back();
  if (!WriteExportTextFile(path, lines)) return -1;
  Program().LastOutputFile = path;
  return 0;
}

}  // namespace nrx
