// The drawing phase: order by depth, the draw list, and the records of the
// texts and pictures of the last drawn frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text_layout.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

// An element that draws one text with the given style.
class Writer : public eng::Element {
 public:
  // The style is copied in, so a test can change or reuse its own style afterwards without
  // altering what this element draws.
  Writer(std::string text, eng::TextStyle style) : text_(std::move(text)), style_(style) {}
  // Text has to be drawn from here, in the drawing phase, for it to reach the draw list and the
  // records. The element's own position serves as the text's anchor point.
  void draw() override { engine().draw_text(x, y, text_, style_); }

 private:
  std::string text_;
  eng::TextStyle style_;
};

// Joins name and depth, as in "far@10", so that one comparison of lists checks which pictures were
// drawn, their depths and their order.
std::vector<std::string> drawn_names(const eng::Engine& e) {
  std::vector<std::string> out;
  for (const auto& p : e.pictures()) out.push_back(p.picture + "@" + std::to_string(p.depth));
  return out;
}

// The elements are created out of depth order, so creation order alone cannot pass. "mid1" and
// "mid2" share depth 0 and must keep the order they were created in, while "hidden" at depth 3
// would show up between "far" and "mid1" if it were drawn.
TEST_F(EngineTest, ElementsAndParticleSystemsDrawLargerDepthFirstElementsFirstAtEqualDepth) {
  const char* names[] = {"near", "far", "mid1", "hidden", "mid2"};
  const int depths[] = {-5, 10, 0, 3, 0};
  for (int i = 0; i < 5; ++i) {
    eng::Element& e = engine.create<eng::Element>(0, 0);
    e.picture = picture(names[i]);
    e.depth = depths[i];
    e.visible = std::string(names[i]) != "hidden";
  }
  const eng::SystemId sys = engine.create_particle_system(0);
  // One particle at x 5, while the elements all stand at x 0, so its sprite can be told apart by
  // position in the draw list.
  engine.burst(sys, eng::ParticleType{}, 5, 5, 1);
  frames(1);
  EXPECT_EQ(drawn_names(engine), (std::vector<std::string>{"far@10", "mid1@0", "mid2@0", "near@-5"}));

  // In the draw list the particle system's sprite comes after the elements of its depth.
  const eng::DrawList& list = engine.draw_list();
  // Four visible elements and one particle make five. The check is an ASSERT because the lines
  // below index entries 3 and 4. The particle is in this list but not among the records that
  // drawn_names reads.
  ASSERT_EQ(list.order.size(), 5u);
  EXPECT_EQ(list.sprites[list.order[3].index].x, 5);
  EXPECT_EQ(list.sprites[list.order[4].index].picture, engine.picture("near"));
}

TEST_F(EngineTest, TheDefaultDrawShowsThePictureWithTheElementsLooks) {
  eng::Element& e = engine.create<eng::Element>(40, 60);
  e.picture = picture("strip", 10, 10, 3);
  // With three frames, 4.7 less one full round of 3 is 1.7, and dropping the fraction leaves 1.
  // Rounding would give 2.
  e.frame = 4.7;  // wraps to frame 1
  e.xscale = 2;
  e.yscale = 0.5;
  e.angle = 30;
  e.blend = eng::kYellow;
  e.alpha = 0.25;
  frames(1);
  ASSERT_EQ(engine.draw_list().sprites.size(), 1u);
  const eng::SpriteCmd& s = engine.draw_list().sprites[0];
  EXPECT_EQ(s.frame, 1);
  EXPECT_EQ(s.x, 40);
  EXPECT_EQ(s.y, 60);
  EXPECT_EQ(s.xscale, 2);
  EXPECT_EQ(s.yscale, 0.5);
  EXPECT_EQ(s.angle, 30);
  EXPECT_EQ(s.blend, eng::kYellow);
  EXPECT_EQ(s.alpha, 0.25);
  ASSERT_EQ(engine.pictures().size(), 1u);
  // The record holds the wrapped frame too, not the raw 4.7 of the element.
  EXPECT_EQ(engine.pictures()[0].frame, 1);
}

