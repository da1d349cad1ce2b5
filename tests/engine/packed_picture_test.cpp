// A picture drawn ahead waits packed: unpacked, it is the same picture pixel
// for pixel, with its size, origin and frame painter; damaged, it is nothing.
#include <gtest/gtest.h>

#include <random>

#include "engine/packed_picture.h"

namespace {

eng::PictureDef sample_picture() {
  eng::PictureDef def;
  def.name = "sample";
  def.origin_x = 12;
  def.origin_y = -1;
  def.width = 90;
  def.height = 45;
  std::mt19937 noise(3);
  eng::Image flat(30, 15), speckled(30, 15), sized;
  std::fill(flat.rgba.begin(), flat.rgba.end(), 200);
  for (auto& v : speckled.rgba) v = static_cast<std::uint8_t>(noise());
  sized.width = 30;
  sized.height = 15;  // a frame painted when shown: its size only
  def.frames = {flat, speckled, sized};
  def.draw_frame = [](std::size_t) { return eng::Image(30, 15); };
  return def;
}

TEST(PackedPicture, UnpacksToTheSamePicture) {
  const eng::PictureDef def = sample_picture();
  const std::optional<eng::PackedPicture> packed = eng::pack_picture(def);
  ASSERT_TRUE(packed.has_value());
  EXPECT_LT(packed->frames[0].size(), def.frames[0].rgba.size() / 10);  // flat colour packs small
  for (const eng::Image& f : packed->shape.frames) EXPECT_TRUE(f.rgba.empty());
  const auto back = eng::unpack_picture(*packed);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->name, def.name);
  EXPECT_EQ(back->origin_x, def.origin_x);
  EXPECT_EQ(back->origin_y, def.origin_y);
  EXPECT_EQ(back->width, def.width);
  EXPECT_EQ(back->height, def.height);
  ASSERT_EQ(back->frames.size(), def.frames.size());
  for (std::size_t i = 0; i < def.frames.size(); ++i) {
    EXPECT_EQ(back->frames[i].width, def.frames[i].width) << i;
    EXPECT_EQ(back->frames[i].height, def.frames[i].height) << i;
    EXPECT_TRUE(back->frames[i].rgba == def.frames[i].rgba) << i;
  }
  ASSERT_TRUE(back->draw_frame);
  EXPECT_EQ(back->draw_frame(2).width, 30);
}

TEST(PackedPicture, DamagedDataUnpacksToNothing) {
  std::optional<eng::PackedPicture> packed = eng::pack_picture(sample_picture());
  ASSERT_TRUE(packed.has_value());
  eng::PackedPicture cut = *packed;
  cut.frames[1].resize(cut.frames[1].size() / 2);
  EXPECT_EQ(eng::unpack_picture(cut), nullptr);
  eng::PackedPicture resized = *packed;
  resized.shape.frames[0].width = 31;  // more pixels than were packed
  EXPECT_EQ(eng::unpack_picture(resized), nullptr);
}

}  // namespace
