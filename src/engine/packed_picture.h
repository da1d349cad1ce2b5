#pragma once
// A picture drawn ahead of its first use waits for it packed: each frame's
// pixels deflated at zlib's fastest level. The game's pictures are mostly
// flat colour and clear space; they pack about twelvefold and unpack in a
// few milliseconds, where drawing one again can take tens.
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

// Nothing where packing is not built in (the browser, which draws nothing
// ahead) or fails: the picture then waits as it is.
std::optional<PackedPicture> pack_picture(const PictureDef& def);
// The picture again, pixel for pixel; null if the packed data is damaged.
std::shared_ptr<const PictureDef> unpack_picture(const PackedPicture& packed);

}  // namespace eng
