#include "engine/packed_picture.h"

#include <mutex>
#include <utility>

#if !defined(__EMSCRIPTEN__)
#include <zlib.h>
#endif

namespace eng {

#if defined(__EMSCRIPTEN__)

std::optional<PackedPicture> pack_picture(const PictureDef&) { return std::nullopt; }
// Nothing is packed here; a picture given packed all the same keeps its painter.
std::shared_ptr<const PictureDef> unpacked_when_drawn(PackedPicture packed) {
  return std::make_shared<const PictureDef>(std::move(packed.shape));
}
std::shared_ptr<const PictureDef> painting_each_frame_once(std::shared_ptr<const PictureDef> def) { return def; }

#else

namespace {

// Empty when deflating fails.
std::vector<std::uint8_t> deflated(const Image& frame) {
  uLongf size = compressBound(static_cast<uLong>(frame.rgba.size()));
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, frame.rgba.data(), static_cast<uLong>(frame.rgba.size()), Z_BEST_SPEED) != Z_OK)
    return {};
  out.resize(size);
  out.shrink_to_fit();
  return out;
}

// False when the packed data is damaged or does not fill the frame's size.
bool inflate_into(const std::vector<std::uint8_t>& in, Image& frame) {
  if (frame.width <= 0 || frame.height <= 0) return false;
  uLongf size = static_cast<uLongf>(frame.width) * static_cast<uLongf>(frame.height) * 4;
  frame.rgba.resize(size);
  return uncompress(frame.rgba.data(), &size, in.data(), static_cast<uLong>(in.size())) == Z_OK &&
         size == frame.rgba.size();
}

// The packed frames behind an unpacked picture's painter. The renderer asks
// on the main thread; a lock keeps a screenshot's ask safe all the same.
class PackedFrames {
 public:
  explicit PackedFrames(PackedPicture packed) : packed_(std::move(packed)) {
    packed_.frames.resize(packed_.shape.frames.size());
  }

  Image frame(std::size_t i) {
    if (i >= packed_.shape.frames.size()) return {};
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      Image out;
      out.width = packed_.shape.frames[i].width;
      out.height = packed_.shape.frames[i].height;
      if (!packed_.frames[i].empty() && inflate_into(packed_.frames[i], out)) return out;
    }
    if (!packed_.shape.draw_frame) return Image(packed_.shape.frames[i].width, packed_.shape.frames[i].height);
    Image painted = packed_.shape.draw_frame(i);  // outside the lock: painting takes a while
    if (painted.width == packed_.shape.frames[i].width && painted.height == packed_.shape.frames[i].height) {
      std::vector<std::uint8_t> bytes = deflated(painted);
      const std::lock_guard<std::mutex> lock(mutex_);
      packed_.frames[i] = std::move(bytes);
    }
    return painted;
  }

 private:
  std::mutex mutex_;
  PackedPicture packed_;
};

}  // namespace

std::optional<PackedPicture> pack_picture(const PictureDef& def) {
  PackedPicture packed;
  packed.shape = def.sizes_only();
  for (std::size_t i = 0; i < def.frames.size(); ++i) {
    const Image& frame = def.frames[i];
    std::vector<std::uint8_t> out;
    if (!frame.rgba.empty()) {
      out = deflated(frame);
      if (out.empty()) return std::nullopt;
    } else if (def.paint_ahead && def.draw_frame) {
      out = deflated(def.draw_frame(i));  // one frame's pixels at a time, however many frames
    }
    packed.frames.push_back(std::move(out));
  }
  return packed;
}

std::shared_ptr<const PictureDef> unpacked_when_drawn(PackedPicture packed) {
  PictureDef def = packed.shape;
  auto frames = std::make_shared<PackedFrames>(std::move(packed));
  def.draw_frame = [frames](std::size_t i) { return frames->frame(i); };
  return std::make_shared<const PictureDef>(std::move(def));
}

std::shared_ptr<const PictureDef> painting_each_frame_once(std::shared_ptr<const PictureDef> def) {
  if (!def || !def->draw_frame) return def;
  PackedPicture unpainted;
  unpainted.shape = def->sizes_only();
  return unpacked_when_drawn(std::move(unpainted));
}

#endif

}  // namespace eng
