// The particle shapes (white, tinted when drawn), the cloud and the landing puff.
#include <cmath>

#include "art/palette.h"
#include "art/pictures.h"
#include "art/shapes.h"

namespace art {
namespace {

constexpr int kParticle = 64;

// A puff of smoke: soft overlapping blobs, their edges broken by noise.
void smoke_blobs(Canvas& c, float cx, float cy, float spread, float blob, float opacity, int seed) {
  const int n = 7;
  std::vector<Pt> centres;
  std::vector<float> radii;
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * (i + 0.37f * hash2(i, 1, seed)) / n;
    float d = spread * (0.55f + 0.45f * hash2(i, 2, seed));
    centres.push_back({cx + d * std::cos(a), cy + d * std::sin(a) * 0.8f});
    radii.push_back(blob * (0.75f + 0.5f * hash2(i, 3, seed)));
  }
  centres.push_back({cx, cy});
  radii.push_back(blob * 1.1f);
  paint(c, c.all(), [&](float px, float py) {
    float d = 1e9f;
    for (std::size_t i = 0; i < centres.size(); ++i)
      d = smooth_unite(d, circle(px, py, centres[i].x, centres[i].y, radii[i]), blob * 0.4f);
    if (d > blob * 0.6f) return Rgba{0, 0, 0, 0};
    float n = fbm(px / (blob * 0.5f), py / (blob * 0.5f), seed, 3);
    float a = 1 - smoothstep(-blob * 0.5f, blob * 0.5f, d + (n - 0.5f) * blob * 0.5f);
    // Lighter on top, a touch of grey beneath.
    float shadeg = clamp01((py - (cy - spread - blob)) / (2 * (spread + blob)));
    return with_alpha(mix(rgb(255, 255, 255), rgb(196, 196, 204), shadeg * 0.8f), a * opacity);
  });
}

}  // namespace

// A five-pointed star with a soft glow round it.
eng::PictureDef particle_star_picture() {
  Canvas c(kParticle, kParticle);
  const float m = kParticle * 0.5f;
  const auto pts = star_points(m, m, 22, 9.5f, 5, -kPi / 2);
  auto star = [&](float px, float py) { return polygon(px, py, pts) - 1.5f; };
  soft(c, c.all(), [&](float px, float py) { return circle(px, py, m, m, 8); }, with_alpha(kWhite, 0.5f), 20);
  fill_flat(c, c.all(), star, kWhite);
  return make_picture("particle_star", {c.to_image()});
}

// A soft streak of light along its x axis with a bright core: turned to face its motion it streaks.
eng::PictureDef particle_flare_picture() {
  Canvas c(kParticle, kParticle);
  const float m = kParticle * 0.5f;
  paint(c, c.all(), [&](float px, float py) {
    float dx = (px - m) / 30, dy = (py - m) / 7.5f;
    float streak = std::exp(-(dx * dx * 2 + dy * dy * 2.2f));
    float rr = std::hypot(px - m, py - m);
    float core = std::exp(-rr * rr / 40);
    float halo = std::exp(-rr * rr / 300) * 0.35f;
    float edge = 1 - smoothstep(m - 6, m, std::max(std::fabs(px - m), std::fabs(py - m)));
    return with_alpha(kWhite, clamp01(streak + core + halo) * edge);
  });
  return make_picture("particle_flare", {c.to_image()});
}

// A soft blurred disc with a slightly clouded body.
eng::PictureDef particle_smoke_picture() {
  Canvas c(kParticle, kParticle);
  const float m = kParticle * 0.5f;
  paint(c, c.all(), [&](float px, float py) {
    float rr = std::hypot(px - m, py - m) / (m - 2);
    float a = std::pow(clamp01(1 - rr * rr), 1.6f);
    float n = fbm(px / 10, py / 10, 5, 3);
    return with_alpha(kWhite, a * (0.75f + 0.25f * n));
  });
  return make_picture("particle_smoke", {c.to_image()});
}

// A fair-weather cloud: overlapping soft discs on a flattened base, white on top with a gentle blue-grey belly.
eng::PictureDef cloud_picture() {
  const int w = 420, h = 220;
  Canvas c(w, h);
  struct Disc {
    float x, y, r;
  };
  const Disc discs[] = {{95, 140, 58}, {160, 105, 72}, {240, 90, 84}, {310, 122, 62}, {355, 148, 44},
                        {60, 160, 38}, {200, 150, 60}, {280, 155, 52}};
  const float base = 182;
  auto body = [&](float px, float py) {
    float d = 1e9f;
    for (const Disc& k : discs) d = smooth_unite(d, circle(px, py, k.x, k.y, k.r), 16);
    return intersect(d, py - base - 8 * std::sin(px / 40));
  };
  soft(c, c.all(), [&](float px, float py) { return body(px - 4, py - 8); }, rgb(80, 100, 130, 0.14f), 14);
  fill(c, c.all(), body, [&](float px, float py, float d) {
    // Shade by height, and lighten each puff toward its upper left so the discs stay readable.
    float t = clamp01((py - 20) / (base - 20));
    Rgba col = mix(rgb(255, 255, 255), rgb(206, 220, 238), smoothstep(0.45f, 1, t));
    float lit_edge = 0;
    for (const Disc& k : discs) {
      float dd = circle(px, py, k.x, k.y, k.r);
      if (dd < 0 && dd > -14) {
        float up = -((px - k.x) * 0.5f + (py - k.y) * 0.85f) / k.r;
        lit_edge = std::max(lit_edge, clamp01(up) * (1 + dd / 14));
      }
    }
    col = mix(col, rgb(255, 255, 255), 0.5f * lit_edge);
    (void)d;
    return col;
  });
  rim(c, c.all(), body, 2.5f, [&](float, float py, float) {
    return with_alpha(rgb(150, 170, 200), 0.15f + 0.25f * clamp01((py - 60) / 120));
  });
  return make_picture("cloud", {c.to_image()});
}

// The puff where a tile lands: blobs spreading outward and fading over eight frames.
eng::PictureDef smoke_puff_picture() {
  std::vector<eng::Image> frames;
  const int size = 200;
  for (int k = 0; k < 8; ++k) {
    Canvas c(size, size);
    float t = k / 7.f;
    float ease = 1 - (1 - t) * (1 - t);
    smoke_blobs(c, size * 0.5f, size * 0.5f + 8, 22 + 48 * ease, 16 + 16 * ease, std::pow(1 - t, 1.3f) * 0.88f + 0.12f,
                11);
    frames.push_back(c.to_image());
  }
  return make_picture("smoke_puff", std::move(frames));
}

}  // namespace art
