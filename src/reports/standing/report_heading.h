// The page heading every league report starts with: the league name as the title, the
// league night, bowling center and lanes, a date field worded by the heading kind, the
// note line and the contact block, taken from the open league and the report's font
// and graphics set.
#pragma once

#include <string_view>

#include "print/engine/print_ports.h"

namespace nrx {

class TPrintEngine;

// Heading kinds.
inline constexpr int kHeadingStandingSheet = 1;
inline constexpr int kHeadingOfficial = 2;
inline constexpr int kHeadingUnofficial = 3;
inline constexpr int kHeadingMiscellaneous = 8;

// Fills the engine's header texts and contact block. The source is empty, or a title,
// a TAB and a second part that the print-manager title adds after two blanks.
void BuildReportHeading(TPrintEngine& engine, std::string_view source, int kind);

// The heading the print engine asks for at each report start.
class TLeagueReportHeading final : public IReportHeading {
 public:
  explicit TLeagueReportHeading(TPrintEngine& engine) : engine_(engine) {}
  void BuildReportHeading(std::string_view headingSource, int reportKind) override;

 private:
  TPrintEngine& engine_;
};

// Installs the league heading into the program's print engine.
void InstallLeagueReportHeading();

}  // namespace nrx
