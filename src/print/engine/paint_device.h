#pragma once

// What the print engine needs of a page it lays out or draws on: text measurement
// (recording only measures) and drawing (preview pictures, printers, PDF files and
// canvases). The engine never sees the toolkit; src/print/ui/ implements these over
// QPainter, and tests use fakes with a fixed advance per character.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// A colour as the league files keep it: 0x00BBGGRR, red in the low byte.
using TColor = std::int32_t;

// A picture in memory as the bitmap effects work on it: 32 bits a pixel, row by row
// from the top, each pixel 0xXXRRGGBB (bytes blue, green, red, spare in memory).
struct TBitmap32 {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;

  std::uint32_t& At(int x, int y) {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                  static_cast<std::size_t>(x)];
  }
  std::uint32_t At(int x, int y) const {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                  static_cast<std::size_t>(x)];
  }
};

// Font style bits as the style records keep them.
inline constexpr std::uint8_t kFontBold = 1;
inline constexpr std::uint8_t kFontItalic = 2;
inline constexpr std::uint8_t kFontUnderline = 4;
inline constexpr std::uint8_t kFontStrikeOut = 8;

// A font as a report asks for it. The face is the report's name ("Arial", "Times New
// Roman", the dingbat face); the device maps it to a face it has. Size is in points
// after the engine's scaling, at the device's own resolution.
struct TDeviceFont {
  std::string Name = "Arial";
  int Size = 10;
  std::uint8_t Style = 0;
  TColor Color = 0;

  friend bool operator==(const TDeviceFont&, const TDeviceFont&) = default;
};

class ITextMetrics {
 public:
  virtual ~ITextMetrics() = default;

  virtual int PixelsPerInchX() const = 0;
  virtual int PixelsPerInchY() const = 0;

  virtual void SetFont(const TDeviceFont& font) = 0;
  virtual const TDeviceFont& Font() const = 0;

  // Advance width of the text in the current font, in device pixels.
  virtual int TextWidth(std::string_view text) = 0;
  // Cell height of the current font (ascent plus descent), in device pixels; the
  // engine asks it of "A" as the height of a line of text.
  virtual int TextHeight(std::string_view text) = 0;
};

// The geometry a device reports when an output is opened, all in device pixels unless
// named otherwise. A picture or a canvas reports its own size as both page and paper.
struct TDeviceInfo {
  int PixelsPerInchX = 96;
  int PixelsPerInchY = 96;
  int PrintableWidth = 0;   // HORZRES
  int PrintableHeight = 0;  // VERTRES
  int PhysicalWidth = 0;
  int PhysicalHeight = 0;
  int PhysicalOffsetX = 0;
  int PhysicalOffsetY = 0;
  int WidthMm = 0;     // HORZSIZE
  int HeightMm = 0;    // VERTSIZE
  int NumColors = -1;  // -1: more colours than a palette holds
};

enum class TPenStyle { Solid, Dot, Dash, DashDot, DashDotDot, Clear };

struct TPen {
  TColor Color = 0;
  int Width = 1;
  TPenStyle Style = TPenStyle::Solid;
  // The pen's width lies inside the rectangle or ellipse it frames.
  bool InsideFrame = false;
};

inline constexpr TColor kNoFill = -1;

class IPaintDevice : public ITextMetrics {
 public:
  virtual TDeviceInfo Info() const = 0;

  virtual void SetPen(const TPen& pen) = 0;
  // Brush of rectangles and ellipses; kNoFill leaves their inside as it is.
  virtual void SetBrush(TColor fill) = 0;

  // Text in the current font and colour, its cell's top-left corner at (x, y); the
  // background shows through.
  virtual void DrawText(int x, int y, std::string_view text) = 0;
  // Text turned counter-clockwise by the angle about its top-left corner (x, y).
  virtual void DrawRotatedText(int x, int y, std::string_view text, int angleDegrees) = 0;
  // A line in the current pen; like the printer's own lines, the end point is left out.
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
  // Rectangle and ellipse from (left, top) to (right, bottom), right and bottom left
  // out, framed by the pen and filled by the brush.
  virtual void DrawRectangle(int left, int top, int right, int bottom) = 0;
  virtual void DrawEllipse(int left, int top, int right, int bottom) = 0;
  virtual void FillRectangle(int left, int top, int right, int bottom, TColor colour) = 0;
  // A picture stretched into the rectangle.
  virtual void DrawBitmap(int left, int top, int right, int bottom, const TBitmap32& bitmap) = 0;
  // A picture at its own size; its pixels of the transparent colour leave the page as
  // it is.
  virtual void DrawBitmapTransparent(int x, int y, const TBitmap32& bitmap, TColor transparent) = 0;
  // The text in the current font, drawn at (0, 0) in one colour on a ground of another,
  // on a picture of the given size: the mask of gradient faces.
  virtual TBitmap32 TextBitmap(std::string_view text, int width, int height, TColor textColour,
                               TColor ground) = 0;

  // Ends the page on the device and starts the next one; false when the device refused.
  virtual bool NewPage() = 0;
};

// Reads pictures for reports, within a size limit; a picture over the limit or one
// that cannot be read gives false and a message naming the file.
class IPictureLoader {
 public:
  virtual ~IPictureLoader() = default;
  virtual bool PictureSize(const std::string& path, int& width, int& height,
                           std::string& error) = 0;
  virtual bool LoadPicture(const std::string& path, TBitmap32& picture, std::string& error) = 0;
};

}  // namespace nrx
