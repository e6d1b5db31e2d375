#include "reports/recap/score_reprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "compute/pair_work.h"
#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "print/engine/print_engine.h"
#include "reports/recap/recap_forms.h"
#include "reports/recap/recap_pen.h"
#include "reports/recap/recap_printer.h"

namespace nrx {

std::uint8_t& ReprintFormKind() {
  static std::uint8_t kind = 0;
  return kind;
}

std::string ReprintFormName(int kind) {
  return kind == 1 ? "2 teams/page, 6 games max" : "4 teams/page, 3 games max";
}

std::string ReprintCodeLetter(char code) {
  // The reprint also marks the codes the recap sheet leaves unmarked.
  if (code == 'X' || code == 'K' || code == 'P')
    return std::string(1, static_cast<char>(code - 'A' + 'a'));
  return ScoreCodeLetter(code);
}

namespace {

using namespace recap_draw;

struct TReprintLayout {
  float SecondTeamX, SecondTeamY, LowerHalf;
  int PairsPerSheet, GameColumns;
  float FirstLine;
  TRecapPoint League, Week, Date, Message, Title;
  TRecapPoint Average, Handicap, Name, Game, Series, TeamLine;
};

// Kinds 0 and 1 (the list offers only these).
constexpr std::array<TReprintLayout, 2> kLayouts = {{
    {4,
     0,
     5.2f,
     2,
     3,
     1.5f,
     {0.05f, 0.15f},
     {6.25f, 0.7f},
     {7.5f, 0.7f},
     {0.05f, 0.7f},
     {3.25f, 0.5f},
     {0, 0.35f},
     {1.7f, 0.25f},
     {0.43f, 1.25f},
     {2, 0.38f},
     {3.1f, 0.4f},
     {0.2f, 1}},
    {0,
     4.3f,
     5.1f,
     1,
     6,
     1.77f,
     {0.05f, 0.15f},
     {6.25f, 0.7f},
     {7.5f, 0.7f},
     {0.05f, 0.7f},
     {3.25f, 0.5f},
     {0, 0.45f},
     {2.2f, 0.4f},
     {0.58f, 1.75f},
     {2.6f, 0.5f},
     {5.6f, 0.55f},
     {0.2f, 1.26f}},
}};

// The dingbat glyph of a team result code.
constexpr char kResultGlyphs[30] = {'m', 'V', 'm', '`', 'L', ' ', 'Z', 'W', ' ', ' ',
                                    'N', 'W', 'L', 'F', 'T', 'N', 'N', 'N', 'N', 'N',
                                    ' ', 'P', ' ', '`', 'L', ' ', 'Z', 'P', 'L', ' '};
std::string ResultGlyph(int code) {
  if (code < 0 || code >= 30 || kResultGlyphs[code] == ' ') return "";
  return std::string(1, kResultGlyphs[code]);
}
TColor SeriesGlyphColour(char glyph) {
  switch (glyph) {
    case 'V':
      return 0x008000;
    case '`':
      return 0x0000FF;
    case 'L':
      return 0xFF0000;
    default:
      return kBlack;
  }
}

bool LeagueAwardsPoints(const TLeagueRules& r) {
  for (std::size_t g = 0; g < rules::GamePoints.count; ++g)
    if (r.Get(rules::GamePoints[g]) > 0) return true;
  return r.Get(rules::HighGamePoints) > 0;
}

std::string Points(std::int32_t hundredths) {
  return fmt::format("{:.1f}", static_cast<double>(hundredths) / 100.0);
}

template <class T>
At<T> WeekBlock(At<T> field) {
  return At<T>{bowler::StatsBlocks.off + 95 * 9 + field.off};
}

class TReprintPrinter : TRecapPen {
 public:
  explicit TReprintPrinter(int kind)
      : kind_(std::clamp(kind, 0, 1)), l_(kLayouts[static_cast<std::size_t>(kind_)]), r_(Rules()) {}
  void Block(int team, int slot, int lane);

