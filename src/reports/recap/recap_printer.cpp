#include "reports/recap/recap_printer.h"

#include <fmt/format.h>

#include <algorithm>

#include "print/engine/print_engine.h"
#include "reports/recap/recap_forms.h"
#include "reports/recap/recap_pen.h"
#include "scoring/player_record.h"
#include "scoring/recap_data.h"

namespace nrx {

std::string ScoreCodeLetter(char code) {
  switch (code) {
    case 'A':
      return "a";
    case 'D':
      return "d";
    case 'I':
      return "i";
    case 'V':
      return "v";
    case 'Y':
      return "y";
    default:
      return "";
  }
}

namespace {

using namespace recap_draw;

class TBlockPrinter : TRecapPen {
 public:
  TBlockPrinter() : d_(RecapData()), kind_(std::clamp<int>(d_.RecapFormKind, 0, 7)) {}

  const TRecapForm& Form() const { return RecapForm(kind_); }
  const TRecapPoint& Item(TRecapItem i) const { return RecapItem(i, kind_); }
  int Kind() const { return kind_; }

  void Origin(int team, int slot, float& x0, float& y0) const {
    x0 = d_.LeftOffset;
    y0 = d_.TopOffset;
    if (team == 2) {
      x0 += Item(TRecapItem::SecondTeamOffset).X;
      y0 += Item(TRecapItem::SecondTeamOffset).Y;
    }
    if (slot == 2) y0 += Form().LowerHalfOffset;
  }

  // The bowlers' total handicaps are printed in the total-handicap column.
  bool PrintsTotalHandicaps() const {
    return (d_.GamesPerNight < 4 || kind_ == 2) && d_.PrintBowlersTotalHandicap &&
           d_.HandicapLeague && !d_.TeamHandicapMethodAbove1;
  }
  int GameCells() const {
    const int most = kind_ == 2 ? 6 : 4;
    const int games = d_.GamesPerNight;
    return games >= 1 && games <= most ? games : most;
  }
  std::string LanesText(int lane) const {
    return d_.PrintLaneNumbers ? fmt::format(" - Lanes {}-{}", lane, lane + 1)
                               : std::string(" - Lanes ___-___");
  }
  std::string CopyCaption(int copy, bool numbered) const {
    static constexpr const char* kPlain[4] = {"Captains: Turn in to your secretary after signing",
                                              "Captains: Retain this copy for your records",
                                              "Copy 3: Your secretary may need this copy",
                                              "Copy 4: Extra Copy"};
    static constexpr const char* kNumbered[4] = {
        "Copy 1 *  Captains: Turn in to your secretary after signing",
        "Copy 2 **  Captains: Retain this copy for your records",
        "Copy 3 ***  Your secretary may need this copy", "Copy 4 ****  Extra Copy"};
    const int i = std::clamp(copy, 1, 4) - 1;
    return numbered ? kNumbered[i] : kPlain[i];
  }

  void PlainForm(int team, int slot, int copy);
  void TeamBlock(int team, int slot, int copy, int lane, bool sample);
  void EntryBlock(int entry, bool sample);

 private:
  void TeamHeading(float x0, float y0, int copy, int lane, int headingSize);
  void BowlerLines(int team, float x0, float y0);
  void EntryLines(int team, float x0, float y0, bool singles);
  void Name(const TPlayerRec& p, float x0, float y);

