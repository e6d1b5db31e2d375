// The style of every printed item: TStyleRec (82 bytes) with its font part TFontSpec
// (47 bytes, the unit of the font set files), as byte images with named fields.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/record_image.h"
#include "print/engine/paint_device.h"

namespace nrx {

// A record image whose numeric fields take any value that converts to the field's type
// without loss, so that `Set(style::Rule, 1)` needs no cast.
template <std::size_t N>
struct TStyleImage : RecordImage<N> {
  template <class T>
  void Set(At<T> f, std::type_identity_t<T> v) {
    RecordImage<N>::template Set<T>(f, v);
  }
  void Set(TextAt f, std::string_view v) { RecordImage<N>::Set(f, v); }
  void Set(BytesAt f, std::span<const std::uint8_t> v) { RecordImage<N>::Set(f, v); }
};

namespace font_spec {
inline constexpr TextAt FontName{0, 20};
inline constexpr At<std::int32_t> Color{21};
inline constexpr At<std::uint8_t> FontStyle{25};
inline constexpr At<std::int16_t> Size{26};
inline constexpr At<std::uint8_t> Align{28};
inline constexpr At<float> Effect{29};
inline constexpr At<std::int32_t> EffectColor1{33};
inline constexpr At<std::int32_t> EffectColor2{37};
inline constexpr At<std::int32_t> EffectColor3{41};
inline constexpr At<std::uint8_t> EffectKind{45};
}  // namespace font_spec

struct TFontSpec : TStyleImage<47> {};

namespace style {
inline constexpr At<float> X{0};
inline constexpr At<float> Y{4};
inline constexpr At<float> Width{8};
inline constexpr At<float> Height{12};
inline constexpr At<std::uint8_t> Rule{16};
inline constexpr BytesAt Font{17, 47};
inline constexpr std::size_t kFontOffset = 17;
// The font part's fields inside the style record.
inline constexpr TextAt FontName{kFontOffset + 0, 20};
inline constexpr At<std::int32_t> Color{kFontOffset + 21};
inline constexpr At<std::uint8_t> FontStyle{kFontOffset + 25};
inline constexpr At<std::int16_t> Size{kFontOffset + 26};
inline constexpr At<std::uint8_t> Align{kFontOffset + 28};
inline constexpr At<float> Effect{kFontOffset + 29};
inline constexpr At<std::int32_t> EffectColor1{kFontOffset + 33};
inline constexpr At<std::int32_t> EffectColor2{kFontOffset + 37};
inline constexpr At<std::int32_t> EffectColor3{kFontOffset + 41};
inline constexpr At<std::uint8_t> EffectKind{kFontOffset + 45};
inline constexpr At<std::uint8_t> SetKey{64};
inline constexpr At<std::uint8_t> LineKey{65};
inline constexpr At<std::int16_t> Code{66};
// Layout units of the column-report engine; pixel values for the layout renderer.
inline constexpr ArrayAt<std::int16_t> Units{68, 5};
inline constexpr At<std::int16_t> UnitX{68};
inline constexpr At<std::int16_t> UnitY{70};
inline constexpr At<std::int16_t> UnitWidth{72};
inline constexpr At<std::int16_t> UnitExtra{74};
inline constexpr At<std::int16_t> UnitEffect{76};
inline constexpr At<std::int32_t> PageCondition{78};
}  // namespace style

struct TStyleRec : TStyleImage<82> {
  TFontSpec FontPart() const;
  void SetFontPart(const TFontSpec& font);
};

// The face of the program's own check boxes, markers and result marks.
inline constexpr const char* kDingbatFace = "Rive Rarovuri-7tt";

inline constexpr std::uint8_t kAlignLeft = 0;
inline constexpr std::uint8_t kAlignRight = 1;
inline constexpr std::uint8_t kAlignCentre = 2;

// Clears the record and sets its font part and the values given; Width 8.0 (the whole
// printable width).
void InitStyleRecord(TStyleRec& rec, std::string_view fontName, std::uint8_t fontStyle, TColor fill,
                     TColor boxColour, float lineWidth, std::uint8_t align, TColor colour,
                     std::int16_t size);
void InitStyleRecordFull(TStyleRec& rec, std::string_view fontName, std::uint8_t fontStyle,
                         TColor fill, TColor boxColour, float lineWidth, std::uint8_t align,
                         TColor colour, std::int16_t size);
// Clears the font record and sets its name (20 characters), colour, style and size.
void InitStyleEntry(TFontSpec& font, std::string_view fontName, TColor colour,
                    std::uint8_t fontStyle, std::int16_t size);

}  // namespace nrx

namespace nrx {

// The 16 bytes of picture options given with pictures.
namespace picture_options {
inline constexpr At<std::int8_t> Brightness{0};
inline constexpr At<std::uint8_t> Fade{1};
inline constexpr At<std::int32_t> TintColor{2};
inline constexpr At<std::uint8_t> TintPercent{6};
inline constexpr At<std::int8_t> Contrast{7};
inline constexpr At<std::uint8_t> EffectCode{10};
inline constexpr At<std::uint8_t> Invert{11};
}  // namespace picture_options

struct TPictureOptions : TStyleImage<16> {};

}  // namespace nrx
