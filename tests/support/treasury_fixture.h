// The money files of a small league for the treasury tests: the league "MONDAY" of
// LeagueFixture (30 weeks, started on 4 September 2023), the program folders, a fresh
// treasurer header and treasury, and the treasury's share of the league events.
// Header-only, so that it links with the treasury library of the test that uses it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/records/treasury_header.h"
#include "support/file_bytes.h"
#include "support/league_fixture.h"
#include "treasury/fee_codes.h"
#include "treasury/journal.h"
#include "treasury/sanction_records.h"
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
    events.OnResetTreasuryFiles = [] { ResetTreasuryFiles(); };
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

  // Adds a journal line of `type` dated on week w's day, its net in item 0; the line
  // number, or -1.
  static int AddTestJournalLine(int w, std::uint8_t type, std::int32_t income = 0,
                                std::int32_t paid = 0, const std::string& description = "") {
    TPaymentRec l;
    ClearJournalRec(l);
    l.Set(payment::Week, static_cast<std::int8_t>(w));
    l.Set(payment::Type, type);
    l.Set(payment::Date, kStartDay + 7 * (w - 1));
    l.Set(payment::Income, income);
    l.Set(payment::Payment, paid);
    l.Set(payment::Items[0], income - paid);
    l.Set(payment::Description, description);
    return AddJournalLine(l);
  }

  static std::filesystem::path Stem() { return OpenLeague().Files.Stem; }
  static std::filesystem::path File(const std::string& extension) {
    std::filesystem::path p = Stem();
    p += extension;
    return p;
  }
  // The league's sanction file: a header of `count`, then the given lines.
  static void WriteSanctionFile(std::int32_t count, const std::vector<TSanctionRec>& lines) {
    TSanctionRec header;
    header.Clear();
    header.Set(sanction::HeaderCount, count);
    test::Bytes b(header.bytes.begin(), header.bytes.end());
    for (const TSanctionRec& l : lines) b.insert(b.end(), l.bytes.begin(), l.bytes.end());
    test::WriteBytes(File(".sn2"), b);
  }
};

}  // namespace nrx::test
