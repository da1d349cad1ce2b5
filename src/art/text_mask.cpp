/*
 * Renders text with SDL_ttf into float opacity masks, then measures, stacks and blurs those masks.
 * Fonts are opened on demand and cached in globals under one mutex, which text_line and text_width
 * hold for their whole font work. wrap_text and text_lines reach the fonts through these two and
 * must not hold the mutex themselves, since it is not recursive. fonts_begin and fonts_end bracket
 * the drawing of a picture; when the last user ends, the cached fonts are closed.
 */
#include "art/text_mask.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

#include "engine/fonts.h"

namespace art {
namespace {

std::mutex& g_font_mutex = eng::font_library_mutex();
// Set when TTF_Init succeeded here, so that fonts_end leaves a library started elsewhere running.
bool g_opened_library = false;
int g_users = 0;  // pictures being drawn, perhaps on several threads at once
// Open fonts by (pixel size, outline).
std::map<std::pair<int, int>, TTF_Font*> g_fonts;

// The caller must hold g_font_mutex and finish with the font before releasing it, as fonts_end may
// close it. A font that fails to open is cached as null and not tried again until the cache is
// cleared.
TTF_Font* font_locked(int px_size, int outline) {
  auto key = std::make_pair(px_size, outline);
  auto it = g_fonts.find(key);
  if (it != g_fonts.end()) return it->second;
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) return nullptr;
    g_opened_library = true;
  }
  const std::string path = eng::font_path();
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px_size);
  if (f) {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
  }
  g_fonts[key] = f;
  return f;
}

// Converting first puts the opacity in the top 8 bits whatever the surface's format. Rows are
// stepped by pitch because they may be padded. The caller still owns s.
Mask surface_alpha(SDL_Surface* s) {
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  Mask m;
  if (!conv) return m;
  m = Mask(conv->w, conv->h);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(conv->pixels) + y * conv->pitch);
    for (int x = 0; x < conv->w; ++x) m.ref(x, y) = static_cast<float>(row[x] >> 24) / 255.f;
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return m;
}

}  // namespace

float Mask::sample(float x, float y) const {
  // Moves pixel centres to whole numbers: x = 2.5 becomes 2 and reads column 2 alone. Neighbours
  // outside the mask count as 0, so its edges fade out.
  x -= 0.5f;
  y -= 0.5f;
  if (x < -1 || y < -1 || x > w || y > h) return 0;
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  float a0 = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * fx;
  float a1 = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * fx;
  return a0 + (a1 - a0) * fy;
}

Box ink_box(const Mask& m) {
  // Starts inside out so that the first visible pixel sets all four sides; x1 and y1 are
  // exclusive.
  Box b{m.w, m.h, 0, 0};
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.a[static_cast<std::size_t>(y) * m.w + x] > 0.02f) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1);
        b.y1 = std::max(b.y1, y + 1);
      }
  if (b.x1 <= b.x0) return {};
  return b;
}

void fonts_begin() {
  std::lock_guard<std::mutex> lock(g_font_mutex);
  if (g_users++ == 0 && TTF_WasInit() == 0 && TTF_Init() == 0) g_opened_library = true;
}

void fonts_end() {
  std::lock_guard<std::mutex> lock(g_font_mutex);
  // A call with the count already at zero still goes on to close whatever is open.
  if (g_users > 0 && --g_users > 0) return;  // the last one to finish closes the fonts
  for (auto& [key, f] : g_fonts)
    if (f) TTF_CloseFont(f);
  g_fonts.clear();
  if (g_opened_library) {
    TTF_Quit();
    g_opened_library = false;
  }
}

Mask text_line(const std::string& text, int px_size, int outline) {
  if (text.empty()) return {};
  std::lock_guard<std::mutex> lock(g_font_mutex);
  TTF_Font* f = font_locked(px_size, outline);
  if (!f) return {};
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return {};
  Mask m = surface_alpha(s);
  SDL_FreeSurface(s);
  return m;
}

int text_width(const std::string& text, int px_size) {
  std::lock_guard<std::mutex> lock(g_font_mutex);
  TTF_Font* f = font_locked(px_size, 0);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::vector<std::string> wrap_text(const std::string& text, int px_size, int max_width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    std::string candidate = line.empty() ? word : line + " " + word;
    // A single word wider than max_width keeps a line to itself and is not split.
    if (!line.empty() && text_width(candidate, px_size) > max_width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

Mask text_lines(const std::vector<std::string>& lines, int px_size, int line_step, int outline) {
  std::vector<Mask> rendered;
  int w = 0, h = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    rendered.push_back(text_line(lines[i], px_size, outline));
    w = std::max(w, rendered.back().w);
    // Three masks 26 high at a step of 20 need 2 * 20 + 26 = 66 rows.
    h = std::max(h, static_cast<int>(i) * line_step + rendered.back().h);
  }
  Mask out(w, h);
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    const Mask& r = rendered[i];
    int left = (w - r.w) / 2, top = static_cast<int>(i) * line_step;
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) {
        float& o = out.ref(left + x, top + y);
        // Lines may overlap when they are taller than the step; the maximum keeps the opacity
        // within 1, where a sum could exceed it.
        o = std::max(o, r.at(x, y));
      }
  }
  return out;
}

// Three passes can spread ink by up to 3 * radius, so a smaller pad may cut the soft edge off.
Mask blurred(const Mask& m, int radius, int pad) {
  Mask out(m.w + 2 * pad, m.h + 2 * pad);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) out.ref(x + pad, y + pad) = m.at(x, y);
  if (radius <= 0) return out;
  // Three box passes each way approach a Gaussian.
  std::vector<float> line;
  // Serves rows and columns alike: stride steps along a line, step_between leads to the next one.
  // Each line is copied first because the results overwrite it, and a running sum keeps the cost
  // per pixel independent of radius.
  auto box_pass = [&](int n, int stride, int count, int step_between) {
    for (int k = 0; k < count; ++k) {
      float* base = out.a.data() + static_cast<std::size_t>(k) * step_between;
      line.assign(n, 0.f);
      for (int i = 0; i < n; ++i) line[i] = base[static_cast<std::size_t>(i) * stride];
      float sum = 0;
      const float inv = 1.f / (2 * radius + 1);
      for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < n) ? line[i] : 0.f;
      for (int i = 0; i < n; ++i) {
        base[static_cast<std::size_t>(i) * stride] = sum * inv;
        int add = i + radius + 1, drop = i - radius;
        if (add < n) sum += line[add];
        if (drop >= 0) sum -= line[drop];
      }
    }
  };
  for (int pass = 0; pass < 3; ++pass) {
    box_pass(out.w, 1, out.h, out.w);
    box_pass(out.h, out.w, out.w, 1);
  }
  return out;
}

}  // namespace art
