#pragma once
// Text that crosses ground of its own tone: light text (the yellow greeting,
// reminder and end message) on the light screen gets a thin dark outline round
// the letters, dark text (the medal captions) over the dark tiles and the top
// bar a light one.
#include <string>

#include "engine/engine.h"

inline constexpr eng::Colour kDarkOutline = eng::bgr(92, 52, 30);     // the warm dark brown of the game's ink
inline constexpr eng::Colour kLightOutline = eng::bgr(253, 244, 226);  // the game screen's cream

void draw_outlined_text(eng::Engine& e, double x, double y, const std::string& text, const eng::TextStyle& style,
                        eng::Colour outline = kDarkOutline);