TEST_F(EngineTest, TextLinesArePlacedByTheAlignmentAndRecordedOncePerCall) {
  using eng::HAlign;
  using eng::VAlign;
  struct Case {
    HAlign h;
    VAlign v;
    double fx, fy;  // the share of the width and height left of and above the point
  };
  const Case cases[] = {{HAlign::Left, VAlign::Top, 0, 0},
                        {HAlign::Center, VAlign::Middle, 0.5, 0.5},
                        {HAlign::Right, VAlign::Bottom, 1, 1},
                        {HAlign::Center, VAlign::Top, 0.5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.h) << " " << static_cast<int>(c.v));
    // The writer of the case before must go, or its text would be drawn as well and the count of
    // one text below would fail.
    for (eng::Element* e : engine.elements()) e->destroy();
    eng::TextStyle style;
    style.font = eng::Font::Cartoon65;
    style.halign = c.h;
    style.valign = c.v;
    style.xscale = 2;
    style.yscale = 0.5;
    style.colour = eng::kBlue;
    engine.create<Writer>(500, 800, "Tiles Left ", style).depth = 7;
    frames(1);
    // The measured size is that of the unscaled text, so the scales 2 and 0.5 are applied in the
    // expectations. Nothing here depends on the font's actual metrics.
    const eng::TextSize size = engine.measure_text("Tiles Left ", style);
    ASSERT_EQ(engine.draw_list().texts.size(), 1u);
    const eng::TextCmd& t = engine.draw_list().texts[0];
    EXPECT_DOUBLE_EQ(t.width, size.width * 2);
    EXPECT_DOUBLE_EQ(t.height, size.height * 0.5);
    // If the scaled width were 200, the line would start at 500 for Left, at 400 for Center and at
    // 300 for Right.
    EXPECT_DOUBLE_EQ(t.x, 500 - c.fx * t.width);
    EXPECT_DOUBLE_EQ(t.y, 800 - c.fy * t.height);
    EXPECT_EQ(t.colour, eng::kBlue);
    ASSERT_EQ(engine.texts().size(), 1u);
    const eng::DrawnText& r = engine.texts()[0];
    EXPECT_EQ(r.text, "Tiles Left ");
    EXPECT_EQ(r.halign, c.h);
    EXPECT_EQ(r.valign, c.v);
    EXPECT_EQ(r.depth, 7);
    // The record keeps the anchor point as it was passed in, whereas the draw command's x is the
    // aligned left edge.
    EXPECT_EQ(r.x, 500);
    EXPECT_EQ(r.font, eng::Font::Cartoon65);
  }
}

TEST_F(EngineTest, AWrappedTextIsOneRecordOfManyCentredLines) {
  eng::TextStyle style;
  style.halign = eng::HAlign::Center;
  style.wrap_width = 0;  // every blank breaks
  style.line_sep = 50;
  // The blank and the "\r\n" after "Menu?" both break, yet together they must not leave an empty
  // line between "Menu?" and "You".
  const std::string text = "Return to Main Menu? \r\nYou will";
  engine.create<Writer>(540, 100, text, style);
  frames(1);
  EXPECT_EQ(engine.wrap_lines(text, style), (std::vector<std::string>{"Return", "to", "Main", "Menu?", "You", "will"}));
  const auto& lines = engine.draw_list().texts;
  ASSERT_EQ(lines.size(), 6u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The lines differ in width, so their left edges differ, but each has its middle on the
    // anchor. Their tops are 50 apart, from 100 for the first to 350 for the sixth.
    EXPECT_DOUBLE_EQ(lines[i].x + lines[i].width / 2, 540);
    EXPECT_DOUBLE_EQ(lines[i].y, 100 + 50.0 * static_cast<double>(i));
  }
  ASSERT_EQ(engine.texts().size(), 1u);
  const eng::DrawnText& r = engine.texts()[0];
  // The record holds the text as passed, line break included, and not the wrapped lines.
  EXPECT_EQ(r.text, text);
  // Its drawn box holds every line: the widest sets the sides, the first the top, the last the bottom.
  double left = 540, right = 540;
  // Starting both sides from 540 is sound because every centred line spans that point.
  for (const eng::TextCmd& l : lines) {
    left = std::min(left, l.x);
    right = std::max(right, l.x + l.width);
  }
  EXPECT_DOUBLE_EQ(r.left, left);
  EXPECT_DOUBLE_EQ(r.right, right);
  EXPECT_DOUBLE_EQ(r.top, 100);
  EXPECT_DOUBLE_EQ(r.bottom, lines.back().y + lines.back().height);
}

// The wrapping takes its measure as a function, so it is tested here without an engine or a font.
TEST(TextWrap, BreaksAtBlanksToFitTheWidthMeasuredBeforeScaling) {
  // Ten units a character, so that widths are easy to reckon.
  const eng::LineWidthFn width = [](const std::string& s) { return 10.0 * static_cast<double>(s.size()); };
  struct Case {
    const char* text;
    double wrap_width;
    std::vector<std::string> lines;
  };
  // "Tiles Left 20" has 13 characters and is 130 wide, so it fits at 130 and breaks at 129: the
  // limit is inclusive. The blank at which a line is wrapped is dropped, but with wrapping off the
  // blank before a "\r\n" stays, as in "Rules ".
  const Case cases[] = {
      {"Tiles Left 20", 110, {"Tiles Left", "20"}},        // "Tiles Left" is exactly 100 wide
      {"Tiles Left 20", 130, {"Tiles Left 20"}},           // exactly as wide as the width
      {"Tiles Left 20", 129, {"Tiles Left", "20"}},
      {"Congratulations you won", 50, {"Congratulations", "you", "won"}},  // a long word stands alone
      {"a  b", 40, {"a  b"}},                              // blanks between words on a line are kept
      {"one two three", 0, {"one", "two", "three"}},       // 0: every blank breaks
      {"one two three", -1, {"one two three"}},            // negative: never wraps
      {"Rules \r\n\r\nScoring", -1, {"Rules ", "", "Scoring"}},      // "\r\n" always breaks
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::wrap_text(c.text, c.wrap_width, width), c.lines) << c.text << " at " << c.wrap_width;
  }
}

