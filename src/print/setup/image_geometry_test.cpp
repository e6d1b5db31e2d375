#include "print/setup/image_geometry.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(ImageGeometry, FittedPicturesKeepTheirProportionsCentred) {
  struct Case {
    const char* what;
    int pw, ph, w, h, border;
    TPixelRect drawn;
  } cases[] = {
      {"wide into square", 200, 100, 100, 100, 0, {0, 25, 100, 75}},
      {"wide into tall", 300, 100, 60, 120, 0, {0, 50, 60, 70}},
      {"tall into wide", 100, 300, 120, 60, 0, {50, 0, 70, 60}},
      {"smaller than the box, stretched", 10, 5, 100, 100, 0, {0, 25, 100, 75}},
      {"same proportions fill", 50, 25, 100, 50, 0, {0, 0, 100, 50}},
      {"inside a border", 200, 100, 106, 106, 3, {3, 28, 103, 78}},
      {"odd free space rounds toward the top", 100, 49, 100, 100, 0, {0, 25, 100, 74}},
      {"empty picture fills", 0, 0, 100, 80, 0, {0, 0, 100, 80}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.drawn, FitPictureRect(c.pw, c.ph, c.w, c.h, c.border)) << c.what;
}

TEST(ImageGeometry, CroppedPicturesLoseTheirEdges) {
  struct Case {
    const char* what;
    int pw, ph, w, h;
    TPixelRect part;
  } cases[] = {
      {"wide into square: the middle square", 200, 100, 100, 100, {50, 0, 150, 100}},
      {"wide into tall", 300, 100, 60, 120, {125, 0, 175, 100}},
      {"tall into wide", 100, 300, 120, 60, {0, 125, 100, 175}},
      {"smaller than the box keeps its middle", 10, 20, 100, 100, {0, 5, 10, 15}},
      {"odd surplus rounds toward the left", 201, 100, 100, 100, {50, 0, 150, 100}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.part, CropPictureRect(c.pw, c.ph, c.w, c.h)) << c.what;
}

TEST(ImageGeometry, SavedNamesTakeTheFormatsExtension) {
  struct Case {
    const char* name;
    int format;
    const char* saved;
  } cases[] = {
      {"C:\\PICS\\Logo.BMP", 1, "c:\\pics\\logo.jpg"},  // one name on this system
      {"/Pics/Logo.BMP", 4, "/Pics/logo.png"},          // the folder keeps its case
      {"  page*1  ", 3, "page1.tif"},
      {"shot", 9, "shot.bmp"},
      {"shot.old.gif", 6, "shot.old.tga"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.saved, SaveImageFileName(c.name, c.format)) << c.name;
}

}  // namespace
}  // namespace nrx
