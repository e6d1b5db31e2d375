// Font/graphics sets: one 3072-byte record per report class (the fonts and graphics
// choices of a kind of report), and the 1153-byte font set files (".fnt") that can be
// loaded over a set's style table. Two sets are held: the league set (the class being
// printed) and the program set.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "foundation/record_image.h"

namespace nrx {

namespace font_graphics {
inline constexpr At<std::uint8_t> ReportClass{81};   // 255 = factory styles
inline constexpr BytesAt StyleTable{82, 940};        // 20 font entries of 47 bytes
inline constexpr At<std::uint8_t> FontSource{2625};  // 1 factory, 2 program default set
inline constexpr At<std::uint8_t> UseClassOne{2626};
inline constexpr At<std::uint8_t> CompactHeading{2627};  // abbreviated heading after page 1
inline constexpr At<std::uint8_t> UseProgramStyles{2951};
inline constexpr TextAt FontSetName{2954, 50};  // ".fnt" file to load over the table
inline constexpr At<std::int16_t> LastLoaded{3005};

inline constexpr std::uint8_t kFactoryClass = 255;

// The picture entries of 79 bytes, the logo and the watermark first; each begins with
// its printed flag.
constexpr std::size_t PictureEntry(int e) {
  return 1022 + 79 * static_cast<std::size_t>(e);
}
constexpr At<std::uint8_t> PicturePrinted(int e) {
  return {PictureEntry(e)};
}
inline constexpr int kLogo = 0;
inline constexpr int kWatermark = 1;
// The watermark's pages: 1 page 1, 2 and 4 the pages after it.
inline constexpr At<std::uint8_t> WatermarkPages{PictureEntry(kWatermark) + 62};
inline constexpr std::uint8_t kWatermarkFirstPage = 1;
inline constexpr std::uint8_t kWatermarkLaterPages = 6;
}  // namespace font_graphics

namespace font_set {
inline constexpr BytesAt FontEntries{51, 940};
}

struct TFontGraphicsSet : RecordImage<3072> {};
struct TFontSetRec : RecordImage<1153> {};

using TFontStyleTable = std::array<std::uint8_t, 940>;

struct TFontGraphicsState {
  TFontGraphicsSet LeagueSet;
  TFontGraphicsSet ProgramSet;
  TFontSetRec CurrentFontSet;
  int CurrentClass = 0;            // the report class being printed
  int CurrentSetClass = 0;         // the class the league set was last loaded as
  std::string CurrentFontSetFile;  // the ".fnt" file last saved or loaded

  // Program settings ("Program Default": "Default Fonts", "Initial Fonts").
  bool UseDefaultFonts = false;
  bool InitialFonts = false;
};

TFontGraphicsState& FontGraphics();

// What the sets need of the print library above: its factory fonts, and installing a
// style table as the current font set. The print library installs it when its engine
// is made; a set used before that is a programming error and throws.
class FontSetPort {
 public:
  virtual ~FontSetPort() = default;
  virtual TFontStyleTable FactoryStyleTable() const = 0;
  virtual void ApplyFontSet(std::span<const std::uint8_t> table) = 0;
};

// Not owned; nullptr removes it.
void InstallFontSetPort(FontSetPort* port);
FontSetPort& FontSets();

// Makes the named font set (".fnt" added when missing) the current font set and
// installs its fonts: from the league folder, the program folder or the fonts folder,
// else the factory set. Only a plain file name is looked up. True when a file was read.
bool LoadFontSetFile(const std::string& name);

// stem + ".R" + the class in two digits (class mod 100).
std::filesystem::path ClassSetPath(const std::filesystem::path& stem, int reportClass);
// The program's default set (class 0) and program set n: SystemFolder + "nrx2k4.RX" + n.
std::filesystem::path ProgramSetPath(int n);

// Clears the set to the factory styles with the given class, marked as reset.
void ResetFontGraphicsSet(TFontGraphicsSet& set, int reportClass);

// Reads the class's set file into the league set; a missing file is created from the
// factory styles (or the program default set). A negative class only resets the
// league set. True when the set came from its file.
bool LoadFontGraphicsSet(int reportClass);
bool SelectFontGraphicsSet(int reportClass, bool keepOwn);
void LoadFontGraphicsSets(int leagueClass, int programSetNumber);
// A negative class means the current class. True when written.
bool SaveFontGraphicsSet(int reportClass, const std::filesystem::path& stem);

}  // namespace nrx
