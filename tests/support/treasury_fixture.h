// The money files of a small league for the treasury tests: the league "MONDAY" of
// LeagueFixture (30 weeks, started on 4 September 2023), the program folders, a fresh
// treasurer header and treasury, and the treasury's share of the league events.
// Header-only, so that it links with the treasury library of the test that uses it.
#pragma once

#include <filesystem>

#include "league/records/treasury_header.h"
#include "support/league_fixture.h"
#include "treasury/fee_codes.h"
#include "treasury/treasury_files.h"

namespace nrx::test {

class TreasuryFixture : public LeagueFixture {
 protected:
  static constexpr double kStart = 45173.0;  // 4 September 2023
  static constexpr std::int32_t kStartDay = 45173;

  void SetUp() override {
    LeagueFixture::SetUp();
    UseProgramFolders();
    events.OnCloseFinanceFiles = [] { CloseFinanceFiles(); };
    events.OnTreasurerHeaderLoaded = [](const std::filesystem::path& s) { CheckFeeCodeFiles(s); };
    ResetTreasuryFiles();
    OpenLeague().Rules.Set(rules::LeagueStartStamp, kStart);
    Treasury() = TTreasuryState{};
    ClearTreasuryHeader(Treasury().Header, true);
    Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{30});
  }
  void TearDown() override {
    ResetTreasuryFiles();
    LeagueFixture::TearDown();
  }

  static std::filesystem::path Stem() { return OpenLeague().Files.Stem; }
  static std::filesystem::path File(const std::string& extension) {
    std::filesystem::path p = Stem();
    p += extension;
    return p;
  }
};

}  // namespace nrx::test
