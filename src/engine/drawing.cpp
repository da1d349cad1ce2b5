// The drawing phase and the drawing calls: elements and particle systems by
// depth into the frame's draw list, with records of the texts and pictures.
#include <algorithm>
#include <cmath>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/engine_impl.h"
#include "engine/text_layout.h"

namespace eng {

namespace {
constexpr const char* kDiscName = "engine particle disc";
constexpr int kDiscSize = 64;

// A white disc whose opacity falls off smoothly towards its rim.
PictureDef soft_disc() {
  PictureDef def;
  def.name = kDiscName;
  Image img(kDiscSize, kDiscSize);
  const double r = kDiscSize / 2.0;
  for (int py = 0; py < kDiscSize; ++py) {
    for (int px = 0; px < kDiscSize; ++px) {
      // The distance of the pixel's centre from the disc's centre, in radii. A corner pixel lies
      // about 1.39 radii out, so the clamp below makes it fully transparent.
      const double d = std::hypot(px + 0.5 - r, py + 0.5 - r) / r;
      const double t = std::clamp(1.0 - d, 0.0, 1.0);
      // This curve is level at both ends, so neither the centre nor the rim shows an edge. Halfway
      // out t is 0.5 and a is 0.5, stored as 128.
      const double a = t * t * (3 - 2 * t);
      std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(py) * kDiscSize + static_cast<std::size_t>(px)) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
    }
  }
  def.frames.push_back(std::move(img));
  return def;
}

// The width function keeps a reference to the backend, so the metrics must not outlive it; the
// callers here use them for one layout only.
FontMetrics metrics_of(const Backend& b, Font f) {
  FontMetrics m;
  m.width = [&b, f](const std::string& line) { return b.text_width(f, line); };
  m.font_height = b.font_height(f);
  m.line_height = b.line_height(f);
  return m;
}
}  // namespace

PictureId Engine::shape_picture(const ParticleType& t) {
  const char* name = nullptr;
  // Made (and handed to the backend) before the particle's sprite names it.
  switch (t.shape) {
    case ParticleShape::Picture: picture_def(t.picture); return t.picture;
    case ParticleShape::Star: name = "particle_star"; break;
    case ParticleShape::Flare: name = "particle_flare"; break;
    case ParticleShape::Smoke: name = "particle_smoke"; break;
  }
  // Asking for the definition makes the picture if need be, so a name that is registered but
  // yields no picture falls back to the disc as well.
  if (const PictureId id = picture(name); id != kNoPicture && picture_def(id)) return id;
  if (impl_->disc == kNoPicture) impl_->disc = add_picture(soft_disc());
  return impl_->disc;
}

void Engine::run_drawing_phase() {
  Impl& m = *impl_;
  DrawList& list = m.list;
  list.clear();
  list.view_width = view_w_;
  list.view_height = view_h_;
  list.background = background_;
  texts_.clear();
  drawn_pictures_.clear();

  auto& items = m.draw_items;
  items.clear();
  for (const auto& e : m.elements)
    if (e->alive_ && e->visible) items.push_back({e->depth, 0, e->order_, e.get(), kNoSystem});
  m.particles.systems_into(m.system_ids);
  for (SystemId s : m.system_ids) items.push_back({m.particles.depth(s), 1, s, nullptr, s});
  // A larger depth is farther back and comes first. At equal depth elements (kind 0) go before
  // particle systems (kind 1), so sparks lie over the elements of their own depth, and after that
  // the older one goes first.
  std::sort(items.begin(), items.end(), [](const Impl::DrawItem& a, const Impl::DrawItem& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.order < b.order;
  });

  const ParticleWorld::ShapePicture shape = [this](const ParticleType& t) { return shape_picture(t); };
  // The drawing calls do nothing unless this is set, so a call from a step or a timer leaves no
  // trace in the frame.
  m.drawing = true;
  for (const Impl::DrawItem& item : items) {
    draw_depth_ = item.depth;
    if (item.element) {
      // An earlier draw may have destroyed this element. Its pointer still holds, because elements
      // are only taken out of the list after the phase.
      if (item.element->alive_) item.element->draw();
    } else {
      m.particles.draw(item.system, list, shape);
    }
  }
  m.drawing = false;
  draw_depth_ = 0;
}

void Engine::draw_picture(PictureId id, int frame, double x, double y, double xscale, double yscale, double angle,
                          Colour blend, double alpha) {
  if (!impl_->drawing) return;
  const PictureDef* def = picture_def(id);
  if (!def || def->frames.empty()) return;
  const int n = static_cast<int>(def->frames.size());
  // Wraps any frame number into the picture, negative ones too: with 4 frames, 5 becomes 1, and -1
  // gives -1 + 4 = 3.
  frame = ((frame % n) + n) % n;
  SpriteCmd c;
  c.picture = id;
  c.frame = frame;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.blend = blend;
  c.alpha = alpha;
  impl_->list.add(c);
  drawn_pictures_.push_back({def->name, frame, x, y, xscale, yscale, angle, alpha, blend, draw_depth_});
}

void Engine::draw_rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha) {
  if (!impl_->drawing) return;
  // The corners may come in any order; the list gets the upper left one first.
  impl_->list.add(RectCmd{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour, alpha});
}

void Engine::draw_text(double x, double y, const std::string& text, const TextStyle& style) {
  if (!impl_->drawing) return;
  // The backend receives finished lines with their places and sizes, while the record below keeps
  // the whole text with the position and alignment it was asked for.
  const TextBlock block = layout_text(x, y, text, style, metrics_of(backend_, style.font));
  for (const PlacedLine& line : block.lines) {
    if (line.text.empty()) continue;  // an empty line only takes its place
    TextCmd c;
    c.text = line.text;
    c.font = style.font;
    c.x = line.x;
    c.y = line.y;
    c.width = line.width;
    c.height = line.height;
    c.xscale = style.xscale;
    c.yscale = style.yscale;
    c.colour = style.colour;
    c.alpha = style.alpha;
    impl_->list.add(std::move(c));
  }
  DrawnText record;
  record.text = text;
  record.x = x;
  record.y = y;
  record.font = style.font;
  record.colour = style.colour;
  record.xscale = style.xscale;
  record.yscale = style.yscale;
  record.alpha = style.alpha;
  record.halign = style.halign;
  record.valign = style.valign;
  record.depth = draw_depth_;
  // A text without any visible line keeps this empty area at its anchor. Otherwise the first
  // visible line replaces it, so that the anchor itself does not stretch the box.
  record.left = record.right = x;
  record.top = record.bottom = y;
  bool first = true;
  for (const PlacedLine& line : block.lines) {
    if (line.text.empty()) continue;
    record.left = first ? line.x : std::min(record.left, line.x);
    record.right = first ? line.x + line.width : std::max(record.right, line.x + line.width);
    record.top = first ? line.y : std::min(record.top, line.y);
    record.bottom = first ? line.y + line.height : std::max(record.bottom, line.y + line.height);
    first = false;
  }
  texts_.push_back(std::move(record));
}

// Uses the same layout and metrics as draw_text, so the size agrees with what is drawn. It draws
// nothing and also works outside the drawing phase.
TextSize Engine::measure_text(const std::string& text, const TextStyle& style) const {
  const TextBlock block = layout_text(0, 0, text, style, metrics_of(backend_, style.font));
  return {block.width, block.height};
}

std::vector<std::string> Engine::wrap_lines(const std::string& text, const TextStyle& style) const {
  const Backend& b = backend_;
  const Font f = style.font;
  return wrap_text(text, style.wrap_width, [&b, f](const std::string& line) { return b.text_width(f, line); });
}

}  // namespace eng
