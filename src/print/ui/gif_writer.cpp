#include "print/ui/gif_writer.h"

#include <QColor>

#include <cstdint>
#include <fstream>
#include <unordered_map>
#include <vector>

namespace nrx {

namespace {

// Codes packed from the lowest bit up, in sub-blocks of at most 255 bytes.
class TCodeWriter {
 public:
  explicit TCodeWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Put(unsigned code, unsigned bits) {
    bitBuffer_ |= static_cast<std::uint32_t>(code) << bitCount_;
    bitCount_ += bits;
    while (bitCount_ >= 8) {
      Byte(static_cast<std::uint8_t>(bitBuffer_ & 0xFF));
      bitBuffer_ >>= 8;
      bitCount_ -= 8;
    }
  }
  void Finish() {
    if (bitCount_ > 0) Byte(static_cast<std::uint8_t>(bitBuffer_ & 0xFF));
    bitBuffer_ = 0;
    bitCount_ = 0;
    Flush();
    out_.push_back(0);  // the block terminator
  }

 private:
  void Byte(std::uint8_t b) {
    block_.push_back(b);
    if (block_.size() == 255) Flush();
  }
  void Flush() {
    if (block_.empty()) return;
    out_.push_back(static_cast<std::uint8_t>(block_.size()));
    out_.insert(out_.end(), block_.begin(), block_.end());
    block_.clear();
  }
  std::vector<std::uint8_t>& out_;
  std::vector<std::uint8_t> block_;
  std::uint32_t bitBuffer_ = 0;
  unsigned bitCount_ = 0;
};

// LZW over 8-bit indices: clear code 256, end code 257, codes of 9 to 12 bits.
void EncodeLzw(const std::vector<std::uint8_t>& pixels, std::vector<std::uint8_t>& out) {
  constexpr unsigned kClear = 256, kEnd = 257, kMaxCode = 4095;
  out.push_back(8);  // the minimum code size
  TCodeWriter writer(out);
  std::unordered_map<std::uint32_t, unsigned> table;
  unsigned codeSize = 9;
  unsigned maxCode = kEnd;
  writer.Put(kClear, codeSize);
  if (pixels.empty()) {
    writer.Put(kEnd, codeSize);
    writer.Finish();
    return;
  }
  unsigned current = pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    const std::uint32_t key = (static_cast<std::uint32_t>(current) << 8) | pixels[i];
    if (const auto found = table.find(key); found != table.end()) {
      current = found->second;
      continue;
    }
    writer.Put(current, codeSize);
    table.emplace(key, ++maxCode);
    if (maxCode >= (1u << codeSize) && codeSize < 12) ++codeSize;
    if (maxCode == kMaxCode) {
      writer.Put(kClear, codeSize);
      table.clear();
      codeSize = 9;
      maxCode = kEnd;
    }
    current = pixels[i];
  }
  writer.Put(current, codeSize);
  writer.Put(kEnd, codeSize);
  writer.Finish();
}

void Put16(std::vector<std::uint8_t>& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

bool WriteGifFile(const QImage& picture, const std::string& fileName) {
  if (picture.isNull() || picture.width() > 65535 || picture.height() > 65535) return false;
  const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  QList<QRgb> colours = indexed.colorTable();
  if (colours.isEmpty()) colours.push_back(qRgb(0, 0, 0));
  const int width = indexed.width(), height = indexed.height();
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uchar* line = indexed.constScanLine(y);
    pixels.insert(pixels.end(), line, line + width);
  }

  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(out, width);
  Put16(out, height);
  out.push_back(0xF7);  // a global table of 256 colours, 8 bits a colour
  out.push_back(0);     // background colour
  out.push_back(0);     // no aspect ratio
  for (int i = 0; i < 256; ++i) {
    const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
    out.insert(out.end(), {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                           static_cast<std::uint8_t>(qBlue(c))});
  }
  out.push_back(0x2C);  // the image
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, width);
  Put16(out, height);
  out.push_back(0);  // no local table, not interlaced
  EncodeLzw(pixels, out);
  out.push_back(0x3B);

  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace nrx
