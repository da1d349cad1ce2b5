#pragma once
// Draws a DrawList onto an SDL_Renderer: the one drawing path shared by the
// window and by screenshots. Keeps the renderer's textures: one per picture
// frame, made when the frame is first drawn, and the rendered lines of text in
// a bounded most-recently-used cache.
#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw_list.h"
#include "engine/sdl/software_raster.h"
#include "engine/sdl/view_fit.h"

namespace eng {

class ListRenderer {
 public:
  static constexpr std::size_t kDefaultTextCacheLimit = 512;

  // `pictures` finds a picture's definition when it is first drawn.
  ListRenderer(SDL_Renderer* renderer, PictureLookup pictures,
               std::size_t text_cache_limit = kDefaultTextCacheLimit);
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

 private:
  struct Frames {
    const PictureDef* def = nullptr;
    std::vector<SDL_Texture*> textures;  // null for an empty frame or one not drawn yet
    std::vector<bool> made;
  };
  struct CachedText {
    std::string key;
    SDL_Texture* texture = nullptr;
  };

  Frames* frames_of(PictureId id);
  SDL_Texture* texture_for(Frames& f, std::size_t index);
  void forget(PictureId id);
  SDL_Texture* text_texture(Font font, Colour colour, const std::string& text);
  void draw_sprite(const SpriteCmd& c, double scale);
  void draw_rect(const RectCmd& c, double scale);
  void draw_text(const TextCmd& c, double scale);

  SDL_Renderer* renderer_;
  PictureLookup pictures_;
  std::size_t text_limit_;
  std::unordered_map<PictureId, Frames> frames_;
  std::list<CachedText> texts_;  // most recently used first
  std::unordered_map<std::string, std::list<CachedText>::iterator> text_index_;
};

}  // namespace eng
