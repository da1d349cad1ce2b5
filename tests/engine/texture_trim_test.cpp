// A frame's texture holds only its part that is not clear: the part found,
// and placed back where it lies in the whole frame, mirrored or not.
#include <gtest/gtest.h>

#include "engine/sdl/texture_trim.h"

namespace {

eng::Image with_marks(int w, int h, std::initializer_list<std::pair<int, int>> marks) {
  eng::Image img(w, h);
  for (auto [x, y] : marks) img.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] = 1;
  return img;
}

TEST(TextureTrim, TheVisiblePartKeepsAClearBorderWithinTheFrame) {
  struct Case {
    const char* what;
    eng::Image img;
    eng::PixelRect want;
  } cases[] = {
      {"a mark in the middle", with_marks(10, 8, {{4, 3}, {6, 5}}), {3, 2, 5, 5}},
      {"marks on the edges", with_marks(10, 8, {{0, 7}, {9, 0}}), {0, 0, 10, 8}},
      {"one corner", with_marks(10, 8, {{9, 7}}), {8, 6, 2, 2}},
  };
  for (const Case& c : cases) {
    const eng::PixelRect got = eng::visible_part(c.img);
    EXPECT_EQ(got.x, c.want.x) << c.what;
    EXPECT_EQ(got.y, c.want.y) << c.what;
    EXPECT_EQ(got.w, c.want.w) << c.what;
    EXPECT_EQ(got.h, c.want.h) << c.what;
  }
  // Colour without opacity is clear.
  eng::Image tinted(6, 6);
  for (std::size_t i = 0; i < tinted.rgba.size(); i += 4) tinted.rgba[i] = 200;
  EXPECT_TRUE(eng::visible_part(tinted).empty());
  EXPECT_TRUE(eng::visible_part(eng::Image{}).empty());
}

TEST(TextureTrim, APartLandsWhereItLiesInTheWholeMirroredFromTheOtherSide) {
  const eng::FloatRect whole{100, 50, 200, 80};  // a 10 x 8 frame, 20 x 10 a pixel
  const eng::PixelRect part{2, 1, 3, 4};
  const eng::FloatRect upright = eng::place_part(whole, part, 10, 8, false, false);
  EXPECT_DOUBLE_EQ(upright.x, 140);
  EXPECT_DOUBLE_EQ(upright.y, 60);
  EXPECT_DOUBLE_EQ(upright.w, 60);
  EXPECT_DOUBLE_EQ(upright.h, 40);
  const eng::FloatRect mirrored = eng::place_part(whole, part, 10, 8, true, true);
  EXPECT_DOUBLE_EQ(mirrored.x, 100 + 5 * 20);  // columns 2..4 seen from the right: 5..7
  EXPECT_DOUBLE_EQ(mirrored.y, 50 + 3 * 10);   // rows 1..4 seen from the bottom: 3..6
  EXPECT_DOUBLE_EQ(mirrored.w, 60);
  EXPECT_DOUBLE_EQ(mirrored.h, 40);
  // The whole frame is the whole rectangle, exactly.
  const eng::FloatRect odd{10.3, 7.7, 33.1, 12.9};
  const eng::FloatRect all = eng::place_part(odd, {0, 0, 7, 3}, 7, 3, true, false);
  EXPECT_EQ(all.x, odd.x);
  EXPECT_EQ(all.w, odd.w);
  EXPECT_EQ(all.h, odd.h);
}

}  // namespace
