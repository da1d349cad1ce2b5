// Sounds started, the headless backend's text metrics and screenshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/font_metrics.h"
#include "engine/fonts.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

// Starting a sound appends an entry stamped with the current frame, in call order. Reading
// sounds() leaves the log as it is, while take_sounds() hands the entries over and empties it, so
// a second take gets nothing.
TEST_F(EngineTest, StartedSoundsAreRecordedWithTheirFrameUntilTaken) {
  Probe& p = probe("p");
  p.on_step_do = [](Probe& self) {
    if (self.engine().frame() == 2) self.engine().play_sound("snd_count", 0.5);
  };
  frames(3);
  // Played outside any step, so it is stamped with the count the three frames left behind, 3.
  engine.play_sound("snd_win", 1);
  ASSERT_EQ(engine.sounds().size(), 2u);
  const std::vector<eng::StartedSound> taken = engine.take_sounds();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].name, "snd_count");
  EXPECT_EQ(taken[0].volume, 0.5);
  EXPECT_EQ(taken[0].frame, 2);
  EXPECT_EQ(taken[1].name, "snd_win");
  EXPECT_EQ(taken[1].frame, 3);
  EXPECT_TRUE(engine.sounds().empty());
  EXPECT_TRUE(engine.take_sounds().empty());
}

TEST_F(EngineTest, MusicAndMasterVolumeAreKept) {
  engine.loop_music("music");
  // Starting the loop twice must not stack: the single stop below has to silence it.
  engine.loop_music("music");
  EXPECT_TRUE(engine.music_playing());
  engine.stop_music();
  EXPECT_FALSE(engine.music_playing());
  engine.set_master_volume(0);
  EXPECT_EQ(engine.master_volume(), 0);
}

TEST(HeadlessBackend, OneFrameADueNoInputAndTheSharedTextMetrics) {
  auto b = eng::make_headless_backend(600, 1000);
  int w = 0, h = 0;
  b->display_size(w, h);
  EXPECT_EQ(w, 600);
  EXPECT_EQ(h, 1000);
  EXPECT_EQ(b->frames_due(), 1);
  EXPECT_TRUE(b->poll_events().empty());
  // A separate cache from the backend's own, so the exact matches below hold only if both measure
  // text alike.
  const eng::FontMetricsCache shared;
  for (eng::Font f : {eng::Font::Cartoon40, eng::Font::Cartoon65, eng::Font::Cartoon100}) {
    EXPECT_EQ(b->text_width(f, "Save Successful"), shared.text_width(f, "Save Successful"));
    EXPECT_EQ(b->font_height(f), shared.font_height(f));
    EXPECT_EQ(b->line_height(f), shared.line_height(f));
    EXPECT_GT(b->text_width(f, "WW"), b->text_width(f, "W"));
    EXPECT_EQ(b->text_width(f, ""), 0);
  }
  EXPECT_GT(b->text_width(eng::Font::Cartoon100, "Tiles"), b->text_width(eng::Font::Cartoon40, "Tiles"));
}

TEST(FontMetrics, TheGameFontIsMeasuredAtItsDesignSizesAndAMissingOneIsEstimated) {
  if (eng::font_path().empty()) GTEST_SKIP() << "no font installed";
  const eng::FontMetricsCache real;
  EXPECT_TRUE(real.has_font());
  // At the design size a line is about as tall as the size, in design units.
  EXPECT_NEAR(real.font_height(eng::Font::Cartoon100), 100, 35);
  // A path that cannot be opened selects estimates in proportion to the font size instead of
  // failing.
  const eng::FontMetricsCache none("/nonexistent/font.ttf");
  EXPECT_FALSE(none.has_font());
  // In UTF-8 the é takes two bytes: four characters give 88, where counting five bytes would give
  // 110.
  EXPECT_DOUBLE_EQ(none.text_width(eng::Font::Cartoon40, "abcé"), 0.55 * 40 * 4);  // characters, not bytes
  EXPECT_DOUBLE_EQ(none.line_height(eng::Font::Cartoon65), 65 * 1.2);
}

TEST_F(EngineTest, AScreenshotWritesAPngOfTheLastFrame) {
  eng::Element& e = engine.create<eng::Element>(540, 960);
  e.picture = picture("square");
  frames(1);
  // The process id keeps test processes running at once from overwriting each other's file.
  const auto path = std::filesystem::path(testing::TempDir()) / ("engine_shot_" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(engine.screenshot(path.string()));
  std::ifstream in(path, std::ios::binary);
  // A PNG starts with byte 0x89 and then the letters, hence the comparison from magic + 1. Zeroed,
  // so a short read fails the comparison instead of using indeterminate bytes.
  char magic[4] = {};
  in.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine_test