 private:
  void Form(float x0, float y0, int team);
  int Games() const {
    const int games = r_.Get(rules::GamesPerWeek);
    return games >= 1 && games <= l_.GameColumns ? games : l_.GameColumns;
  }
  bool Handicap() const { return (r_.Get(rules::LeagueFlags1) & 0x01) != 0; }

  int kind_;
  const TReprintLayout& l_;
  const TLeagueRules& r_;
  const TTeamRec* team_ = nullptr;
};

void TReprintPrinter::Form(float x0, float y0, int team) {
  const bool half = kind_ == 0;
  const float left = x0 + 0.1f;
  const float top = y0 + (half ? 0.94f : 1.2f);
  const float width = half ? 3.875f : 7.8f;
  const float divider = x0 + (half ? 0.9f : 1.3f);
  const float rule11 = FormRules(left, top, width, divider);
  const float fieldWidth = half ? 0.75f : 1.0f;
  WithRule("Won:  " + Points(team_->Get(team::WeekPointsWon)), kLabels, 9, x0 + 0.1f,
           rule11 + 0.15f, fieldWidth, kBlack);
  WithRule("Lost:  " + Points(team_->Get(team::WeekPointsLost)), kLabels, 9, x0 + 0.1f,
           rule11 + 0.58f, fieldWidth, kBlack);
  if (team == 1) {
    Text("S", kDingbat, 66, x0 + 6.0f, y0 + 0.001f, kBlack);
    Text("Week", kAddress, 10, x0 + l_.Week.X - 0.45f, y0 + l_.Week.Y, kBlack);
    Text("Date", kAddress, 10, x0 + l_.Date.X - 0.37f, y0 + l_.Date.Y, kBlack);
  }
  // Column rules: the average, name and handicap columns, a column per game, then the
  // series columns.
  std::vector<float> xs;
  if (half) {
    xs = {left, x0 + l_.Name.X - 0.05f, x0 + l_.Handicap.X};
    xs.push_back(xs.back() + l_.Handicap.Y + 0.1f);
  } else {
    xs = {left};
    for (float w : {l_.Average.Y, l_.Name.Y, l_.Handicap.Y}) xs.push_back(xs.back() + w);
  }
  for (int g = 0; g < l_.GameColumns; ++g) xs.push_back(xs.back() + l_.Game.Y);
  const int seriesColumns = half ? 2 : 14 - static_cast<int>(xs.size());
  for (int s = 0; s < seriesColumns; ++s) xs.push_back(xs.back() + l_.Series.Y);
  const std::size_t last = xs.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const float from = i == 0 || i == last ? top : top + 0.25f;
    const float to = i <= 1 ? top + 2.5f : top + 3.25f;
    VLine(xs[i], from, to, i == 0 || i == last ? kHeavy : kThin);
  }
  const bool points = LeagueAwardsPoints(r_);
  const float headY = top + 0.35f;
  const std::size_t firstGame = 3;  // after the average, name and handicap rules
  auto result = [&](int index) {
    return Handicap() ? team_->Get(team::HdcpResult[index])
                      : team_->Get(team::ScratchResult[index]);
  };
  if (!half) {
    Text("Avg", kAddress, 8, xs[0] + 0.05f, headY, kBlack);
    Text("Name", kAddress, 8, xs[1] + 0.05f, headY, kBlack);
  } else {
    Text("Ave", kAddress, 8, xs[0] + 0.05f, headY, kBlack);
    Text("Name", kAddress, 8, xs[1] + 0.05f, headY, kBlack);
  }
  if (Handicap()) Text("HDCP", kAddress, 8, xs[2] + 0.01f, headY, kBlack);
  for (int g = 1; g <= Games(); ++g) {
    const float x = xs[firstGame + static_cast<std::size_t>(g - 1)];
    Text(Num(g), kAddress, 8, x + 0.15f, headY, kBlack);
    Text(ResultGlyph(result(g)), kDingbat, 16, x + 0.08f, top + 3.3f, kBlack);
  }
  const std::size_t series = firstGame + static_cast<std::size_t>(l_.GameColumns);
  const std::string seriesGlyph = ResultGlyph(result(7));
  const TColor glyphColour = seriesGlyph.empty() ? kBlack : SeriesGlyphColour(seriesGlyph[0]);
  if (half) {
    if (points) {
      Text("Total", kAddress, 8, xs[series] + 0.07f, headY, kBlack);
      Text(seriesGlyph, kDingbat, 16, xs[series] + 0.08f, top + 3.3f, glyphColour);
    }
    Text(points ? "Pts Won" : "Total", kAddress, 8, xs[series + 1] + 0.02f, headY, kBlack);
  } else {
    Text("Scr", kAddress, 8, xs[series] + 0.05f, headY, kBlack);
    if (Handicap()) Text("HDCP", kAddress, 8, xs[series + 1] + 0.05f, headY, kBlack);
    Text("Total", kAddress, 8, xs[series + 2] + 0.05f, headY, kBlack);
    Text(seriesGlyph, kDingbat, 16, xs[series + 2] + 0.08f, top + 3.3f, glyphColour);
  }
}

void TReprintPrinter::Block(int team, int slot, int lane) {
  team_ = &TeamSides()[team].Team;
  float x0 = 0, y0 = 0;
  if (team == 2) {
    x0 += l_.SecondTeamX;
    y0 += l_.SecondTeamY;
  }
  if (slot == 2) y0 += l_.LowerHalf;
  e_.PrnSetTopPixels(0);
  Form(x0, y0, team);
  if (team == 1) {
    TStyleRec s = Style(kData);
    s.Set(style::Size, std::int16_t{18});
    s.Set(style::Color, 0xFF0000);
    s.Set(style::Rule, 1);
    s.Set(style::Width, 6.1f - x0);
    s.Set(style::X, x0 + l_.League.X);
    s.Set(style::Y, y0 + l_.League.Y);
    e_.PrnText(r_.Get(rules::LeagueName), s);
    Text(fmt::format(" - Lanes {}-{}", lane, lane + 1), kLane, 18, -1, y0 + l_.League.Y, 0x0000FF);
    Rule(x0 + 7.26f, y0 + l_.League.Y, 0.73f, 18);
    const int week = r_.Get(rules::CurrentWeek);
    Text(Num(week), kData, 10, x0 + l_.Week.X, y0 + l_.Week.Y, 0xFF0000);
    const std::size_t w = static_cast<std::size_t>(std::clamp(week, 0, 100));
    Text(FormatMonthDay(OpenLeague().Weeks[w].Get(week::WeekDate)), kData, 10, x0 + l_.Date.X,
         y0 + l_.Date.Y, 0xFF0000);
    Text(r_.Get(rules::RecapMessage), kNotes, 10, x0 + l_.Message.X, y0 + l_.Message.Y, 0x0000FF);
    Text("Reprint of Scores", kData, 14, x0 + l_.Title.X, y0 + l_.Title.Y, 0x000080);
  }
  const std::int16_t number = team_->Get(team::TeamNumber);
  Text(Num(number) + "-" + team_->Get(team::Name), kData, 10, x0 + l_.TeamLine.X,
       y0 + l_.TeamLine.Y, 0xFFFF00);
  Text("Ave=" + Num(team_->Get(team::NextAverage)), kData, 9, e_.CurXIn + 0.2f, y0 + l_.TeamLine.Y,
       kBlack);

  const bool points = LeagueAwardsPoints(r_);
  const float seriesX = x0 + l_.Series.X;
  for (int line = 1; line <= 8; ++line) {
    const TBowlerRec& b = SlotBowler(team, line);
    const std::int16_t id = b.Get(bowler::ID);
    if (id <= 0) continue;
    const float y = y0 + l_.FirstLine + 0.25f * static_cast<float>(line - 1);
    RightIn(Num(team_->Get(team::GameAverage(line, 1))), kData, 9, x0 + l_.Average.X, y,
            l_.Average.Y, kBlack);
    if (Handicap())
      RightIn(Num(team_->Get(team::GameHandicap(line, 1))), kData, 9, x0 + l_.Handicap.X, y,
              l_.Handicap.Y, kBlack);
    Text(Num(id) + "-" + b.Get(bowler::FirstName) + " " + b.Get(bowler::LastName), kData, 9,
         x0 + l_.Name.X, y, 0xFF0000);
    for (int g = 1; g <= Games(); ++g)
      RightIn(ReprintCodeLetter(b.Get(bowler::GameCode[static_cast<std::size_t>(g)])) +
                  Num(b.Get(bowler::GameScore[static_cast<std::size_t>(g)])),
              kData, 9, x0 + l_.Game.X + l_.Game.Y * static_cast<float>(g - 1), y, l_.Game.Y,
              kBlack);
    const std::int32_t scratch = b.Get(WeekBlock(bowler_block::Pins));
    const std::int32_t hdcpSeries = b.Get(WeekBlock(bowler_block::HdcpPins));
    const std::int32_t won = b.Get(WeekBlock(bowler_block::PointsWon));
    std::vector<std::string> cells;
    if (kind_ == 0) {
      cells = points ? std::vector<std::string>{Num(hdcpSeries), Points(won)}
                     : std::vector<std::string>{Num(scratch), Num(hdcpSeries)};
    } else {
      cells = {Num(scratch)};
      if (Handicap()) {
        cells.push_back(Num(hdcpSeries - scratch));
        cells.push_back(Num(hdcpSeries));
      }
      if (points) cells.push_back(Points(won));
    }
    for (std::size_t c = 0; c < cells.size(); ++c)
      RightIn(cells[c], kData, 9, seriesX + l_.Series.Y * static_cast<float>(c), y, l_.Series.Y,
              kBlack);
  }
  // Totals rows below the bowler lines.
  float y = y0 + l_.FirstLine + 2.0f;
  auto row = [&](const NumberedAt<std::int16_t>& field, bool repeat) {
    for (int g = 1; g <= Games(); ++g)
      RightIn(Num(team_->Get(field[g])), kData, 9,
              x0 + l_.Game.X + l_.Game.Y * static_cast<float>(g - 1), y, l_.Game.Y, kBlack);
    RightIn(Num(team_->Get(field[7])), kData, 9, seriesX, y, l_.Series.Y, kBlack);
    if (repeat)
      RightIn(Num(team_->Get(field[7])), kData, 9, seriesX + l_.Series.Y, y, l_.Series.Y, kBlack);
    y += 0.25f;
  };
  row(team::ScratchScore, kind_ == 1 && !Handicap());
  if (Handicap()) {
    row(team::TeamHandicap, false);
    row(team::HdcpScore, false);
  }
  if (points)
    RightIn(Points(team_->Get(team::WeekPointsWon)), kData, 9, seriesX, y, l_.Series.Y, kBlack);
}

}  // namespace

