// Draws the site's icons from the game's own tile art, as the desktop build
// draws its launcher icons: OUT_DIR/icon-192.rgba, icon-512.rgba and
// icon-maskable-512.rgba, raw RGBA rows that web/icons/to_png.py packs as PNG.
// Built with emscripten and run under Node.js by the site's build.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "art/icon_picture.h"

namespace {

// The page's own blue, behind the maskable icon's tile.
constexpr std::uint8_t kBackground[3] = {0x1d, 0x35, 0x57};

bool write_rgba(const std::string& path, const std::vector<std::uint8_t>& rgba) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(rgba.data(), 1, rgba.size(), f) == rgba.size();
  return std::fclose(f) == 0 && ok;
}

// A launcher may cut a maskable icon to any shape inside the middle 80% of
// its square: the square is filled, and the tile kept inside a circle of
// 40% of the side.
std::vector<std::uint8_t> maskable(int size) {
  const int inner = size * 60 / 100;
  const eng::Image tile = art::icon_picture(inner);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(size) * size * 4);
  for (std::size_t i = 0; i < out.size(); i += 4) {
    out[i] = kBackground[0], out[i + 1] = kBackground[1], out[i + 2] = kBackground[2], out[i + 3] = 255;
  }
  const int off = (size - inner) / 2;
  for (int y = 0; y < inner; ++y) {
    for (int x = 0; x < inner; ++x) {
      const std::uint8_t* s = &tile.rgba[(static_cast<std::size_t>(y) * inner + x) * 4];
      std::uint8_t* d = &out[(static_cast<std::size_t>(y + off) * size + x + off) * 4];
      const int a = s[3];
      for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>((s[k] * a + d[k] * (255 - a) + 127) / 255);
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUT_DIR\n");
    return 2;
  }
  const std::string out = argv[1];
  bool ok = true;
  for (int size : {192, 512}) ok = ok && write_rgba(out + "/icon-" + std::to_string(size) + ".rgba", art::icon_picture(size).rgba);
  ok = ok && write_rgba(out + "/icon-maskable-512.rgba", maskable(512));
  if (!ok) std::fprintf(stderr, "make_icons: cannot write into %s\n", out.c_str());
  return ok ? 0 : 1;
}
