#pragma once
// Text metrics shared by both backends, so that a text is laid out the same
// with and without a window: the game's font opened with SDL_ttf at the design
// sizes of font_size(Font), one design unit per pixel at that size. Without a
// font file the metrics fall back to a fixed estimate, so that the game and its
// tests still run (texts are then not drawn by the SDL backend).
#include <array>
#include <string>
#include <unordered_map>

#include "engine/types.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontMetricsCache {
 public:
  // Opens eng::font_path() (or `path` when given) at the three design sizes.
  explicit FontMetricsCache(const std::string& path = {});
  ~FontMetricsCache();
  FontMetricsCache(const FontMetricsCache&) = delete;
  FontMetricsCache& operator=(const FontMetricsCache&) = delete;

  bool has_font() const { return fonts_[0] != nullptr; }
  // The opened font at the design size of f, or null without a font file.
  TTF_Font* ttf(Font f) const { return fonts_[index(f)]; }

  // Width of one line in design units at scale 1 (remembered per line).
  double text_width(Font f, const std::string& line) const;
  double font_height(Font f) const { return height_[index(f)]; }
  double line_height(Font f) const { return skip_[index(f)]; }

  // The estimate used without a font file: this many design units a character per unit of size.
  static constexpr double kFallbackCharWidth = 0.55;
  static constexpr double kFallbackLineFactor = 1.2;

 private:
  static constexpr std::size_t kFonts = 3;
  static constexpr std::size_t kMaxRemembered = 4096;  // per font; forgotten all at once beyond
  static std::size_t index(Font f) { return static_cast<std::size_t>(f); }

  bool ttf_started_ = false;
  std::array<TTF_Font*, kFonts> fonts_{};
  std::array<double, kFonts> height_{}, skip_{};
  mutable std::array<std::unordered_map<std::string, double>, kFonts> widths_;
};

}  // namespace eng