int LoadReprintPair(int pair) {
  const TLeagueRules& r = Rules();
  const std::size_t week =
      static_cast<std::size_t>(std::clamp<int>(r.Get(rules::CurrentWeek), 0, 100));
  const TWeekRec& w = OpenLeague().Weeks[week];
  const std::size_t a = static_cast<std::size_t>(std::clamp(2 * pair - 1, 1, 199));
  if (ReadTeamBowlers(1, w.Get(week::Pairing[a])) != 0) return -1;
  return ReadTeamBowlers(2, w.Get(week::Pairing[a + 1]));
}

void ScoreRecapPrinter(int team, int slot, int /*copy*/, int lane) {
  TReprintPrinter printer(ReprintFormKind());
  printer.Block(team == 2 ? 2 : 1, slot == 2 ? 2 : 1, lane);
}

int RunReprintScores(const TReprintChoice& choice) {
  TPrintEngine& e = PrintEngine();
  TLeagueRules& r = Rules();
  const int kind = std::clamp<int>(ReprintFormKind(), 0, 1);
  if (kind == 0 && r.Get(rules::GamesPerWeek) > 3 &&
      ShowDialog("The form you have selected will not fit more than 3 games\n"
                 "Do you want to continue the reprint of scores?",
                 kKindWarning, kBtnOk | kBtnCancel) != kResultOk)
    return 0;
  IReportPrinter* printer = e.ReportPrinter();
  if (!printer) return 0;
  const bool colour = (r.Get(rules::RecapSettings) & 0x01) == 0;
  TPrintDialogSettings dialog;
  dialog.MinPage = dialog.MaxPage = dialog.FromPage = dialog.ToPage = 1;
  dialog.Copies = 1;
  if (!printer->PrintDialog(dialog)) return 0;
  const float scale = choice.ReducePlainPaper ? 0.95f : 1.0f;
  e.PrinterScale = scale;
  const int copies = std::clamp<int>(r.Get(rules::Option3418), 1, 3);
  const int pairs = std::clamp<int>(r.Get(rules::NumTeams), 0, 200) / 2;
  const int perSheet = kLayouts[static_cast<std::size_t>(kind)].PairsPerSheet;
  int jobs = 0;
  IPaintDevice* const kept = e.Printer();
  for (int copy = 1; copy <= copies; ++copy) {
    std::string error;
    printer->UseReportPaper(8.5, 11.0);  // letter sheets, as the recap forms
    IPaintDevice* device = printer->BeginJob("Scores Reprint", error);
    if (!device) {
      if (!error.empty()) ShowInfo(error);
      break;
    }
    e.SetPrinter(device);
    UseRecapFormPage(e);
    if (e.PrnBeginReport(false, "Scores Reprint", 0, 0, colour)) {
      printer->EndJob(true, error);
      e.SetPrinter(kept);
      break;
    }
    e.Scale = scale;
    auto laneOf = [&r](int pair) {
      return static_cast<int>(r.Get(rules::LaneTable[static_cast<std::size_t>(2 * pair - 1)]));
    };
    if (choice.Lanes == TReprintLanes::ThisPair) {
      LoadReprintPair(choice.Pair);
      ScoreRecapPrinter(1, 1, copy, laneOf(choice.Pair));
      ScoreRecapPrinter(2, 1, copy, laneOf(choice.Pair));
    } else {
      std::vector<int> chosen;
      for (int pair = 1; pair <= pairs; ++pair) {
        const int left = laneOf(pair);
        const int right = r.Get(rules::LaneTable[static_cast<std::size_t>(2 * pair)]);
        if (choice.Lanes == TReprintLanes::All ||
            (left >= choice.FromLane && right <= choice.ToLane))
          chosen.push_back(pair);
      }
      int slot = 1;
      for (std::size_t i = 0; i < chosen.size(); ++i) {
        LoadReprintPair(chosen[i]);
        ScoreRecapPrinter(1, slot, copy, laneOf(chosen[i]));
        ScoreRecapPrinter(2, slot, copy, laneOf(chosen[i]));
        if (slot < perSheet) {
          ++slot;
        } else {
          slot = 1;
          if (i + 1 < chosen.size()) {
            device->NewPage();
            e.PrnStartNewPage(false);
          }
        }
      }
    }
    e.PrnEndReport();
    printer->EndJob(false, error);
    e.SetPrinter(kept);
    e.Scale = 1.0f;
    ++jobs;
  }
  RestoreMarginsAfterRecap(e);
  return jobs;
}

}  // namespace nrx
