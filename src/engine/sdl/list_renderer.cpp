#include "engine/sdl/list_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/fonts.h"
#include "engine/sdl/ttf_fonts.h"

namespace eng {
namespace {

Uint8 alpha_byte(double a) { return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

// Upright pictures snap both edges to whole pixels, so that pictures laid
// edge to edge at a fractional size (the board's cells) leave no seam.
FloatRect snapped(const FloatRect& r) {
  const double left = std::round(r.x), top = std::round(r.y);
  return {left, top, std::round(r.x + r.w) - left, std::round(r.y + r.h) - top};
}

// Copies `t` into the rectangle `to` in pixels, mirrored as `flip` says,
// turned clockwise by `angle` degrees around `centre` (measured from the
// rectangle's top-left).
void copy_texture(SDL_Renderer* r, SDL_Texture* t, const FloatRect& to, int flip, double angle, SDL_FPoint centre) {
  const SDL_FRect dst{static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w),
                      static_cast<float>(to.h)};
  SDL_RenderCopyExF(r, t, nullptr, &dst, angle, angle == 0 ? nullptr : &centre, static_cast<SDL_RendererFlip>(flip));
}

int flip_of(double sx, double sy) {
  return (sx < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) | (sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// The font to rasterise a line with, before it is stretched into its
// rectangle: the smallest of the three sizes at least as tall as the line is
// on screen, so that a much shrunk or enlarged line still looks smooth. At one
// pixel a design unit this is the line's own font.
Font raster_font(Font asked, double pixel_height) {
  TTF_Font* own = ttf_font(asked);
  if (!own) return asked;
  const double own_height = TTF_FontHeight(own);
  if (own_height <= 0) return asked;
  // Heights compared as a share of the line's font, with a little room for rounding.
  const double needed = pixel_height / own_height * font_size(asked) - 0.5;
  for (Font f : {Font::Cartoon40, Font::Cartoon65, Font::Cartoon100})
    if (font_size(f) >= needed && ttf_font(f)) return f;
  return Font::Cartoon100;
}

}  // namespace

ListRenderer::ListRenderer(SDL_Renderer* renderer, PictureLookup pictures, FrameTextures frame_textures,
                           std::size_t text_cache_bytes)
    : renderer_(renderer), pictures_(std::move(pictures)), frame_textures_(frame_textures),
      text_budget_(text_cache_bytes) {}

ListRenderer::~ListRenderer() {
  for (auto& [id, f] : frames_)
    for (const FrameTexture& t : f.textures)
      if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& c : texts_)
    if (c.texture) SDL_DestroyTexture(c.texture);
}

void ListRenderer::forget(PictureId id) {
  auto it = frames_.find(id);
  if (it == frames_.end()) return;
  for (const FrameTexture& t : it->second.textures)
    if (t.texture) SDL_DestroyTexture(t.texture);
  frames_.erase(it);
}

void ListRenderer::upload(PictureId id) { forget(id); }

const std::vector<bool>* ListRenderer::made_frames(PictureId id) const {
  auto it = frames_.find(id);
  return it == frames_.end() ? nullptr : &it->second.made;
}

void ListRenderer::repoint(PictureId id, const PictureDef& def) {
  auto it = frames_.find(id);
  if (it == frames_.end()) return;
  if (def.frames.size() != it->second.textures.size()) {
    forget(id);
    return;
  }
  it->second.def = &def;
}

ListRenderer::Frames* ListRenderer::frames_of(PictureId id) {
  if (auto it = frames_.find(id); it != frames_.end()) return &it->second;
  const PictureDef* def = pictures_ ? pictures_(id) : nullptr;
  if (!def) return nullptr;
  Frames f;
  f.def = def;
  f.textures.assign(def->frames.size(), FrameTexture{});
  f.made.assign(def->frames.size(), false);
  return &frames_.emplace(id, std::move(f)).first->second;
}

// Every frame of a picture that comes with its pixels is made a texture at the
// picture's first use, so that the engine can let go of all of them at once
// (copying none). A picture giving its frames when asked has only the frames
// shown made, each painted (or unpacked) for the texture and let go of.
const ListRenderer::FrameTexture& ListRenderer::texture_for(Frames& f, std::size_t index, bool drawn_small) {
  const bool lean = frame_textures_ == FrameTextures::Lean && f.given_again();
  const bool half = lean && drawn_small;
  FrameTexture& t = f.textures[index];
  if (!half) t.full_needed_in = draws_;
  if (f.made[index]) {
    const bool sharper_needed = t.half && !half;
    const bool half_will_do = half && !t.half && t.texture && draws_ - t.full_needed_in > kDrawsKept;
    if (!sharper_needed && !half_will_do) {
      t.drawn_in = draws_;
      return t;
    }
    if (t.texture) SDL_DestroyTexture(t.texture);
    f.made[index] = false;
  }
  const bool one_by_one = f.given_again();
  for (std::size_t i = 0; i < f.made.size(); ++i)
    if (!f.made[i] && (i == index || !one_by_one)) {
      Image drawn;
      const unsigned long full_needed_in = f.textures[i].full_needed_in;
      f.textures[i] = texture_of(f.def->pixels(i, drawn), i == index && half);
      f.textures[i].drawn_in = draws_;
      f.textures[i].full_needed_in = full_needed_in;
      f.made[i] = true;
    }
  return t;
}

ListRenderer::FrameTexture ListRenderer::texture_of(const Image& img, bool half) const {
  FrameTexture made;
  if (img.width <= 0 || img.height <= 0 ||
      img.rgba.size() < static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 4)
    return made;
  made.frame_w = img.width;
  made.frame_h = img.height;
  made.part = frame_textures_ == FrameTextures::Lean ? visible_part(img) : PixelRect{0, 0, img.width, img.height};
  if (made.part.empty()) return made;  // nothing to draw
  HalfPart halved;
  const Image* source = &img;
  PixelRect from = made.part;
  if (half) {
    halved = halved_part(img, made.part);
    made.part = halved.covers;
    made.half = true;
    source = &halved.pixels;
    from = {0, 0, halved.pixels.width, halved.pixels.height};
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, from.w, from.h);
  if (!t) return made;
  const std::size_t first = (static_cast<std::size_t>(from.y) * source->width + from.x) * 4;
  SDL_UpdateTexture(t, nullptr, source->rgba.data() + first, source->width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  made.texture = t;
  return made;
}

// A frame let go of is unpacked again in a fraction of a millisecond. The
// browser keeps no packed frames (its build has no zlib): it would paint a
// turning tile's frames afresh at every turn, so it keeps them all.
void ListRenderer::let_go_of_undrawn_frames() {
#if !defined(__EMSCRIPTEN__)
  if (frame_textures_ != FrameTextures::Lean) return;
  for (auto& [id, f] : frames_) {
    if (!f.given_again()) continue;
    for (std::size_t i = 0; i < f.made.size(); ++i) {
      FrameTexture& t = f.textures[i];
      if (!f.made[i] || t.drawn_in + kDrawsKept >= draws_) continue;
      if (t.texture) SDL_DestroyTexture(t.texture);
      t.texture = nullptr;
      f.made[i] = false;
    }
  }
#endif
}

const ListRenderer::CachedText* ListRenderer::text_texture(Font font_id, Colour colour, const std::string& text) {
  std::string key;
  key.reserve(text.size() + 16);
  key += std::to_string(static_cast<int>(font_id));
  key += ':';
  key += std::to_string(colour);
  key += ':';
  key += text;
  if (auto it = text_index_.find(key); it != text_index_.end()) {
    texts_.splice(texts_.begin(), texts_, it->second);
    it->second->drawn_in = draws_;
    return &*it->second;
  }
  TTF_Font* font = ttf_font(font_id);
  if (!font) return nullptr;
  const SDL_Color fg{static_cast<Uint8>(colour_red(colour)), static_cast<Uint8>(colour_green(colour)),
                     static_cast<Uint8>(colour_blue(colour)), 255};
  SDL_Surface* s = nullptr;
  {
    const std::lock_guard<std::mutex> lock(font_library_mutex());
    s = TTF_RenderUTF8_Blended(font, text.c_str(), fg);
  }
  if (!s) return nullptr;
  CachedText line;
  line.line_w = s->w;
  line.line_h = s->h;
  line.part = {0, 0, s->w, s->h};
  SDL_Surface* argb =
      s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb && frame_textures_ == FrameTextures::Lean && SDL_LockSurface(argb) == 0) {
    // ARGB8888 is a 32-bit word: its alpha is the highest byte, first or last in memory.
    const int alpha_byte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
    line.part = visible_part(static_cast<const std::uint8_t*>(argb->pixels), argb->w, argb->h,
                             static_cast<std::size_t>(argb->pitch), alpha_byte);
    SDL_UnlockSurface(argb);
  }
  if (argb && !line.part.empty()) {
    line.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, line.part.w, line.part.h);
    if (line.texture) {
      const std::size_t first =
          static_cast<std::size_t>(line.part.y) * argb->pitch + static_cast<std::size_t>(line.part.x) * 4;
      SDL_UpdateTexture(line.texture, nullptr, static_cast<const std::uint8_t*>(argb->pixels) + first, argb->pitch);
    }
  }
  if (argb && argb != s) SDL_FreeSurface(argb);
  SDL_FreeSurface(s);
  if (!argb || (!line.texture && !line.part.empty())) return nullptr;  // no texture: tried again next time
  // A line with no ink (spaces) is kept without a texture, so as not to be rendered again each frame.
  if (line.texture) {
    line.bytes = static_cast<std::size_t>(line.part.w) * static_cast<std::size_t>(line.part.h) * 4;
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
  }
  line.key = key;
  line.drawn_in = draws_;
  texts_.push_front(std::move(line));
  text_bytes_ += texts_.front().bytes;
  text_index_.emplace(std::move(key), texts_.begin());
  return &texts_.front();
}

// Past the budget, the lines used longest ago go; never one the frame just
// drawn used, so that a screen with more text than the budget is not drawn
// afresh each frame.
void ListRenderer::trim_texts() {
  while (text_bytes_ > text_budget_ && !texts_.empty() && texts_.back().drawn_in != draws_) {
    if (texts_.back().texture) SDL_DestroyTexture(texts_.back().texture);
    text_bytes_ -= texts_.back().bytes;
    text_index_.erase(texts_.back().key);
    texts_.pop_back();
  }
}

void ListRenderer::draw_sprite(const SpriteCmd& c, double scale) {
  Frames* f = frames_of(c.picture);
  if (!f || f->textures.empty()) return;
  const int n = static_cast<int>(f->textures.size());
  const int index = ((c.frame % n) + n) % n;
  // Placed by the picture's size in picture units, whatever the frame's pixels.
  const double pw = f->def->frame_width(), ph = f->def->frame_height();
  const Image& frame = f->def->frames[static_cast<std::size_t>(index)];
  const bool small =
      std::abs(pw * c.xscale * scale) * 2 <= frame.width && std::abs(ph * c.yscale * scale) * 2 <= frame.height;
  const FrameTexture& made = texture_for(*f, static_cast<std::size_t>(index), small);
  SDL_Texture* tex = made.texture;
  if (!tex) return;
  const double ox = f->def->origin_x < 0 ? pw / 2.0 : f->def->origin_x;
  const double oy = f->def->origin_y < 0 ? ph / 2.0 : f->def->origin_y;
  const double sx = c.xscale * scale, sy = c.yscale * scale;
  // The origin's place inside the drawn rectangle; a mirrored side counts from the other end.
  const double cx = sx >= 0 ? ox * sx : (pw - ox) * -sx;
  const double cy = sy >= 0 ? oy * sy : (ph - oy) * -sy;
  const double left = c.x * scale - cx, top = c.y * scale - cy;
  const double w = pw * std::abs(sx), h = ph * std::abs(sy);

  SDL_SetTextureColorMod(tex, static_cast<Uint8>(colour_red(c.blend)), static_cast<Uint8>(colour_green(c.blend)),
                         static_cast<Uint8>(colour_blue(c.blend)));
  SDL_SetTextureAlphaMod(tex, alpha_byte(c.alpha));
  SDL_SetTextureBlendMode(tex, c.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  // The engine turns counter-clockwise, SDL clockwise.
  const int flip = flip_of(sx, sy);
  const FloatRect whole = c.angle == 0 ? snapped({left, top, w, h}) : FloatRect{left, top, w, h};
  const FloatRect at = place_part(whole, made.part, made.frame_w, made.frame_h, flip & SDL_FLIP_HORIZONTAL,
                                  flip & SDL_FLIP_VERTICAL);
  // A part turns around the same point of the picture as the whole frame would.
  const SDL_FPoint centre{static_cast<float>(cx - (at.x - whole.x)), static_cast<float>(cy - (at.y - whole.y))};
  copy_texture(renderer_, tex, at, flip, -c.angle, centre);
}

void ListRenderer::draw_rect(const RectCmd& c, double scale) {
  const double x1 = std::min(c.x1, c.x2) * scale, x2 = std::max(c.x1, c.x2) * scale;
  const double y1 = std::min(c.y1, c.y2) * scale, y2 = std::max(c.y1, c.y2) * scale;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(colour_red(c.colour)), static_cast<Uint8>(colour_green(c.colour)),
                         static_cast<Uint8>(colour_blue(c.colour)), alpha_byte(c.alpha));
  const SDL_FRect r{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                    static_cast<float>(y2 - y1)};
  SDL_RenderFillRectF(renderer_, &r);
}

void ListRenderer::draw_text(const TextCmd& c, double scale) {
  if (c.text.empty() || c.width == 0 || c.height == 0) return;
  const CachedText* line = text_texture(raster_font(c.font, std::abs(c.height * scale)), c.colour, c.text);
  if (!line || !line->texture) return;
  SDL_SetTextureAlphaMod(line->texture, alpha_byte(c.alpha));
  // A negative size mirrors the line within the rectangle it covers.
  const double w = c.width * scale, h = c.height * scale;
  const double left = w < 0 ? c.x * scale + w : c.x * scale, top = h < 0 ? c.y * scale + h : c.y * scale;
  const int flip = flip_of(w, h);
  const FloatRect at = place_part(snapped({left, top, std::abs(w), std::abs(h)}), line->part, line->line_w,
                                  line->line_h, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL);
  copy_texture(renderer_, line->texture, at, flip, 0, SDL_FPoint{0, 0});
}

void ListRenderer::draw(const DrawList& list, const ViewFit* fit) {
  ++draws_;
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  double scale = list.view_width > 0 ? out_w / list.view_width : 1;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Color bg{static_cast<Uint8>(colour_red(list.background)), static_cast<Uint8>(colour_green(list.background)),
                     static_cast<Uint8>(colour_blue(list.background)), 255};
  if (fit) {
    // Every pixel is filled once: black bars beside (or above and below) the
    // view, then the view's own area, as its own little screen, in its background.
    const SDL_Rect area{static_cast<int>(std::lround(fit->x)), static_cast<int>(std::lround(fit->y)),
                        static_cast<int>(std::lround(fit->w)), static_cast<int>(std::lround(fit->h))};
    const SDL_Rect bars[] = {{0, 0, out_w, area.y},
                             {0, area.y + area.h, out_w, out_h - area.y - area.h},
                             {0, area.y, area.x, area.h},
                             {area.x + area.w, area.y, out_w - area.x - area.w, area.h}};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
      if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    SDL_RenderSetViewport(renderer_, &area);
    scale = fit->scale;
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
  } else {
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
  }
  for (const DrawCmd& cmd : list.order) {
    switch (cmd.kind) {
      case DrawCmd::Kind::Sprite:
        if (cmd.index < list.sprites.size()) draw_sprite(list.sprites[cmd.index], scale);
        break;
      case DrawCmd::Kind::Rect:
        if (cmd.index < list.rects.size()) draw_rect(list.rects[cmd.index], scale);
        break;
      case DrawCmd::Kind::Text:
        if (cmd.index < list.texts.size()) draw_text(list.texts[cmd.index], scale);
        break;
    }
  }
  if (fit) SDL_RenderSetViewport(renderer_, nullptr);
  trim_texts();
  let_go_of_undrawn_frames();
}

}  // namespace eng
