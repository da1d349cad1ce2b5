#pragma once
// Draws a DrawList onto an SDL_Renderer: the one drawing path shared by the
// window and by screenshots. Keeps the renderer's textures: one per picture
// frame, made when the frame is first drawn, and the rendered lines of text in
// a most-recently-used cache bounded by its pixels' bytes.
#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"
#include "engine/sdl/software_raster.h"
#include "engine/sdl/texture_trim.h"
#include "engine/sdl/view_fit.h"

namespace eng {

// How picture frames' textures are kept.
// Whole: every frame whole, kept while its picture lives. SDL's software
// renderer (screenshots) rounds each rectangle to whole pixels, so that only
// whole frames land exactly where they belong.
// Lean (a window, whose renderer draws on fractional pixel edges): a frame's
// texture holds only its part that is not clear (texture_trim.h), and a line
// of text's only its ink. A frame its
// picture can give again (PictureDef::draw_frame: painted or unpacked when
// asked) is kept at half its pixels while drawn at half its size or less (a
// tile at rest on the board), and is let go of when not drawn for a few draws
// (a turning tile's frames, once it has turned; not in the browser): fewer
// bytes held by the graphics driver.
enum class FrameTextures { Whole, Lean };

class ListRenderer {
 public:
  // The bytes of text lines kept: past them the lines used longest ago go (never
  // one the last frame drew). A phone's match screen shows about 1.8 MB of them.
  static constexpr std::size_t kDefaultTextCacheBytes = 2u << 20;

  // `pictures` finds a picture's definition when it is first drawn.
  ListRenderer(SDL_Renderer* renderer, PictureLookup pictures, FrameTextures frame_textures = FrameTextures::Whole,
               std::size_t text_cache_bytes = kDefaultTextCacheBytes);
  ~ListRenderer();
  ListRenderer(const ListRenderer&) = delete;
  ListRenderer& operator=(const ListRenderer&) = delete;

  // Drops the picture's frame textures: they are made afresh from its new
  // definition when next drawn.
  void upload(PictureId id);
  // Which frames of the picture are made (a texture, or empty), by frame; null for none.
  const std::vector<bool>* made_frames(PictureId id) const;
  // The same picture at a new address (its pixels possibly let go): the textures stay.
  void repoint(PictureId id, const PictureDef& def);
  // Clears with the list's background and draws it back to front; the view's
  // width fills the renderer's output width. Given a fit (in output pixels),
  // the view goes there instead and the bars around it are black.
  void draw(const DrawList& list, const ViewFit* fit = nullptr);

  std::size_t cached_texts() const { return texts_.size(); }
  std::size_t cached_text_bytes() const { return text_bytes_; }

 private:
  // A lean frame not drawn for this many draws is let go of; one drawn at half
  // its size or less for this many draws goes to half its pixels.
  static constexpr unsigned long kDrawsKept = 4;

  // A texture and the part of its frame it holds, in the frame's pixels.
  struct FrameTexture {
    SDL_Texture* texture = nullptr;  // null for a clear frame or one not drawn yet
    PixelRect part;
    int frame_w = 0, frame_h = 0;
    bool half = false;                // the part at half its pixels
    unsigned long drawn_in = 0;       // the number of the last draw that drew it
    unsigned long full_needed_in = 0;  // ... that drew it at more than half its size
  };
  struct Frames {
    const PictureDef* def = nullptr;
    // Frames given again when asked (painted or unpacked): lean ones may be let go of and made again.
    bool given_again() const { return def && def->draw_frame; }
    std::vector<FrameTexture> textures;
    std::vector<bool> made;
  };
  // A rendered line; lean, its texture holds only the line's ink (with a clear border).
  struct CachedText {
    std::string key;
    SDL_Texture* texture = nullptr;
    PixelRect part;               // of the rendered line, which is line_w x line_h
    int line_w = 0, line_h = 0;
    std::size_t bytes = 0;
    unsigned long drawn_in = 0;  // the number of the last draw that used it
  };

  Frames* frames_of(PictureId id);
  const FrameTexture& texture_for(Frames& f, std::size_t index, bool drawn_small);
  FrameTexture texture_of(const Image& img, bool half) const;  // the frame's texture, lean if so set
  void let_go_of_undrawn_frames();
  void trim_texts();
  void forget(PictureId id);
  const CachedText* text_texture(Font font, Colour colour, const std::string& text);
  void draw_sprite(const SpriteCmd& c, double scale);
  void draw_rect(const RectCmd& c, double scale);
  void draw_text(const TextCmd& c, double scale);

  SDL_Renderer* renderer_;
  PictureLookup pictures_;
  FrameTextures frame_textures_;
  std::size_t text_budget_;
  std::size_t text_bytes_ = 0;
  unsigned long draws_ = 0;
  std::unordered_map<PictureId, Frames> frames_;
  std::list<CachedText> texts_;  // most recently used first
  std::unordered_map<std::string, std::list<CachedText>::iterator> text_index_;
};

}  // namespace eng
