#include "engine/packed_picture.h"

#if !defined(__EMSCRIPTEN__)
#include <zlib.h>
#endif

namespace eng {

#if defined(__EMSCRIPTEN__)

std::optional<PackedPicture> pack_picture(const PictureDef&) { return std::nullopt; }
std::shared_ptr<const PictureDef> unpack_picture(const PackedPicture&) { return nullptr; }

#else

std::optional<PackedPicture> pack_picture(const PictureDef& def) {
  PackedPicture packed;
  packed.shape = def.sizes_only();
  for (const Image& frame : def.frames) {
    std::vector<std::uint8_t> out;
    if (!frame.rgba.empty()) {
      uLongf size = compressBound(static_cast<uLong>(frame.rgba.size()));
      out.resize(size);
      if (compress2(out.data(), &size, frame.rgba.data(), static_cast<uLong>(frame.rgba.size()), Z_BEST_SPEED) != Z_OK)
        return std::nullopt;
      out.resize(size);
      out.shrink_to_fit();
    }
    packed.frames.push_back(std::move(out));
  }
  return packed;
}

std::shared_ptr<const PictureDef> unpack_picture(const PackedPicture& packed) {
  PictureDef def = packed.shape;
  for (std::size_t i = 0; i < def.frames.size() && i < packed.frames.size(); ++i) {
    const std::vector<std::uint8_t>& in = packed.frames[i];
    if (in.empty()) continue;
    Image& frame = def.frames[i];
    if (frame.width <= 0 || frame.height <= 0) return nullptr;
    uLongf size = static_cast<uLongf>(frame.width) * static_cast<uLongf>(frame.height) * 4;
    frame.rgba.resize(size);
    if (uncompress(frame.rgba.data(), &size, in.data(), static_cast<uLong>(in.size())) != Z_OK ||
        size != frame.rgba.size())
      return nullptr;
  }
  return std::make_shared<const PictureDef>(std::move(def));
}

#endif

}  // namespace eng
