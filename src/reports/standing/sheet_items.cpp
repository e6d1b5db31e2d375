#include "reports/standing/sheet_items.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "compute/pair_work.h"
#include "foundation/file_viewer.h"
#include "foundation/font_set_file.h"
#include "foundation/memo_store.h"
#include "foundation/person_format.h"
#include "foundation/record_file.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"
#include "print/engine/print_engine.h"
#include "print/setup/font_graphics_record.h"
#include "print/setup/picture_effects.h"
#include "print/styles/style_report.h"
#include "reports/standing/sheet_messages.h"

namespace nrx {

namespace {

// Report fonts of the font set these items print in.
constexpr int kSubHeadingsFont = 3;
constexpr int kMessagesHeadingFont = 7;
constexpr int kMessagesTextFont = 8;

// The slot officer bowlers are read into.
constexpr int kOfficerSide = 2;
constexpr int kOfficerSlot = 12;

// A hostile message file ends the box after this many wrapped lines.
constexpr std::size_t kMaxMessageLines = 500;
constexpr std::size_t kMaxWordLength = 255;

struct TAssociations {
  bool Abc, Wibc, Yaba, Further;
};

TAssociations Associations() {
  const TLeagueRules& r = Rules();
  const std::uint8_t bits = r.Get(rules::LeagueFlags1);
  // The further association's switch is on by default: it counts only once it is named.
  return {(bits & 0x08) != 0, (bits & 0x10) != 0, (bits & 0x20) != 0,
          (r.Get(rules::LeagueFlags6) & 0x0001) != 0 && !IsBlank(r.Get(rules::FourthAssocName))};
}

// The Sub-Headings style at the left edge; the sanction items print it plain.
TStyleRec SubHeadingStyle(bool plain) {
  TStyleRec s;
  StyleFromFontSet(kSubHeadingsFont, s);
  if (plain) s.Set(style::FontStyle, std::uint8_t{0});
  s.Set(style::X, 0.0f);
  s.Set(style::Y, 0.0f);
  s.Set(style::Width, 8.0f);
  return s;
}

void RestoreSubHeadingItalic() {
  TPrintEngine& e = PrintEngine();
  TFontSpec& font = e.FontTable[kSubHeadingsFont - 1];
  font.Set(font_spec::FontStyle,
           static_cast<std::uint8_t>(font.Get(font_spec::FontStyle) | kFontItalic));
}

void PrintLine(const std::string& text, std::size_t limit, const TStyleRec& s) {
  const std::string line = TrimText(text).substr(0, limit);
  if (line.empty()) return;
  PrintEngine().PrnText(line, s);
  PrintEngine().PrnNewLine();
}

void PrintSubHeadingLine(const std::string& text, std::size_t limit) {
  PrintLine(text, limit, SubHeadingStyle(true));
  RestoreSubHeadingItalic();
}

struct TOfficer {
  std::string Name, Phone;
  int Lane = 0;
};

// An officer ID of 0 or less is no officer.
bool ReadOfficer(std::int16_t id, TOfficer& officer) {
  if (id <= 0) return false;
  ReadBowler(kOfficerSide, kOfficerSlot, id);
  const TBowlerRec& b = SlotBowler(kOfficerSide, kOfficerSlot);
  officer.Name = FormatBowlerName(kOfficerSide, kOfficerSlot, false, false, false, false, false);
  officer.Phone = FormatPhoneNumber(TrimText(b.Get(bowler::Phone)));
  officer.Lane = LaneOfTeamInWeek(b.Get(bowler::TeamNumber));
  return true;
}

std::string LaneText(const TOfficer& o) {
  if (o.Lane <= 0) return {};
  return (" is on Lane " + std::to_string(o.Lane)).substr(0, 30);
}

bool PhonesOn() {
  return (Rules().Get(rules::SheetFlags2) & (1u << 9)) != 0;
}

}  // namespace

std::string LabsCodesText(bool print) {
  const TAssociations a = Associations();
  const TLeagueRules& r = Rules();
  std::string text;
  if (a.Abc || a.Wibc || a.Yaba) {
    text = "Association LABS Codes: ";
    if (a.Abc) text += "ABC: " + r.Get(rules::MenLeagueIdCode) + "    ";
    if (a.Wibc) text += "WIBC: " + r.Get(rules::WomenLeagueIdCode) + "    ";
    if (a.Yaba) text += "YABA: " + r.Get(rules::YouthLeagueIdCode) + "    ";
    text = TrimText(text);
  }
  if (print && !text.empty()) PrintSubHeadingLine(text, 255);
  return text;
}

void PrintSanctionLine() {
  const TAssociations a = Associations();
  const TLeagueRules& r = Rules();
  const int bodies = ((a.Abc || a.Wibc) ? 1 : 0) + (a.Yaba ? 1 : 0) + (a.Further ? 1 : 0);
  const int labs = (a.Abc ? 1 : 0) + (a.Wibc ? 1 : 0) + (a.Yaba ? 1 : 0);
  const std::string men = TrimText(r.Get(rules::MenSanctionNumber));
  const std::string youth = r.Get(rules::YouthSanctionNumber);
  const std::string furtherName = TrimText(r.Get(rules::FourthAssocName));
  const std::string furtherNumber = r.Get(rules::FourthSanctionNumber);
  // A blank sanction number prints nothing for its association.
  const bool menSet = !men.empty();
  const bool youthSet = !IsBlank(youth);
  const bool furtherSet = !IsBlank(furtherNumber);
  std::string line;
  if (bodies == 1) {
    if (a.Abc && a.Wibc) {
      if (menSet) line = "ABC/WIBC Sanction: " + r.Get(rules::MenSanctionNumber);
    } else if (a.Abc) {
      if (menSet) line = "ABC Sanction: " + men;
    } else if (a.Wibc) {
      if (menSet) line = "WIBC Sanction: " + men;
    } else if (a.Yaba) {
      if (youthSet) line = "YABA Sanction: " + youth;
    } else if (furtherSet) {
      line = furtherName + " Sanction: " + furtherNumber;
    }
  } else if (bodies > 1) {
    if (menSet) {
      if (a.Abc && a.Wibc)
        line += "   ABC/WIBC: " + men;
      else if (a.Abc)
        line += "   ABC: " + men;
      else if (a.Wibc)
        line += "   WIBC: " + men;
    }
    if (a.Yaba && youthSet) line += "   YABA: " + youth;
    if (a.Further && furtherSet) line += "   " + furtherName + ": " + TrimText(furtherNumber);
    // Without any number the heading word stands alone: nothing is printed.
    if (!line.empty()) line = "Sanction Numbers:" + line;
  }
  const std::string certification = TrimText(r.Get(rules::LaneCertification));
  if (!certification.empty()) line += "    Lane Certification: " + certification;
  if (bodies + labs < 4) line += "    " + LabsCodesText(false);
  PrintSubHeadingLine(line, 120);
  if (bodies + labs >= 4) LabsCodesText(true);
}

void PrintPresidentsLine() {
  const TLeagueRules& r = Rules();
  const bool phones = PhonesOn();
  std::string line;
  TOfficer o;
  if (ReadOfficer(r.Get(rules::PresidentID), o))
    line = "President: " + o.Name + (phones ? " " + o.Phone : "") + LaneText(o) + "       ";
  if (ReadOfficer(r.Get(rules::VicePresidentID), o))
    line += "Vice President: " + o.Name + (phones ? " " + o.Phone : "") + LaneText(o);
  PrintLine(line, 150, SubHeadingStyle(false));
}

void PrintSecretaryLine() {
  const TLeagueRules& r = Rules();
  const bool phones = PhonesOn();
  const std::int16_t secretary = r.Get(rules::SecretaryID);
  const std::int16_t treasurer = r.Get(rules::TreasurerID);
  const bool separateTreasurer = treasurer > 0 && treasurer != secretary;
  auto suffix = [&](const TOfficer& o) {
    return (phones ? " " + o.Phone : std::string()) + LaneText(o);
  };
  std::string line;
  TOfficer o;
  if (ReadOfficer(secretary, o)) {
    line = separateTreasurer ? "Secretary: " + o.Name + suffix(o) + "    "
                             : "Secretary/Treasurer: " + o.Name + suffix(o) + "     ";
  }
  if (separateTreasurer && ReadOfficer(treasurer, o)) line += "Treasurer: " + o.Name + suffix(o);
  PrintLine(line, 150, SubHeadingStyle(false));
}

std::filesystem::path MessageFileName(int box) {
  if (OpenLeague().Files.Stem.empty()) return {};
  return LeagueFileName(".nm" + std::to_string(box));
}

namespace {

struct TWrappedMessage {
  std::vector<std::string> Lines;
  std::size_t LastNonBlank = 0;  // 1-based; 0 none
  bool FirstWordIsDefault = false;
  float WidestIn = 0;
};

TWrappedMessage WrapMessage(const std::filesystem::path& path, std::size_t width,
                            const TStyleRec& textStyle) {
  TPrintEngine& e = PrintEngine();
  TWrappedMessage m;
  m.WidestIn = e.PixelsToInchesX(10);
  TRecordFile file;
  RecFileInitShared(file, 1, path, true);
  std::int32_t position = 0;
  std::string word;
  int rc = ReadTokenFromFile(word, kMaxWordLength, file, kMaxWordLength, position);
  m.FirstWordIsDefault = TrimText(word) == "%Messages";
  int blankRun = 0;
  bool stop = false;
  auto complete = [&](const std::string& line) {
    m.Lines.push_back(line);
    e.PrnMeasureText(line, textStyle.Get(style::FontName), textStyle.Get(style::Size));
    m.WidestIn = std::max(m.WidestIn, e.TextWidthIn);
    if (!IsBlank(line)) {
      m.LastNonBlank = m.Lines.size();
      blankRun = 0;
    } else if (++blankRun > 20) {
      stop = true;
    }
    if (m.Lines.size() >= kMaxMessageLines) stop = true;
  };
  std::string line;
  while (!stop) {
    if (!line.empty() && line.size() + word.size() > width) {
      complete(line);
      line = TrimText(word);
    } else {
      line = TrimTrailingBlanks(line + word);
    }
    word.clear();
    if (rc == 0) {
      rc = ReadTokenFromFile(word, kMaxWordLength, file, kMaxWordLength, position);
      continue;
    }
    complete(line);
    line.clear();
    if (rc < 0) break;
    rc = ReadTokenFromFile(word, kMaxWordLength, file, kMaxWordLength, position);
  }
  RecFileClose(file);
  return m;
}

void PrintSidePictures(float left, float boxWidth, float boxTop, float boxHeight) {
  const TFontGraphicsSet& set = FontGraphics().LeagueSet;
  using namespace font_graphics;
  if (set.Get(PicturePrinted(kMessageIcon)) == 0) return;
  const std::string file = set.Get(PictureFile(kMessageIcon));
  const TPictureOptions options = AsPictureOptions(EffectsOfPicture(set, kMessageIcon));
  const bool bothSides = set.Get(MirrorIcon) != 0;
  const bool flipped = set.Get(FlipIcons) != 0;
  const float width = left - 0.05f;
  const float height = boxHeight + 0.05f;
  TPrintEngine& e = PrintEngine();
  e.PrnPictureCentered(file, options, left / 2 - 0.06f, boxTop + height / 2,
                       flipped ? -width : width, height);
  if (bothSides)
    e.PrnPictureCentered(file, options, left * 1.5f + boxWidth + 0.06f, boxTop + height / 2,
                         flipped ? width : -width, height);
}

}  // namespace

void PrintMessageBox(int box) {
  if (box < 1 || box > 3) return;
  TPrintEngine& e = PrintEngine();
  TLeagueRules& r = Rules();
  if (r.Get(rules::MessageWidth) < 50 || r.Get(rules::MessageWidth) > 100)
    r.Set(rules::MessageWidth, std::uint8_t{75});
  const std::filesystem::path path = MessageFileName(box);
  // A league without the file gets the default one, which prints nothing.
  if (!path.empty()) CreateMessageFile(box);
  TStyleRec textStyle;
  StyleFromFontSet(kMessagesTextFont, textStyle);
  std::error_code ec;
  if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
    const TWrappedMessage m = WrapMessage(path, r.Get(rules::MessageWidth), textStyle);
    const bool untouched = m.LastNonBlank == 1 && m.FirstWordIsDefault;
    if (m.LastNonBlank > 0 && !untouched) {
      const float boxWidth = std::max(m.WidestIn * 1.03f, 4.0f);
      const float left = std::max((8.0f - boxWidth) / 2, 0.1f);
      e.PrnHalfLine();
      e.PrnSetTopPixels(e.CurY);
      const float boxTop = e.CurYIn;
      const std::string caption = MessageCaption(box);
      if (!IsBlank(caption)) {
        TStyleRec s;
        StyleFromFontSet(kMessagesHeadingFont, s);
        s.Set(style::X, left);
        s.Set(style::Y, 0.0f);
        s.Set(style::Width, boxWidth);
        e.PrnText(TrimText(caption), s);
        e.PrnNewLine();
      }
      e.LineHeightPx = 0;
      e.PrnHalfLine();
      textStyle.Set(style::X, left);
      textStyle.Set(style::Y, 0.0f);
      textStyle.Set(style::Width, 7.9f - left);
      for (std::size_t i = 0; i < m.LastNonBlank; ++i) {
        const std::string line = TrimTrailingBlanks(m.Lines[i]);
        if (!line.empty()) e.PrnText(line, textStyle);
        e.PrnNewLine();
      }
      e.PrnHalfLine();
      const float boxBottom = e.CurYIn;
      e.PrnHalfLine();
      // Frame lines are placed below the page area's top, which is the box top; a Y of
      // 0 would mean the current line. Placing them moves the position, which goes back
      // below the box afterwards.
      const std::int32_t below = e.CurY;
      const float top = std::max(boxTop - e.TopIn, 0.001f);
      const float height = boxBottom - boxTop;
      const float thickness = 5.0f;
      e.PrnLine(true, left - 0.05f, top, boxWidth + 0.11f, thickness);
      e.PrnLine(true, left - 0.05f, top + height, boxWidth + 0.11f, thickness);
      e.PrnLine(false, left - 0.05f, top, height + 0.01f, thickness);
      e.PrnLine(false, left + boxWidth + 0.05f, top, height + 0.01f, thickness);
      PrintSidePictures(left, boxWidth, top, height);
      e.PrnSetYPixels(below);
    }
  }
  e.PrnSetTopPixels(e.CurY);
  e.ApplyFontSet(FontGraphics().LeagueSet.Get(font_graphics::StyleTable));
}

}  // namespace nrx
