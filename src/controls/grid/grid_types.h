// The grid's value types: enumerations, colours, fonts, rectangles and its one error type.
// Nothing here knows Qt; the widget turns colours and fonts into Qt's at paint time.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "controls/control_states.h"

namespace nrx {

enum TkxGridMode : int { gmUnbound, gmDatabase };
enum TkxGridSelectMode : int { smCell, smRecord, smCellAndRecord, smNone };
enum TkxGridDataLayoutMode : int { lmAuto, lmManual };
enum TkxGridColumnType : int { gctUnbound, gctBound };
enum TkxGridEditorType : int { etDefault, etEdit, etMemo, etMaskEdit, etComboBox, etCheckBox };
enum TkxGridFrameStyle : int { NoFrame, SolidFrame, DashFrame, DotFrame, RaisedFrame, InsetFrame };
// Scoped: the captioned line edit has an lsNone of its own.
enum class TkxGridLineStyle : int { lsNone, lsSingle, lsDouble, ls3D };
enum TkxGridScrollBars : int { sbNever, sbAlways, sbWhenNeeded };
enum TkxGridVerticalAlignment : int { vaTop, vaMiddle, vaBottom };
enum TBorderStyle : int { bsNone, bsSingle };

// The settings a zone, row or column may hold a value of its own for, bit 0 first.
enum TkxGridOverrideSetting : int {
  osVerticalLineColor,
  osVerticalLineStyle,
  osBackgroundColor,
  osFooterColor,
  osHeaderColor,
  osUnusedColor,
  osInactiveColor,
  osSelectColor,
  osHorizontalLineColor,
  osRowHeight,
  osRowLineColor,
  osRowLineStyle,
  osRowCount,
  osCellFrameColor,
  osCellFrameStyle,
  osHeaderFrameColor,
  osHeaderFrameStyle,
  osFooterFrameColor,
  osFooterFrameStyle,
  osActiveFrameColor,
  osActiveFrameStyle,
};
inline constexpr int kOverrideSettingCount = 21;

class TkxGridOverrideSettings {
 public:
  constexpr TkxGridOverrideSettings() = default;
  constexpr TkxGridOverrideSettings(std::initializer_list<TkxGridOverrideSetting> flags) {
    for (auto f : flags) Include(f);
  }
  constexpr bool Has(TkxGridOverrideSetting f) const { return (bits_ >> f) & 1u; }
  constexpr void Include(TkxGridOverrideSetting f) { bits_ |= 1u << f; }
  constexpr void Exclude(TkxGridOverrideSetting f) { bits_ &= ~(1u << f); }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint32_t Bits() const { return bits_; }
  friend constexpr bool operator==(TkxGridOverrideSettings, TkxGridOverrideSettings) = default;

 private:
  std::uint32_t bits_ = 0;
};

// A colour as the form resource stores it: 0x00BBGGRR, or a system colour whose
// palette index sits in the low byte under the high bit.
using TColor = std::int32_t;
inline constexpr TColor SystemColor(int index) {
  return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index));
}
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clActiveCaption = SystemColor(2);
inline constexpr TColor clInactiveCaption = SystemColor(3);
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clCaptionText = SystemColor(9);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clInactiveCaptionText = SystemColor(19);
inline constexpr TColor cl3DDkShadow = SystemColor(21);
inline constexpr TColor cl3DLight = SystemColor(22);
inline constexpr TColor clInfoBk = SystemColor(24);

struct TGridFont {
  std::string Name = "MS SANS SERIF";
  int Size = 8;  // points
  TColor Color = clWindowText;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  friend bool operator==(const TGridFont&, const TGridFont&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  bool Intersects(const TRect& o) const {
    return !IsEmpty() && !o.IsEmpty() && Left < o.Right && o.Left < Right && Top < o.Bottom &&
           o.Top < Bottom;
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// Every check of the grid raises this with the component's own message text.
class EGridError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The silent abort a refused store raises in database mode.
class EGridAbort : public EGridError {
 public:
  EGridAbort() : EGridError("Update Aborted") {}
};

template <class... Args>
[[noreturn]] void GridFail(fmt::format_string<Args...> text, Args&&... args) {
  throw EGridError(fmt::format(text, std::forward<Args>(args)...));
}

// Pixels a line of the style takes.
int LineWidth(TkxGridLineStyle style);

}  // namespace nrx
