// A paint device for print-engine tests: every character advances the same width and
// every call is recorded as one line of text, so a test asserts what was drawn where.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "print/engine/paint_device.h"

namespace nrx::test {

class FakePaintDevice final : public IPaintDevice {
 public:
  explicit FakePaintDevice(int ppi = 96) { info.PixelsPerInchX = info.PixelsPerInchY = ppi; }

  // A character is half the font's size wide and a line the font's size high, in
  // points at the device's resolution.
  int Advance() const { return std::max(1, font_.Size * info.PixelsPerInchX / 144); }

  int PixelsPerInchX() const override { return info.PixelsPerInchX; }
  int PixelsPerInchY() const override { return info.PixelsPerInchY; }
  void SetFont(const TDeviceFont& font) override { font_ = font; }
  const TDeviceFont& Font() const override { return font_; }
  int TextWidth(std::string_view text) override {
    return static_cast<int>(text.size()) * Advance();
  }
  int TextHeight(std::string_view) override {
    return std::max(1, font_.Size * info.PixelsPerInchY / 72);
  }

  TDeviceInfo Info() const override { return info; }
  void SetPen(const TPen& pen) override {
    pen_ = pen;
    Log(fmt::format("pen {:06X} w{} s{}{}", static_cast<unsigned>(pen.Color), pen.Width,
                    static_cast<int>(pen.Style), pen.InsideFrame ? " inside" : ""));
  }
  void SetBrush(TColor fill) override {
    Log(fill == kNoFill ? std::string("brush none")
                        : fmt::format("brush {:06X}", static_cast<unsigned>(fill)));
  }
  void DrawText(int x, int y, std::string_view text) override {
    Log(fmt::format("text {},{} {} {} {:06X} \"{}\"", x, y, font_.Name, font_.Size,
                    static_cast<unsigned>(font_.Color), text));
  }
  void DrawRotatedText(int x, int y, std::string_view text, int angle) override {
    Log(fmt::format("rotated {},{} {} \"{}\"", x, y, angle, text));
  }
  void DrawLine(int x1, int y1, int x2, int y2) override {
    Log(fmt::format("line {},{} {},{}", x1, y1, x2, y2));
  }
  void DrawRectangle(int l, int t, int r, int b) override {
    Log(fmt::format("rect {},{} {},{}", l, t, r, b));
  }
  void DrawEllipse(int l, int t, int r, int b) override {
    Log(fmt::format("ellipse {},{} {},{}", l, t, r, b));
  }
  void FillRectangle(int l, int t, int r, int b, TColor colour) override {
    Log(fmt::format("fill {},{} {},{} {:06X}", l, t, r, b, static_cast<unsigned>(colour)));
  }
  void DrawBitmap(int l, int t, int r, int b, const TBitmap32& bitmap) override {
    lastBitmap = bitmap;
    Log(fmt::format("bitmap {},{} {},{} {}x{}", l, t, r, b, bitmap.Width, bitmap.Height));
  }
  void DrawBitmapTransparent(int x, int y, const TBitmap32& bitmap, TColor transparent) override {
    Log(fmt::format("masked {},{} {}x{} {:06X}", x, y, bitmap.Width, bitmap.Height,
                    static_cast<unsigned>(transparent)));
  }
  TBitmap32 TextBitmap(std::string_view, int width, int height, TColor, TColor ground) override {
    TBitmap32 b;
    b.Width = width;
    b.Height = height;
    const auto c = static_cast<std::uint32_t>(ground);
    b.Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                    ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu));
    return b;
  }
  bool NewPage() override {
    Log("new page");
    return true;
  }

  // Calls whose text starts with the prefix.
  std::vector<std::string> Calls(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
  }

  TDeviceInfo info;
  std::vector<std::string> calls;
  TBitmap32 lastBitmap;  // the last picture drawn stretched

 private:
  void Log(std::string line) { calls.push_back(std::move(line)); }
  TDeviceFont font_;
  TPen pen_;
};

}  // namespace nrx::test
