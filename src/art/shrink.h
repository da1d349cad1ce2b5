#pragma once
// Shrinking a finished picture to fewer pixels, for displays smaller than the
// size the picture is drawn at.
#include "engine/types.h"

namespace art {

// The image at w x h pixels (at most its own size), each pixel the average of
// the area it covers; colours are averaged by their opacity, so that edges keep
// their colour.
eng::Image shrink_image(const eng::Image& src, int w, int h);

}  // namespace art
