// The forms library's printers as a recording: each call as its name and arguments.
// Header-only.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "print/engine/print_engine.h"
#include "reports/forms/forms_library.h"

namespace nrx::test {

// Each call as its name and arguments, with the form scale it was made at.
class RecordingPrinters : public TFormsLibraryPrinters {
 public:
  std::vector<std::string> calls;
  void Put(std::string call) {
    if (PrintEngine().FormScale != 1.0f) call += fmt::format(" @{}", PrintEngine().FormScale);
    calls.push_back(std::move(call));
  }
  void AbcAwards(bool p, bool f, int c, float l, bool i) override {
    Put(fmt::format("AbcAwards({},{},{},{},{})", p, f, c, l, i));
  }
  void AbcSportAwards(bool p, bool f, int c, float l, bool i) override {
    Put(fmt::format("AbcSportAwards({},{},{},{},{})", p, f, c, l, i));
  }
  void WibcAwards(bool p, bool f, bool i, float l) override {
    Put(fmt::format("WibcAwards({},{},{},{})", p, f, i, l));
  }
  void WibcSportAwards(bool p, bool f, bool i, float l) override {
    Put(fmt::format("WibcSportAwards({},{},{},{})", p, f, i, l));
  }
  void YabaAwards(bool p, bool f, int n, float l, bool i) override {
    Put(fmt::format("YabaAwards({},{},{},{},{})", p, f, n, l, i));
  }
  void YabaSportAwards(bool p, bool f, int n, float l, bool i) override {
    Put(fmt::format("YabaSportAwards({},{},{},{},{})", p, f, n, l, i));
  }
  void YouthWorksheet(bool p, bool f, bool i, float l) override {
    Put(fmt::format("YouthWorksheet({},{},{},{})", p, f, i, l));
  }
  void LeagueRules() override { Put("LeagueRules()"); }
  void BlankBylaws(bool h, bool m, bool b, bool t, bool c) override {
    Put(fmt::format("BlankBylaws({},{},{},{},{})", h, m, b, t, c));
  }
  void SanctionApplication(bool p, bool f, bool i, float l, int n, bool w, bool c) override {
    Put(fmt::format("SanctionApplication({},{},{},{},{},{},{})", p, f, i, l, n, w, c));
  }
  void YabaSanctionApplication(bool p, bool f, bool i, float l, bool c) override {
    Put(fmt::format("YabaSanctionApplication({},{},{},{},{})", p, f, i, l, c));
  }
  void SignUpSheet(std::uint8_t u, bool f, int k, double l, std::string_view t, bool b,
                   int team) override {
    Put(fmt::format("SignUpSheet({},{},{},{},'{}',{},{})", u, f, k, l, t, b, team));
  }
  void MembershipApplications(std::uint8_t k, std::uint8_t f, const std::vector<std::string>& ids,
                              std::uint8_t s, float l) override {
    Put(fmt::format("MembershipApplications({},{},{},{},{})", k, f, ids.size(), s, l));
  }
  void SportMembershipApplications(std::uint8_t k, std::uint8_t f,
                                   const std::vector<std::string>& ids, std::uint8_t s,
                                   float l) override {
    Put(fmt::format("SportMembershipApplications({},{},{},{},{})", k, f, ids.size(), s, l));
  }
  void TeamScoreApplication(bool c) override { Put(fmt::format("TeamScoreApplication({})", c)); }
};

}  // namespace nrx::test
