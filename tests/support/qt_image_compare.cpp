#include "support/qt_image_compare.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace nrx::test {
namespace {

std::string SizeText(const QImage& image) {
  return std::to_string(image.width()) + "x" + std::to_string(image.height());
}

bool SavePng(const QImage& image, const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  return image.save(QString::fromStdString(file.string()), "PNG");
}

}  // namespace

ImageDifference CompareImages(const QImage& actual, const QImage& expected, int channelTolerance) {
  const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage e = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ImageDifference d;
  d.total = static_cast<long long>(a.width()) * a.height();
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* re = reinterpret_cast<const QRgb*>(e.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int worst = std::max(
          {std::abs(qAlpha(ra[x]) - qAlpha(re[x])), std::abs(qRed(ra[x]) - qRed(re[x])),
           std::abs(qGreen(ra[x]) - qGreen(re[x])), std::abs(qBlue(ra[x]) - qBlue(re[x]))});
      d.largest = std::max(d.largest, worst);
      if (worst > channelTolerance) {
        if (d.differing++ == 0) d.firstDiffering = QPoint(x, y);
      }
    }
  }
  return d;
}

::testing::AssertionResult ImagesMatch(const QImage& actual, const QImage& expected,
                                       PixelTolerance tolerance) {
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << "the picture is " << SizeText(actual)
                                         << " pixels, the expected one " << SizeText(expected);
  const ImageDifference d = CompareImages(actual, expected, tolerance.channel);
  const double share =
      d.total > 0 ? static_cast<double>(d.differing) / static_cast<double>(d.total) : 0.0;
  if (share <= tolerance.differingShare) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << d.differing << " of " << d.total << " pixels (" << share * 100
         << "%) differ by more than " << tolerance.channel << " in a channel, "
         << tolerance.differingShare * 100 << "% may; the largest difference is " << d.largest
         << ", the first differing pixel at (" << d.firstDiffering.x() << ", "
         << d.firstDiffering.y() << ")";
}

::testing::AssertionResult MatchesGoldenImage(const QImage& actual,
                                              const std::filesystem::path& golden,
                                              PixelTolerance tolerance,
                                              const GoldenPlaces& places) {
  return CheckGolden(
      golden, places,
      {"golden picture", "actual picture", ".actual.png",
       [&actual](const std::filesystem::path& file) { return SavePng(actual, file); },
       [&](const std::filesystem::path& file) -> std::optional<std::string> {
         const QImage expected(QString::fromStdString(file.string()));
         if (expected.isNull()) return std::nullopt;
         ::testing::AssertionResult match = ImagesMatch(actual, expected, tolerance);
         return match ? std::string() : std::string(match.message()) + '\n';
       }});
}

}  // namespace nrx::test