TEST_F(EngineTest, TheWrapWidthIsMeasuredBeforeTheTextIsScaled) {
  eng::TextStyle style;
  // One unit of slack lets "Tiles Left" fit while " 20" does not.
  style.wrap_width = engine.measure_text("Tiles Left", style).width + 1;
  const auto at_one = engine.wrap_lines("Tiles Left 20", style);
  // Were the tripled width held against the limit, "Tiles Left" itself would be too wide and would
  // break as well.
  style.xscale = style.yscale = 3;
  EXPECT_EQ(engine.wrap_lines("Tiles Left 20", style), at_one);
  EXPECT_EQ(at_one, (std::vector<std::string>{"Tiles Left", "20"}));
}

TEST_F(EngineTest, TheRecordsDescribeOnlyTheLastDrawnFrameAndDrawingElsewhereIsLost) {
  Probe& p = probe("p");
  // Steps run before the drawing phase, so a text drawn here belongs to no drawing and must leave
  // no record.
  p.on_step_do = [](Probe& self) { self.engine().draw_text(0, 0, "lost", eng::TextStyle{}); };
  frames(1);
  EXPECT_TRUE(engine.texts().empty());
  EXPECT_EQ(engine.pictures().size(), 1u);
  // The probe stays alive but is no longer drawn, so the picture recorded a frame ago must vanish
  // instead of being carried over.
  p.visible = false;
  frames(1);
  EXPECT_TRUE(engine.pictures().empty());
  EXPECT_TRUE(engine.draw_list().order.empty());
}

TEST_F(EngineTest, AParticleKeepsItsStartOpacityUntilItsFadeBegins) {
  const eng::SystemId sys = engine.create_particle_system(0);
  eng::ParticleType t;
  // Equal bounds take chance out of the lifetime, so the ages below are exact.
  t.life_min = t.life_max = 10;
  t.alpha_start = 1;
  t.alpha_end = 0;
  std::vector<double> seen;
  for (double fade_from : {0.0, 0.6}) {
    t.fade_from = fade_from;
    // Removes the particle of the pass before. Otherwise sprite 0 could still be the old one.
    engine.clear_particles(sys);
    engine.burst(sys, t, 0, 0, 1);
    seen.clear();
    for (int i = 0; i < 10; ++i) {
      frames(1);
      seen.push_back(engine.draw_list().sprites.at(0).alpha);
    }
    // Drawn at ages 1 to 10 of 10: fading over the whole life, or opaque to 60 % and then down to 0.
    EXPECT_NEAR(seen[4], fade_from > 0 ? 1 : 0.5, 1e-9) << fade_from;
    // Index 8 is age 9. Fading from 0.6, it is (0.9 - 0.6) / 0.4 = 0.75 of the way down, leaving
    // 0.25; fading from the start leaves 1 - 0.9 = 0.1.
    EXPECT_NEAR(seen[8], fade_from > 0 ? 0.25 : 0.1, 1e-9) << fade_from;
  }
}

TEST_F(EngineTest, ParticlesAgeOutAndDrawWithTheRegisteredShapeOrASoftDisc) {
  const eng::SystemId sys = engine.create_particle_system(0);
  eng::ParticleType star;
  star.life_min = star.life_max = 3;
  engine.burst(sys, star, 100, 100, 40);
  EXPECT_EQ(engine.particle_count(sys), 40u);
  frames(1);
  // No particle picture has been registered yet, so the sprite must refer to one the engine
  // supplies itself, 64 by 64.
  const eng::PictureDef* disc = engine.picture_def(engine.draw_list().sprites.at(0).picture);
  ASSERT_NE(disc, nullptr);
  EXPECT_EQ(disc->frames.at(0).width, 64);
  EXPECT_EQ(disc->frames.at(0).height, 64);

  // Registered while the particles are already alive: they take up the new picture in the next
  // frame, so the choice is not fixed at the burst.
  const eng::PictureId registered = picture("particle_star", 8, 8);
  frames(1);
  EXPECT_EQ(engine.draw_list().sprites.at(0).picture, registered);
  frames(1);
  EXPECT_EQ(engine.particle_count(), 40u);  // drawn in as many frames as its life
  frames(1);
  EXPECT_EQ(engine.particle_count(), 0u);

  const eng::EmitterId em = engine.create_emitter(sys);
  engine.set_emitter_position(sys, em, 10, 10);
  engine.emitter_stream(sys, em, star, 5);
  frames(10);
  // Five particles join per frame and each lasts three frames, so the count levels off at 5 * 3 =
  // 15 however long the stream runs.
  EXPECT_EQ(engine.particle_count(sys), 15u);
  engine.clear_particles(sys);
  EXPECT_EQ(engine.particle_count(sys), 0u);
}

}  // namespace
}  // namespace engine_test
