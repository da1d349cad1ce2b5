/*
 * Breaks text into lines and places them around an anchor point. Text is first split into
 * paragraphs, each paragraph into words with their leading blanks, and lines are then filled
 * greedily while the caller's width function says they fit. layout_text() wraps and measures
 * unscaled, and applies the style's scale only when it positions the lines.
 */
#include "engine/text_layout.h"

#include <algorithm>

namespace eng {
namespace {

// Splits at line breaks: "\r\n", "\n" or "\r" each end one paragraph.
std::vector<std::string> paragraphs(const std::string& text) {
  // Starting with one paragraph means empty text still yields one empty line, and "a\n" yields "a"
  // and an empty line.
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// A word and the blanks that stand before it.
struct Token {
  std::string blanks, word;
};

std::vector<Token> tokens(const std::string& paragraph) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < paragraph.size()) {
    Token t;
    while (i < paragraph.size() && paragraph[i] == ' ') t.blanks += paragraph[i++];
    while (i < paragraph.size() && paragraph[i] != ' ') t.word += paragraph[i++];
    if (!t.word.empty()) out.push_back(std::move(t));  // trailing blanks are dropped
  }
  return out;
}

void wrap_paragraph(const std::string& paragraph, double wrap_width, const LineWidthFn& width,
                    std::vector<std::string>& out) {
  // Without wrapping the paragraph is kept as it is, trailing blanks included.
  if (wrap_width < 0) {
    out.push_back(paragraph);
    return;
  }
  const std::vector<Token> words = tokens(paragraph);
  // A paragraph of nothing but blanks still takes up one line.
  if (words.empty()) {
    out.emplace_back();
    return;
  }
  // Leading blanks of the paragraph stay with its first word unless every blank breaks.
  std::string line = wrap_width == 0 ? words[0].word : words[0].blanks + words[0].word;
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::string longer = line + words[i].blanks + words[i].word;
    // The whole candidate line is measured, not the sum of its words. The first word of a line is
    // never tested, so an overlong one stands alone instead of looping or being cut.
    if (wrap_width > 0 && width(longer) <= wrap_width) {
      line = std::move(longer);
    } else {
      out.push_back(std::move(line));
      line = words[i].word;
    }
  }
  out.push_back(std::move(line));
}

double align_factor(HAlign a) {
  switch (a) {
    case HAlign::Left: return 0;
    case HAlign::Center: return 0.5;
    default: return 1;
  }
}
double align_factor(VAlign a) {
  switch (a) {
    case VAlign::Top: return 0;
    case VAlign::Middle: return 0.5;
    default: return 1;
  }
}

}  // namespace

std::vector<std::string> wrap_text(const std::string& text, double wrap_width, const LineWidthFn& width) {
  std::vector<std::string> lines;
  for (const std::string& p : paragraphs(text)) wrap_paragraph(p, wrap_width, width, lines);
  return lines;
}

TextBlock layout_text(double x, double y, const std::string& text, const TextStyle& style, const FontMetrics& m) {
  TextBlock block;
  const std::vector<std::string> lines = wrap_text(text, style.wrap_width, m.width);
  const double sep = style.line_sep >= 0 ? style.line_sep : m.line_height;
  std::vector<double> widths;
  widths.reserve(lines.size());
  for (const std::string& l : lines) {
    widths.push_back(m.width(l));
    block.width = std::max(block.width, widths.back());
  }
  block.height = sep * static_cast<double>(lines.size() - 1) + m.font_height;

  // At yscale 2 that block is 280 tall, so Middle puts its top 140 above y and the lines start 100
  // apart.
  const double top = y - block.height * style.yscale * align_factor(style.valign);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PlacedLine pl;
    pl.text = lines[i];
    pl.width = widths[i] * style.xscale;
    pl.height = m.font_height * style.yscale;
    pl.x = x - pl.width * align_factor(style.halign);
    pl.y = top + sep * style.yscale * static_cast<double>(i);
    block.lines.push_back(std::move(pl));
  }
  return block;
}

}  // namespace eng
