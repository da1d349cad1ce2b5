#pragma once
// Picture frames kept packed: each frame's pixels deflated at zlib's fastest
// level. The game's pictures are mostly flat colour and clear space; they pack
// about twelvefold and unpack in a fraction of a millisecond, where painting
// one again can take several. A picture drawn ahead of its first use waits
// packed, and in use it stays packed, each frame unpacked when the renderer
// asks for it (its texture made, or made again after being let go).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/types.h"

namespace eng {

struct PackedPicture {
  PictureDef shape;                               // everything but the pixels: its frames carry their sizes only
  std::vector<std::vector<std::uint8_t>> frames;  // each frame's pixels deflated; empty for a frame without
};

// The picture packed, its frames painted first if it paints them ahead
// (PictureDef::paint_ahead). Nothing where packing is not built in (the
// browser, which draws nothing ahead) or fails: the picture then waits as it is.
std::optional<PackedPicture> pack_picture(const PictureDef& def);

// The picture with its frames' sizes only and a painter that gives each
// frame's pixels unpacked. A frame it has no packed pixels for (one painted
// when shown, or damaged) comes from the picture's own painter, and is then
// kept packed; without one it is clear.
std::shared_ptr<const PictureDef> unpacked_when_drawn(PackedPicture packed);

// A picture painting its frames when shown, painting each once: a frame asked
// for again is unpacked. Where packing is not built in, the picture as it is.
std::shared_ptr<const PictureDef> painting_each_frame_once(std::shared_ptr<const PictureDef> def);

}  // namespace eng
