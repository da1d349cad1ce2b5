// Pictures kept packed: unpacked, a frame is the same pixel for pixel; a frame
// painted when shown is painted once (ahead, if the picture paints ahead) and
// unpacked when asked again; a damaged frame is painted again or left clear.
#include <gtest/gtest.h>

#include <random>

#include "engine/packed_picture.h"

namespace {

eng::Image sized_only(int w, int h) {
  eng::Image sized;
  sized.width = w;
  sized.height = h;
  return sized;
}

eng::Image speckled(std::uint32_t seed) {
  eng::Image frame(30, 15);
  std::mt19937 noise(seed);
  for (auto& v : frame.rgba) v = static_cast<std::uint8_t>(noise());
  return frame;
}

eng::PictureDef sample_picture(int* paints) {
  eng::PictureDef def;
  def.name = "sample";
  def.origin_x = 12;
  def.origin_y = -1;
  def.width = 90;
  def.height = 45;
  eng::Image flat(30, 15);
  std::fill(flat.rgba.begin(), flat.rgba.end(), 200);
  def.frames = {flat, speckled(3), sized_only(30, 15)};  // the last painted when shown
  def.draw_frame = [paints](std::size_t i) {
    ++*paints;
    return speckled(static_cast<std::uint32_t>(i));
  };
  return def;
}

TEST(PackedPicture, UnpacksEachFrameAsItWas) {
  int paints = 0;
  const eng::PictureDef def = sample_picture(&paints);
  std::optional<eng::PackedPicture> packed = eng::pack_picture(def);
  ASSERT_TRUE(packed.has_value());
  EXPECT_LT(packed->frames[0].size(), def.frames[0].rgba.size() / 10);  // flat colour packs small
  EXPECT_TRUE(packed->frames[2].empty());                               // not painted ahead
  const auto back = eng::unpacked_when_drawn(std::move(*packed));
  EXPECT_EQ(back->name, def.name);
  EXPECT_EQ(back->origin_x, def.origin_x);
  EXPECT_EQ(back->origin_y, def.origin_y);
  EXPECT_EQ(back->width, def.width);
  EXPECT_EQ(back->height, def.height);
  ASSERT_EQ(back->frames.size(), def.frames.size());
  ASSERT_TRUE(back->draw_frame);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(back->frames[i].rgba.empty()) << i;  // sizes only: pixels come when asked
    EXPECT_EQ(back->frames[i].width, 30) << i;
    EXPECT_TRUE(back->draw_frame(i).rgba == def.frames[i].rgba) << i;
  }
  EXPECT_EQ(paints, 0);
  // The frame painted when shown: painted at the first ask, unpacked at the next.
  EXPECT_TRUE(back->draw_frame(2).rgba == speckled(2).rgba);
  EXPECT_TRUE(back->draw_frame(2).rgba == speckled(2).rgba);
  EXPECT_EQ(paints, 1);
}

TEST(PackedPicture, APicturePaintingAheadIsPaintedWhenPackedAndEachFrameOnce) {
  int paints = 0;
  eng::PictureDef def = sample_picture(&paints);
  def.paint_ahead = true;
  std::optional<eng::PackedPicture> packed = eng::pack_picture(def);
  ASSERT_TRUE(packed.has_value());
  EXPECT_EQ(paints, 1);
  const auto back = eng::unpacked_when_drawn(std::move(*packed));
  EXPECT_TRUE(back->draw_frame(2).rgba == speckled(2).rgba);
  EXPECT_EQ(paints, 1);

  // Made when first needed instead: each frame painted at its first ask only.
  paints = 0;
  def.frames = {sized_only(30, 15), sized_only(30, 15)};
  const auto once = eng::painting_each_frame_once(std::make_shared<const eng::PictureDef>(def));
  for (int ask = 0; ask < 3; ++ask)
    for (std::size_t i : {1u, 0u}) EXPECT_TRUE(once->draw_frame(i).rgba == speckled(static_cast<std::uint32_t>(i)).rgba);
  EXPECT_EQ(paints, 2);
}

TEST(PackedPicture, ADamagedFrameIsPaintedAgainOrClear) {
  int paints = 0;
  std::optional<eng::PackedPicture> packed = eng::pack_picture(sample_picture(&paints));
  ASSERT_TRUE(packed.has_value());
  eng::PackedPicture cut = *packed;
  cut.frames[1].resize(cut.frames[1].size() / 2);
  const auto painted = eng::unpacked_when_drawn(std::move(cut));
  EXPECT_TRUE(painted->draw_frame(1).rgba == speckled(1).rgba);  // from the picture's own painter
  EXPECT_EQ(paints, 1);

  eng::PackedPicture unpaintable = *packed;
  unpaintable.shape.draw_frame = nullptr;
  unpaintable.shape.frames[0].width = 31;  // more pixels than were packed
  const auto clear = eng::unpacked_when_drawn(std::move(unpaintable));
  const eng::Image frame = clear->draw_frame(0);
  EXPECT_EQ(frame.width, 31);
  ASSERT_EQ(frame.rgba.size(), 31u * 15 * 4);
  EXPECT_TRUE(std::all_of(frame.rgba.begin(), frame.rgba.end(), [](std::uint8_t v) { return v == 0; }));
}

}  // namespace
