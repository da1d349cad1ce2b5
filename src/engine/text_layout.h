#pragma once
// Breaking a text into lines and placing the lines, independent of how glyphs
// are measured or drawn.
#include <functional>
#include <string>
#include <vector>

#include "engine/types.h"

namespace eng {

// Width of one line of text in design units, unscaled.
using LineWidthFn = std::function<double(const std::string&)>;

// The lines a text breaks into. "\r\n" (or a lone "\n" or "\r") always breaks.
// A negative wrap width never wraps; a positive one wraps at blanks so that a
// line is no wider than it (a single word wider than that stands alone); a wrap
// width of 0 breaks at every blank, so that each word stands on its own line.
// The blanks at a wrap are dropped; blanks between words on a line are kept.
std::vector<std::string> wrap_text(const std::string& text, double wrap_width, const LineWidthFn& width);

// One placed line: top-left corner and size after scaling, in design units.
struct PlacedLine {
  std::string text;
  double x = 0, y = 0, width = 0, height = 0;
};

struct TextBlock {
  std::vector<PlacedLine> lines;
  double width = 0, height = 0;  // unscaled size of the whole block
};

// Lays the lines out around (x, y): the vertical alignment places the whole
// block (top, middle or bottom at y); the horizontal alignment places every
// line (its left end, middle or right end at x), so a centred block has its
// lines centred on x. Lines are `line_sep` apart (the font's line height when
// negative), all measured before scaling; the block is line_sep x (lines - 1)
// plus one font height tall.
struct FontMetrics {
  LineWidthFn width;
  double font_height = 0;
  double line_height = 0;
};
TextBlock layout_text(double x, double y, const std::string& text, const TextStyle& style, const FontMetrics& m);

}  // namespace eng
