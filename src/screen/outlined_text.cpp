#include "screen/outlined_text.h"

#include <utility>

void draw_outlined_text(eng::Engine& e, double x, double y, const std::string& text, const eng::TextStyle& style,
                        eng::Colour colour) {
  eng::TextStyle outline = style;
  outline.colour = colour;
  outline.alpha = (colour == kDarkOutline ? 0.7 : 0.9) * style.alpha;
  // Eight directions round the letters, so the outline is even on every side.
  const double d = 1.8, k = d * 0.7071;
  const std::pair<double, double> around[] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-k, -k}, {k, -k}, {-k, k}, {k, k}};
  for (const auto& [dx, dy] : around) e.draw_text(x + dx, y + dy, text, outline);
  e.draw_text(x, y, text, style);
}