  TRecapData& d_;
  int kind_;
  bool sample_ = false;
};

void TBlockPrinter::PlainForm(int team, int slot, int copy) {
  if (kind_ != 0 && kind_ != 2) return;
  float x0 = 0, y0 = 0;
  Origin(team, slot, x0, y0);
  const bool plainHalf = kind_ == 0;
  const float left = x0 + 0.1f;
  const float top = y0 + (plainHalf ? 0.94f : 1.2f);
  const float width = plainHalf ? 3.835f : 7.71f;
  const float divider = x0 + (plainHalf ? 0.9f : 1.3f);
  const float rule11 = FormRules(left, top, width, divider);

  // Row labels below the bowler lines.
  const float labelX = divider + 0.05f;
  const bool wonLost = d_.WinsLossesSpaces || !plainHalf;
  const float wonWidth = plainHalf ? 0.75f : 1.0f;
  if (wonLost) WithRule("Won", kLabels, 9, x0 + 0.1f, rule11 + 0.15f, wonWidth, kBlack);
  Text("Total", kAddress, 9, labelX, rule11 + 0.08f, kBlack);
  if (d_.HandicapLeague) Text("Handicap", kAddress, 9, labelX, rule11 + 0.33f, kBlack);
  if (wonLost) WithRule("Lost", kLabels, 9, x0 + 0.1f, rule11 + 0.58f, wonWidth, kBlack);
  if (d_.HandicapLeague) Text("HDCP Total", kAddress, 9, labelX, rule11 + 0.58f, kBlack);

  if (plainHalf)
    WithRule("Approved:", kLabels, 9, x0 + 0.1f, y0 + 4.55f, 3.7f, kBlack);
  else
    WithRule("Approved:", kLabels, 9, x0 + 0.5f, y0 + 4.91f, 4.25f, kBlack);

  if (team == 1) {
    // The pin stands clear of the week number printed left of it (two digits included).
    Text("S", kDingbat, 66, x0 + 6.2f, y0 + 0.001f, 0x800000);
    const TRecapPoint& week = Item(TRecapItem::Week);
    const TRecapPoint& date = Item(TRecapItem::Date);
    std::string weekWord = d_.WeekWord;
    while (!weekWord.empty() && weekWord.back() == ' ') weekWord.pop_back();
    Text(plainHalf ? weekWord : std::string("Week"), kAddress, 10, week.X + x0 - 0.45f, week.Y + y0,
         kBlack);
    Text("Date", kAddress, 10, date.X + x0 - (plainHalf ? 0.37f : 0.4f), date.Y + y0, kBlack);
  }
  // The copy caption centred across the sheet, once per sheet.
  if (plainHalf ? team == 1 : team == 2) {
    TStyleRec s = Style(kSubHeading);
    s.Set(style::Align, kAlignCentre);
    s.Set(style::Width, 8.0f);
    s.Set(style::Size, static_cast<std::int16_t>(plainHalf ? 10 : 12));
    s.Set(style::Color, 0x0000FF);
    s.Set(style::X, 0.0f);
    s.Set(style::Y, y0 + (plainHalf ? 4.72f : 5.25f));
    e_.PrnText(CopyCaption(copy, false), s);
  }

  // Column rules and headings.
  const float avg = Item(TRecapItem::AverageColumn).Y;
  const float name = Item(TRecapItem::NameColumn).Y;
  const float hdcp = Item(TRecapItem::HandicapColumn).Y;
  const float game = Item(TRecapItem::GameColumn).Y;
  const float total = Item(TRecapItem::TotalColumn).Y;
  std::vector<float> moves;
  if (plainHalf) {
    moves = {avg - 0.05f, name, hdcp + 0.1f, game, game, game, game, total};
  } else {
    moves = {avg, name, hdcp};
    for (int g = 0; g < 6; ++g) moves.push_back(game);
    for (int t = 0; t < 3; ++t) moves.push_back(total);
  }
  std::vector<float> xs{left};
  for (float m : moves) xs.push_back(xs.back() + m);
  const std::size_t last = xs.size() - 1;
  const float shortEnd = top + 2.5f, longEnd = top + 3.25f;
  for (std::size_t r = 0; r <= last; ++r) {
    const float from = r == 0 || r == last ? top : top + 0.25f;
    const float to = r == 0 || r == 1 ? shortEnd : longEnd;
    VLine(xs[r], from, to, r == 0 || r == last ? kHeavy : kThin);
  }

  const float headY = top + (plainHalf ? 0.35f : 0.31f);
  const float marksY = top + (plainHalf ? 3.3f : 3.3f);
  if (plainHalf) {
    Text("Ave", kAddress, 8, xs[0] + 0.05f, headY, kBlack);
    Text("Name", kAddress, 8, xs[1] + 0.05f, headY, kBlack);
    // The handicap columns are narrower than a bold "HDCP" of size 8 between their rules.
    if (d_.HandicapLeague) Text("HDCP", kAddress, 7, xs[2] + 0.03f, headY, kBlack);
    for (int g = 0; g < 4; ++g) {
      const int number = d_.FirstGameNumber + g;
      if (number > d_.GamesPerNight) {
        // A column left over by the games holds the bowlers' total handicaps: headed too.
        if (PrintsTotalHandicaps())
          Text("HDCP", kAddress, 7, xs[3 + static_cast<std::size_t>(g)] + 0.03f, headY, kBlack);
        break;
      }
      Text(Num(number), kAddress, 8, xs[3 + static_cast<std::size_t>(g)] + 0.15f, headY, kBlack);
      if (d_.WinsLossesSpaces)
        Text(";", kDingbat, 16, xs[3 + static_cast<std::size_t>(g)] + 0.08f, marksY, kBlack);
    }
    Text("Total", kAddress, 8, xs[7] + 0.07f, headY, kBlack);
    if (d_.WinsLossesSpaces) Text(";", kDingbat, 16, xs[7] + 0.08f, marksY, kBlack);
  } else {
    Text("Avrg", kAddress, 10, xs[0] + 0.05f, headY, kBlack);
    Text("Name", kAddress, 10, xs[1] + 0.05f, headY, kBlack);
    if (d_.HandicapLeague) Text("HDCP", kAddress, 9, xs[2] + 0.02f, headY, kBlack);
    for (int g = 0; g < 6; ++g) {
      const float x = xs[3 + static_cast<std::size_t>(g)];
      if (g + 1 <= d_.GamesPerNight) Text(Num(g + 1), kAddress, 10, x + 0.25f, headY, kBlack);
      Text(";", kDingbat, 16, x + 0.13f, marksY, kBlack);
    }
    Text("Scratch", kAddress, 10, xs[9] + 0.04f, headY, kBlack);
    if (d_.HandicapLeague) Text("Handicap", kAddress, 9, xs[10] + 0.05f, top + 0.33f, kBlack);
    Text("Total", kAddress, 10, xs[11] + 0.1f, headY, kBlack);
    Text(";", kDingbat, 16, xs[11] + 0.16f, marksY, kBlack);
  }
}

void TBlockPrinter::TeamHeading(float x0, float y0, int copy, int lane, int headingSize) {
  const TRecapPoint& heading = Item(TRecapItem::Heading);
  const float hx = x0 + heading.X, hy = y0 + heading.Y;
  switch (kind_) {
    case 0:
    case 2: {
      TStyleRec s = Style(kData);
      s.Set(style::Size, std::int16_t{18});
      s.Set(style::Color, 0x00FFFF);
      s.Set(style::Rule, 1);
      s.Set(style::Width, 6.1f - x0);
      s.Set(style::Effect, 0.022f);
      s.Set(style::X, hx);
      s.Set(style::Y, hy);
      e_.PrnText(d_.LeagueName, s);
      Text(LanesText(lane), kLane, 18, -1, hy, 0x000080);
      Rule(x0 + 7.26f, hy, 0.73f, 18);
      break;
    }
    case 4:
      Text(d_.LeagueName, kData, 18, hx, hy, 0x008000);
      {
        // The right team's lane prints even without team names.
        const float y = Item(TRecapItem::TeamLine).Y + y0;
        if (d_.PrintTeamNames) Text(Num(lane), kLane, 12, x0 + 7.15f, y, 0x000080);
        Text(Num(lane + 1), kLane, 12, x0 + 7.15f, y + Item(TRecapItem::SecondTeamOffset).Y,
             0x000080);
      }
      break;
    case 5:
      Text(d_.LeagueName, kData, 18, hx, hy, 0xFF0000);
      Text(LanesText(lane), kLane, 14, -1, hy + 0.03f, 0x000080);
      break;
    default:
      Text(d_.LeagueName, kData, 12, hx, hy, 0xFF0000);
      Text(LanesText(lane), kLane, 12, -1, hy, 0x000080);
      break;
  }
  auto at = [&](TRecapItem i, float& x, float& y) {
    x = x0 + Item(i).X;
    y = y0 + Item(i).Y;
    return Item(i).Present();
  };
  float x = 0, y = 0;
  if (at(TRecapItem::StartTime, x, y))
    Text(d_.WeekdayName + "   " + d_.StartTimeText, kData, 14, x, y, 0x008000);
  if (at(TRecapItem::LanesRight, x, y))
    RightAt(fmt::format("Lanes {}-{}", lane, lane + 1), kData, 10, x, y, kBlack);
  if (at(TRecapItem::DateRight, x, y)) RightAt(d_.DateText, kData, headingSize, x, y, 0xFF0000);
  if (at(TRecapItem::WeekRight, x, y))
    RightAt(d_.WeekWord + Num(d_.WeekNumber), kData, 10, x, y, kBlack);
  at(TRecapItem::Week, x, y);
  Text(kind_ == 5 ? d_.WeekWord + Num(d_.WeekNumber) : Num(d_.WeekNumber), kData, headingSize, x, y,
       0xFF0000);
  at(TRecapItem::Date, x, y);
  Text(d_.DateText, kData, headingSize, x, y, 0xFF0000);
  if (kind_ == 5) RightIn(CopyCaption(copy, true), kData, 10, x0, y0 + 0.2f, 8.0f, 0x0000FF);
  at(TRecapItem::SpecialMessage, x, y);
  Text(d_.SpecialMessage, kNotes, headingSize, x, y, 0x0000FF);
  if (!d_.OmitOfficers) {
    if (at(TRecapItem::SecretaryLine, x, y))
      Text(d_.SecretaryLine, kData, headingSize, x, y, 0xFF0000);
    if (at(TRecapItem::TreasurerLine, x, y))
      Text(d_.TreasurerLine, kData, headingSize, x, y, 0x008000);
  }
}

void TBlockPrinter::Name(const TPlayerRec& p, float x0, float y) {
  const TRecapPoint& col = Item(TRecapItem::NameColumn);
  const std::int32_t id = p.Get(player::BowlerId);
  const std::string prefix = d_.PrintBowlerIds && id > 0 ? Num(id) + "-" : std::string();
  const std::string text = prefix + p.Get(player::FullName);
  if (id > 0) {
    TStyleRec s = Style(kData);
    s.Set(style::Size, std::int16_t{10});
    s.Set(style::Color, 0xFF0000);
    s.Set(style::X, x0 + col.X);
    s.Set(style::Y, y);
    s.Set(style::Width, col.Y - 0.05f);
    e_.PrnText(text, s);
  } else {
    e_.PrnTextInFont(text, "Arial", 9, x0 + col.X, y, col.Y - 0.06f, kBlack, kFontItalic,
                     kAlignRight, 0);
  }
}

void TBlockPrinter::BowlerLines(int team, float x0, float y0) {
  const TRecapForm& f = Form();
  const TRecapTeamHeader& header = d_.Teams[static_cast<std::size_t>(team)];
  const TRecapPoint& avgCol = Item(TRecapItem::AverageColumn);
  const TRecapPoint& hdcpCol = Item(TRecapItem::HandicapColumn);
  const TRecapPoint& totalCol = Item(TRecapItem::TotalHandicapColumn);
  const TRecapPoint& gameCol = Item(TRecapItem::GameColumn);
  if (d_.HandicapLeague && d_.PrintTeamHandicap)
    RightIn(Num(header.Handicap), kData, 10, x0 + hdcpCol.X, y0 + f.TeamHandicapLine, hdcpCol.Y,
            kBlack);
  const int lines = d_.DoubleSpace ? 4 : 8;
  const float pitch = f.LinePitch * (d_.DoubleSpace ? 2.0f : 1.0f);
  for (int i = 1; i <= lines; ++i) {
    const TPlayerRec& p = BlockPlayer(team, i);
    const float y = y0 + f.FirstBowlerLine + pitch * static_cast<float>(i - 1);
    const std::int32_t id = p.Get(player::BowlerId);
    if (id <= -99) continue;
    const std::int16_t average = p.Get(player::Average);
    const std::int16_t hdcp = p.Get(player::Handicap);
    // Three digits of size 10 fill the plain half page's average column rule to rule.
    if (d_.PrintBowlerAverages && average > 0)
      RightIn(Num(average), kData, kind_ == 0 ? 9 : 10, x0 + avgCol.X,
              avgCol.X == hdcpCol.X ? y - 0.15f : y, avgCol.Y, kBlack);
    if ((sample_ || d_.PrintBowlerHandicaps) && id >= -1 && hdcp >= -9998 &&
        (sample_ || d_.HandicapLeague)) {
      RightIn(Num(hdcp), kData, 10, x0 + hdcpCol.X, y, hdcpCol.Y, kBlack);
      if (PrintsTotalHandicaps())
        RightIn(Num(hdcp * d_.GamesPerNight), kData, 10, x0 + totalCol.X, y, totalCol.Y, kBlack);
    }
    for (int g = 0; g < GameCells(); ++g) {
      const char code = p.Get(player::PreBowledCodes[static_cast<std::size_t>(g)]);
      if (code == ' ' || code == 0) continue;
      const float x = x0 + gameCol.X - 0.03f + gameCol.Y * static_cast<float>(g);
      if (code == 'X')
        RightIn("XXX", kData, 10, x, y, gameCol.Y, kBlack, kFontBold | kFontStrikeOut);
      else
        RightIn(ScoreCodeLetter(code) +
                    Num(p.Get(player::PreBowledScores[static_cast<std::size_t>(g)])),
                kData, 10, x, y, gameCol.Y, 0x0000FF, kFontBold | kFontItalic);
    }
    Name(p, x0, y);
  }
}

void TBlockPrinter::TeamBlock(int team, int slot, int copy, int lane, bool sample) {
  sample_ = sample;
  float x0 = 0, y0 = 0;
  Origin(team, slot, x0, y0);
  e_.PrnSetTopPixels(0);
  PlainForm(team, slot, copy);
  if (sample) {
    for (int t = 1; t <= 2; ++t) {
      MakeSampleRecapTeam(d_, t);
      MakeSampleRecapBowlers(t);
    }
  }
  const int headingSize = kind_ == 2 ? 12 : 11;
  if (team == 1) TeamHeading(x0, y0, copy, lane, headingSize);
  if (kind_ == 5) {
    static constexpr float kGameX[4] = {2.11f, 2.49f, 2.87f, 3.25f};
    for (int g = 0; g < 4; ++g) {
      const int number = d_.FirstGameNumber + g;
      if (number > d_.GamesPerNight) break;
      Text(Num(number), kAddress, 8, x0 + kGameX[g], y0 + 1.55f, kBlack);
      if (g == 3) Text(";", kDingbat, 14, x0 + 3.25f, y0 + 4.47f, 0x800000);
    }
  }
  const TRecapTeamHeader& header = d_.Teams[static_cast<std::size_t>(team)];
  if (sample || d_.PrintTeamNames) {
    const TRecapPoint& line = Item(TRecapItem::TeamLine);
    if (header.Name.size() < 40)
      Text(Num(header.Number) + "-" + header.Name, kData, headingSize, x0 + line.X, y0 + line.Y,
           0xFFFF00);
    else
      Text(header.Name, kData, headingSize, x0 + line.X, y0 + line.Y, 0x0000FF);
    if (d_.PrintNames && d_.PrintTeamAverage && d_.PrintTeamNames)
      Text("Ave=" + Num(header.Average), kData, 10, e_.CurXIn + 0.2f, y0 + line.Y, kBlack);
  }
  if ((kind_ == 0 || kind_ == 2) && (d_.ScoringFlags & 0x10) == 0) {
    const TRecapPoint& item = Item(TRecapItem::WeekLaneLine);
    const std::string laneText = d_.PrintLaneNumbers ? Num(lane) : std::string("____");
    RightAt(d_.WeekWord + Num(d_.WeekNumber) + "   Lane " + laneText, kData, 10, x0 + item.X,
            y0 + item.Y, kBlack);
  }
  if (d_.PrintNames || sample) BowlerLines(team, x0, y0);
}

void TBlockPrinter::EntryLines(int team, float x0, float y0, bool singles) {
  const TRecapForm& f = Form();
  const TRecapPoint& avgCol = Item(TRecapItem::AverageColumn);
  const TRecapPoint& hdcpCol = Item(TRecapItem::HandicapColumn);
  const float pitch = singles ? kSinglesPitch : f.LinePitch;
  for (int i = 1; i <= f.Lines; ++i) {
    const TPlayerRec& p = BlockPlayer(team, i);
    if (p.Get(player::BowlerId) <= 0) continue;
    const float y = y0 + f.FirstBowlerLine + pitch * static_cast<float>(i - 1);
    const std::int16_t average = p.Get(player::Average);
    if (d_.PrintBowlerAverages && average > 0)
      RightIn(Num(average), kData, 10, x0 + avgCol.X, y, avgCol.Y, kBlack);
    if (d_.HandicapLeague && hdcpCol.Present())
      RightIn(Num(p.Get(player::Handicap)), kData, 10, x0 + hdcpCol.X, y, hdcpCol.Y, kBlack);
    Name(p, x0, y);
  }
}

void TBlockPrinter::EntryBlock(int entry, bool sample) {
  sample_ = sample;
  ++d_.EntriesOnPage;
  if (d_.EntriesOnPage < d_.PreviousCount || d_.EntriesOnPage > 2) {
    e_.PrnStartNewPage(false);
    d_.EntriesOnPage = 1;
  }
  d_.PreviousCount = d_.EntriesOnPage;
  const int team = entry % 2 == 1 ? 1 : 2;
  float x0 = d_.LeftOffset, y0 = d_.TopOffset;
  if (d_.EntriesOnPage % 2 == 0) {
    x0 += Item(TRecapItem::SecondTeamOffset).X;
    y0 += Item(TRecapItem::SecondTeamOffset).Y;
  }
  if (d_.EntriesOnPage > 2) y0 += Form().LowerHalfOffset;
  e_.PrnSetTopPixels(0);
  if (sample) {
    for (int t = 1; t <= 2; ++t) {
      MakeSampleRecapTeam(d_, t);
      MakeSampleRecapBowlers(t);
    }
  }
  constexpr int headingSize = 11;
  auto at = [&](TRecapItem i, float dy, float& x, float& y) {
    x = x0 + Item(i).X;
    y = y0 + dy + Item(i).Y;
    return Item(i).Present();
  };
  float x = 0, y = 0;
  const TRecapTeamHeader& header = d_.Teams[static_cast<std::size_t>(team)];
  if (kind_ == 7 && team == 2) {
    for (int i = 1; i <= 2; ++i) {
      const TPlayerRec& p = BlockPlayer(2, i);
      const float dy = kSinglesPitch * static_cast<float>(i - 1);
      at(TRecapItem::Heading, dy, x, y);
      Text(d_.SecretaryLine, kData, 14, x, y, 0xFF0000);
      at(TRecapItem::Lane, dy, x, y);
      Text(NumOrEmpty(p.Get(player::TeamNumber) & 0xFF), kLane, 12, x, y, 0x000080);
      if (at(TRecapItem::StartTime, dy, x, y)) Text(d_.SecondTimeText, kData, 12, x, y, kBlack);
      if (at(TRecapItem::Week, dy, x, y)) Text(d_.SquadText2, kData, headingSize, x, y, 0xFF0000);
      if (at(TRecapItem::Date, dy, x, y)) Text(d_.DateText2, kData, headingSize, x, y, 0xFF0000);
      at(TRecapItem::TeamIdentifier, dy, x, y);
      Text(NumOrEmpty(p.Get(player::MasterId)), kData, headingSize, x, y, 0xFFFF00);
      if (d_.HandicapLeague) {
        at(TRecapItem::SecondTeamValue, dy, x, y);
        RightIn(NumOrEmpty(p.Get(player::Handicap)), kData, headingSize, x, y, 0.4f, kBlack);
      }
      at(TRecapItem::TeamCode, dy, x, y);
      Text(NumOrEmpty(p.Get(player::Division)), kLane, 12, x, y, 0x000080);
    }
    EntryLines(2, x0, y0, true);
    return;
  }
  if (at(TRecapItem::SpecialMessage, 0, x, y))
    Text(d_.SpecialMessage, kNotes, headingSize, x, y, 0x0000FF);
  if (!d_.OmitOfficers) {
    if (at(TRecapItem::SecretaryLine, 0, x, y))
      Text(d_.SecretaryLine, kData, headingSize, x, y, 0xFF0000);
    if (at(TRecapItem::TreasurerLine, 0, x, y))
      Text(d_.TreasurerLine, kData, headingSize, x, y, 0x008000);
  }
  if (d_.PrintTeamNames && at(TRecapItem::TeamLine, 0, x, y) && header.Number > 0)
    Text(Num(header.Number) + "-" + header.Name, kData, headingSize, x, y, 0xFFFF00);
  if (d_.HandicapLeague && at(TRecapItem::TeamHandicap, 0, x, y))
    RightIn(Num(header.Handicap), kData, headingSize, x, y, 0.4f, kBlack);
  at(TRecapItem::Heading, 0, x, y);
  Text(d_.SecretaryLine, kData, 14, x, y, 0xFF0000);
  at(TRecapItem::Lane, 0, x, y);
  if ((d_.ScoringFlags & 0x04) && (d_.ScoringFlags & 0x10) && header.Lane > 0)
    Text(fmt::format("{}-{}", header.Lane, header.Lane + 1), kLane, 12, x, y - 0.15f, 0x000080);
  else
    Text(Num(header.Lane), kLane, 12, x, y, 0x000080);
  if (at(TRecapItem::StartTime, 0, x, y)) Text(d_.StartTimeText, kData, headingSize, x, y, kBlack);
  if (at(TRecapItem::Week, 0, x, y)) Text(d_.SquadText, kData, headingSize, x, y, 0xFF0000);
  if (at(TRecapItem::Date, 0, x, y)) Text(d_.DateText, kData, headingSize, x, y, 0xFF0000);
  if (at(TRecapItem::TeamIdentifier, 0, x, y))
    Text(NumOrEmpty(header.Identifier), kData, headingSize, x, y, 0xFFFF00);
  if (at(TRecapItem::TeamAverage, 0, x, y))
    RightIn(NumOrEmpty(header.Average), kData, headingSize, x, y, 0.4f, kBlack);
  if (d_.HandicapLeague && at(TRecapItem::SecondTeamValue, 0, x, y))
    RightIn(NumOrEmpty(header.SecondValue), kData, headingSize, x, y, 0.4f, kBlack);
  if (at(TRecapItem::TeamCode, 0, x, y)) Text(NumOrEmpty(header.Code), kLane, 12, x, y, 0x000080);
  EntryLines(team, x0, y0, false);
}

}  // namespace

void PrintRecapTeamBlock(int team, int slot, int copy, int lane, bool sample) {
  TBlockPrinter printer;
  if (printer.Kind() > 5) return;
  printer.TeamBlock(team == 2 ? 2 : 1, slot == 2 ? 2 : 1, copy, lane, sample);
}

void PrintRecapEntryBlock(int entry, bool sample) {
  TBlockPrinter printer;
  if (printer.Kind() < 6) return;
  printer.EntryBlock(entry, sample);
}

void DrawPlainRecapForm(int team, int slot, int copy) {
  TBlockPrinter printer;
  printer.PlainForm(team == 2 ? 2 : 1, slot == 2 ? 2 : 1, copy);
}

void UseRecapFormPage(TPrintEngine& e) {
  e.ScaleToFit = false;
  e.Landscape = false;
  e.pageLM = e.pageRM = e.pageTM = 0.25f;
  e.pageBM = 0.65f;
  e.PageSizeWide = 8.5f;
  e.PageSizeHi = 11.0f;
}

void RestoreMarginsAfterRecap(TPrintEngine& e) {
  e.pageLM = e.pageRM = e.pageTM = 0.25f;
  e.pageBM = 0.75f;
}

}  // namespace nrx
