#pragma once
// Light text (the yellow greeting and reminder) on the light game screen: a
// thin dark outline round the letters keeps it readable.
#include <string>

#include "engine/engine.h"

void draw_outlined_text(eng::Engine& e, double x, double y, const std::string& text, const eng::TextStyle& style);
