#pragma once
// Draws a frame's draw list into memory without a window, for screenshots of
// both backends: pictures, rectangles and text rasterised in software.
#include <functional>
#include <string>

#include "engine/draw_list.h"
#include "engine/types.h"

namespace eng {

// The picture behind an id, or null when none was uploaded.
using PictureLookup = std::function<const PictureDef*(PictureId)>;

// Rasterises `list` at w x h pixels (the view's width fills w) and writes a PNG
// file; false when the file cannot be written.
bool write_png_of(const DrawList& list, const PictureLookup& pictures, int w, int h, const std::string& path);

}  // namespace eng
