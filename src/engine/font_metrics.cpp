/*
 * Measures text with SDL_ttf when the font file opens at every size, and otherwise estimates from
 * the em size. The constructor settles this for all sizes together and stores their heights and
 * line skips. text_width() then measures or estimates a line once and remembers the result. Calls
 * into SDL_ttf run under the font library's mutex.
 */
#include "engine/font_metrics.h"

#include <SDL_ttf.h>

#include "engine/fonts.h"

namespace eng {
namespace {
constexpr Font kAllFonts[] = {Font::Cartoon40, Font::Cartoon65, Font::Cartoon100};

// Skips UTF-8 continuation bytes: "é" is 0xC3 0xA9, and only 0xC3 counts, giving 1.
std::size_t code_points(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

FontMetricsCache::FontMetricsCache(const std::string& path) {
  const std::string file = path.empty() ? font_path() : path;
  const std::lock_guard<std::mutex> lock(font_library_mutex());
  // TTF_Init counts its calls and needs no video subsystem.
  if (!file.empty() && TTF_Init() == 0) {
    // Set even if no font opens below, because the destructor must still match TTF_Init with
    // TTF_Quit.
    ttf_started_ = true;
    for (Font f : kAllFonts) {
      TTF_Font* font = TTF_OpenFont(file.c_str(), static_cast<int>(font_size(f)));
      if (!font) break;
      fonts_[index(f)] = font;
    }
    if (!fonts_[0] || !fonts_[1] || !fonts_[2]) {  // all three or none, so that metrics stay consistent
      for (TTF_Font*& font : fonts_) {
        if (font) TTF_CloseFont(font);
        font = nullptr;
      }
    }
  }
  for (Font f : kAllFonts) {
    const std::size_t i = index(f);
    if (fonts_[i]) {
      height_[i] = TTF_FontHeight(fonts_[i]);
      skip_[i] = TTF_FontLineSkip(fonts_[i]);
    } else {
      height_[i] = skip_[i] = font_size(f) * kFallbackLineFactor;
    }
  }
}

FontMetricsCache::~FontMetricsCache() {
  const std::lock_guard<std::mutex> lock(font_library_mutex());
  for (TTF_Font* font : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttf_started_) TTF_Quit();
}

double FontMetricsCache::text_width(Font f, const std::string& line) const {
  if (line.empty()) return 0;
  const std::size_t i = index(f);
  auto& remembered = widths_[i];
  if (auto it = remembered.find(line); it != remembered.end()) return it->second;
  double width = 0;
  int w = 0, h = 0;
  bool sized = false;
  if (fonts_[i]) {
    const std::lock_guard<std::mutex> lock(font_library_mutex());
    // On failure this line alone gets the estimate, though the fonts are open.
    sized = TTF_SizeUTF8(fonts_[i], line.c_str(), &w, &h) == 0;
  }
  if (sized)
    width = w;
  else
    width = kFallbackCharWidth * font_size(f) * static_cast<double>(code_points(line));
  // Dropping everything at the limit bounds the memory; forgotten lines are just measured again.
  if (remembered.size() >= kMaxRemembered) remembered.clear();
  remembered.emplace(line, width);
  return width;
}

}  // namespace eng
