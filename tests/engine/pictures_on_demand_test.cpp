// Pictures and sounds given by a maker: made when first needed, once, shared
// rather than copied, and placed by their size in picture units.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine_fixture.h"
#include "support/sound_noting_backend.h"

namespace {

using engine_test::EngineTest;

// A maker that counts its calls and always gives the same picture: w x h units in frames of half the pixels.
struct CountingMaker {
  std::shared_ptr<int> calls = std::make_shared<int>(0);
  std::shared_ptr<const eng::PictureDef> def;
  CountingMaker(const std::string& name, int w, int h) {
    eng::PictureDef d;
    d.name = name;
    d.frames.emplace_back(w / 2, h / 2);
    d.frames.emplace_back(w / 2, h / 2);
    d.width = w;
    d.height = h;
    def = std::make_shared<const eng::PictureDef>(std::move(d));
  }
  eng::Engine::PictureMaker maker() const {
    return [calls = calls, def = def] {
      ++*calls;
      return def;
    };
  }
};

class PicturesOnDemand : public EngineTest {};

TEST_F(PicturesOnDemand, APictureIsMadeOnlyWhenFirstNeededAndThenKept) {
  CountingMaker wide("wide", 200, 100);
  const eng::PictureId id = engine.add_picture("wide", wide.maker());
  EXPECT_EQ(engine.picture("wide"), id);
  EXPECT_EQ(*wide.calls, 0);  // known by name, not drawn

  engine_test::Probe& p = probe("p", 500, 500);
  p.picture = id;
  frames(1);  // drawn
  EXPECT_EQ(*wide.calls, 1);
  EXPECT_EQ(engine.picture_def(id), wide.def.get());  // the maker's picture itself, not a copy
  ASSERT_EQ(engine.draw_list().sprites.size(), 1u);
  EXPECT_EQ(engine.draw_list().sprites[0].picture, id);
  frames(3);
  EXPECT_EQ(*wide.calls, 1);

  // Its size in picture units counts, not its pixels: 200 x 100 around (500, 500).
  EXPECT_DOUBLE_EQ(p.picture_width(), 200);
  EXPECT_DOUBLE_EQ(p.picture_height(), 100);
  EXPECT_TRUE(p.contains_point(595, 545));
  EXPECT_FALSE(p.contains_point(500, 555));
}

TEST_F(PicturesOnDemand, CountingFramesOrHitTestingMakesItAndAGivenPictureIsShared) {
  CountingMaker animated("animated", 40, 40), hit("hit", 40, 40);
  engine_test::Probe& a = probe("a", 100, 100);
  a.picture = engine.add_picture("animated", animated.maker());
  a.visible = false;
  a.anim_speed = 1;
  engine_test::Probe& b = probe("b", 300, 300);
  b.picture = engine.add_picture("hit", hit.maker());
  b.visible = false;
  frames(1);
  EXPECT_EQ(*animated.calls, 1);  // its frames were counted
  EXPECT_EQ(*hit.calls, 0);
  input(eng::InputKind::PointerDown, 300, 300);
  frames(1);
  EXPECT_EQ(*hit.calls, 1);

  const auto given = std::make_shared<const eng::PictureDef>(*animated.def);
  const eng::PictureId id = engine.add_picture(given);
  EXPECT_EQ(engine.picture_def(id), given.get());
}

TEST_F(PicturesOnDemand, AReplacedPictureKeepsItsIdAndShowsTheNewFrames) {
  CountingMaker first("pic", 40, 40), second("pic", 80, 80);
  const eng::PictureId id = engine.add_picture("pic", first.maker());
  ASSERT_NE(engine.picture_def(id), nullptr);
  EXPECT_EQ(engine.add_picture("pic", second.maker()), id);
  EXPECT_EQ(*second.calls, 0);  // made when next needed, like any other
  EXPECT_EQ(engine.picture_def(id), second.def.get());
  EXPECT_EQ(*first.calls, 1);
  EXPECT_EQ(*second.calls, 1);
  // A maker that gives nothing leaves an empty picture, drawn as nothing.
  EXPECT_EQ(engine.add_picture("pic", [] { return std::shared_ptr<const eng::PictureDef>(); }), id);
  ASSERT_NE(engine.picture_def(id), nullptr);
  EXPECT_TRUE(engine.picture_def(id)->frames.empty());
}

TEST(SoundsOnDemand, ASoundIsMadeAndUploadedWhenFirstPlayedOnce) {
  SoundNotingBackend backend{540, 960};
  Rng rng{1};
  eng::Engine engine{backend, rng};
  int made = 0;
  engine.add_sound("ding", [&made] {
    ++made;
    return eng::SoundClip{44100, std::vector<float>(100, 0.f)};
  });
  engine.add_sound("tune", [&made] {
    ++made;
    return eng::SoundClip{44100, std::vector<float>(100, 0.f)};
  });
  EXPECT_EQ(made, 0);
  engine.play_sound("ding", 1);
  engine.play_sound("ding", 1);
  engine.loop_music("tune");
  EXPECT_EQ(made, 2);
  EXPECT_EQ(backend.uploaded, (std::vector<std::string>{"ding", "tune"}));
  ASSERT_EQ(engine.sounds().size(), 2u);  // the records are as for any sound
}

// The drawing-ahead thread makes a sound before it is played; the next frame
// hands that clip to the backend, and playing it makes no other.
TEST(SoundsOnDemand, ASoundMadeAheadGoesToTheBackendAtTheNextFrame) {
  class ClipNotingBackend : public SoundNotingBackend {
   public:
    ClipNotingBackend() : SoundNotingBackend(540, 960) {}
    std::vector<float> got;
    void upload_sound(const std::string& name, const eng::SoundClip& clip) override {
      got = clip.samples;
      SoundNotingBackend::upload_sound(name, clip);
    }
  } backend;
  Rng rng{1};
  eng::Engine engine{backend, rng};
  std::atomic<int> made{0};
  engine.add_sound("tune", [&made] {
    ++made;
    return eng::SoundClip{44100, std::vector<float>(100, 0.25f)};
  });
  for (int i = 0; i < 10; ++i) engine.step_frame();  // the thread starts after the first frames
  EXPECT_TRUE(backend.uploaded.empty());
  for (int i = 0; i < 1000 && backend.uploaded.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine.step_frame();
  }
  engine.loop_music("tune");
  engine.play_sound("tune", 1);
  EXPECT_EQ(made.load(), 1);
  EXPECT_EQ(backend.uploaded, std::vector<std::string>{"tune"});
  EXPECT_EQ(backend.got, std::vector<float>(100, 0.25f));
}

// A picture the player is unlikely to see is left out of the drawing ahead,
// by the thread and between frames alike, and is still made when needed.
TEST(PicturesAhead, OneMadeOnlyWhenNeededIsNotDrawnAhead) {
  for (const bool on_the_thread : {true, false}) {
    std::atomic<int> unlikely_made{0}, likely_made{0};  // counted across threads, outliving the engine
    SoundNotingBackend backend{540, 960};
    Rng rng{1};
    eng::Engine engine{backend, rng};
    // "unlikely" added first: made ahead before the other, were it not left out.
    const auto counted = [](std::atomic<int>& made) -> eng::Engine::PictureMaker {
      return [&made, def = CountingMaker("p", 40, 40).def] {
        ++made;
        return def;
      };
    };
    const eng::PictureId rare = engine.add_picture("unlikely", counted(unlikely_made));
    engine.add_picture("likely", counted(likely_made));
    engine.make_only_when_needed("unlikely");
    engine.make_only_when_needed("never added");  // nothing to leave out
    EXPECT_EQ(engine.picture("never added"), eng::kNoPicture);
    if (on_the_thread) {
      for (int i = 0; i < 1000 && likely_made == 0; ++i) {
        engine.step_frame();  // the thread starts after the first frames
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    } else {
      while (engine.make_one_ahead()) {
      }
    }
    EXPECT_EQ(likely_made, 1) << on_the_thread;
    EXPECT_EQ(unlikely_made, 0) << on_the_thread;
    EXPECT_NE(engine.picture_def(rare), nullptr);
    EXPECT_EQ(unlikely_made, 1) << on_the_thread;
  }
}

// A picture the thread draws ahead waits packed, and comes to its first use
// as drawn, pixel for pixel, without being drawn again: each frame unpacked
// when the renderer asks for it.
TEST(PicturesAhead, OneDrawnAheadArrivesAsDrawn) {
  std::atomic<int> made{0};
  SoundNotingBackend backend{540, 960};
  Rng rng{1};
  eng::Engine engine{backend, rng};
  eng::PictureDef drawn;
  drawn.name = "drawn";
  eng::Image frame(40, 20);
  for (std::size_t i = 0; i < frame.rgba.size(); ++i) frame.rgba[i] = static_cast<std::uint8_t>(i * 7 % 251);
  drawn.frames = {frame, frame};
  const eng::PictureId id = engine.add_picture("drawn", [&made, drawn] {
    ++made;
    return std::make_shared<const eng::PictureDef>(drawn);
  });
  for (int i = 0; i < 1000 && made == 0; ++i) {
    engine.step_frame();  // the thread starts after the first frames
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // for it to be packed and put by
  const eng::PictureDef* got = engine.picture_def(id);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(made, 1);
  ASSERT_EQ(got->frames.size(), 2u);
  eng::Image scratch;
  EXPECT_TRUE(got->pixels(1, scratch).rgba == frame.rgba);
  EXPECT_EQ(made, 1);
}

TEST(DisplayChange, TheReactionComesAtTheStartOfTheFirstFrameOfANewSize) {
  SoundNotingBackend backend{540, 960};
  Rng rng{1};
  eng::Engine engine{backend, rng};
  std::vector<std::pair<int, long>> seen;  // (width, frame)
  engine.on_display_change([&seen](eng::Engine& e) {
    int w = 0, h = 0;
    e.display_size(w, h);
    seen.emplace_back(w, e.frame());
  });
  engine.step_frame();
  engine.step_frame();
  EXPECT_TRUE(seen.empty());  // the size the engine started with is no change
  backend.width = 1080;
  engine.step_frame();
  engine.step_frame();
  backend.height = 1500;
  engine.step_frame();
  EXPECT_EQ(seen, (std::vector<std::pair<int, long>>{{1080, 3}, {1080, 5}}));
}

TEST_F(PicturesOnDemand, ASoundNobodyCanHearIsNeverMade) {
  int made = 0;
  engine.add_sound("ding", [&made] {
    ++made;
    return eng::SoundClip{44100, std::vector<float>(100, 0.f)};
  });
  engine.play_sound("ding", 1);  // the headless backend has no audio device
  frames(3);                     // nor is it made ahead
  EXPECT_EQ(made, 0);
  ASSERT_EQ(engine.sounds().size(), 1u);
  EXPECT_EQ(engine.sounds()[0].name, "ding");
}


// A window's backend that has made every frame of each picture handed to it
// its own (a texture), and notes what pixels each picture had when a
// screenshot was taken.
class TexturingBackend : public SoundNotingBackend {
 public:
  TexturingBackend() : SoundNotingBackend(540, 960) {}
  std::unordered_map<eng::PictureId, const eng::PictureDef*> handed;
  std::unordered_map<eng::PictureId, std::vector<bool>> held;
  std::vector<std::size_t> shot_pixels;  // bytes of the first frame of picture 0 at each screenshot

  void upload_picture(eng::PictureId id, const eng::PictureDef& def) override {
    handed[id] = &def;
    held[id].assign(def.frames.size(), true);
    SoundNotingBackend::upload_picture(id, def);
  }
  void repoint_picture(eng::PictureId id, const eng::PictureDef& def) override { handed[id] = &def; }
  const std::vector<bool>* frames_held(eng::PictureId id) const override {
    auto it = held.find(id);
    return it == held.end() ? nullptr : &it->second;
  }
  bool screenshot(const std::string&, const eng::DrawList&) override {
    eng::Image scratch;
    shot_pixels.push_back(handed.count(0) ? handed.at(0)->pixels(0, scratch).rgba.size() : 0);
    return true;
  }
};

// Past the first frames, which keep them, a picture's pixels are packed once
// the backend holds its frames: the frames keep their sizes, and their pixels
// come unpacked whenever asked for (the backend's textures made again, a
// screenshot), without drawing the picture again.
TEST(PicturesInAWindow, PixelsArePackedOnceTheBackendHoldsThemAndUnpackedWhenAskedFor) {
  TexturingBackend backend;
  Rng rng{3};
  eng::Engine engine{backend, rng};
  auto calls = std::make_shared<int>(0);
  const eng::PictureId id = engine.add_picture("wide", [calls] {
    ++*calls;
    eng::PictureDef d;
    d.name = "wide";
    d.frames.emplace_back(100, 50);
    d.frames.emplace_back(100, 50);
    d.frames[1].rgba[4] = 77;
    d.width = 200;
    d.height = 100;
    return std::make_shared<const eng::PictureDef>(std::move(d));
  });
  ASSERT_EQ(id, 0);
  // A picture given whole has no maker to draw it again: it keeps its pixels.
  eng::PictureDef whole;
  whole.name = "whole";
  whole.frames.emplace_back(10, 10);
  const eng::PictureId kept = engine.add_picture(std::move(whole));

  ASSERT_NE(engine.picture_def(id), nullptr);
  engine.step_frame();
  engine.present();
  EXPECT_FALSE(engine.picture_def(id)->frames.at(0).rgba.empty());  // the first frames keep them
  while (engine.frame() < 10) engine.step_frame();
  engine.present();
  const eng::PictureDef* packed = engine.picture_def(id);
  EXPECT_EQ(backend.handed.at(id), packed);  // the backend is told of the new address
  ASSERT_EQ(packed->frames.size(), 2u);
  for (const eng::Image& frame : packed->frames) {
    EXPECT_TRUE(frame.rgba.empty());
    EXPECT_EQ(frame.width, 100);  // sizes kept: elements are placed and hit by them
    EXPECT_EQ(frame.height, 50);
  }
  EXPECT_DOUBLE_EQ(packed->frame_width(), 200);
  eng::Image scratch;
  const eng::Image& second = packed->pixels(1, scratch);
  ASSERT_EQ(second.rgba.size(), 100u * 50u * 4u);
  EXPECT_EQ(second.rgba[4], 77);
  EXPECT_EQ(engine.picture_def(kept)->frames.at(0).rgba.size(), 10u * 10u * 4u);

  EXPECT_TRUE(engine.screenshot("unused.png"));
  EXPECT_EQ(backend.shot_pixels, std::vector<std::size_t>{100u * 50u * 4u});
  EXPECT_EQ(*calls, 1);
}

}  // namespace
