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
    float rr = len2d(px - m, py - m);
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
    float rr = len2d(px - m, py - m) / (m - 2);
    float a = std::pow(clamp01(1 - rr * rr), 1.6f);
    float n = fbm(px / 10, py / 10, 5, 3);
    return with_alpha(kWhite, a * (0.75f + 0.25f * n));
  });
  return make_picture("particle_smoke", {c.to_image()});
}

// A fair-weather cloud: round puffs overlapping on a flattened base, each white on top with a gentle
// blue-grey shade beneath, so that the puffs stay apart where they overlap.
eng::PictureDef cloud_picture() {
  const int w = 420, h = 220;
  Canvas c(w, h);
  struct Disc {
    float x, y, r;
  };
  // Back to front: the high puffs first, the low front ones last.
  const Disc discs[] = {{240, 88, 78}, {160, 104, 64}, {312, 118, 56}, {96, 138, 50},
                        {356, 146, 40}, {58, 160, 32}, {200, 150, 54}, {282, 156, 46}};
  const float base = 186;
  auto puff = [&](const Disc& k, float px, float py) {
    return intersect(circle(px, py, k.x, k.y, k.r), py - base);
  };
  auto body = [&](float px, float py) {
    float d = 1e9f;
    for (const Disc& k : discs) d = unite(d, puff(k, px, py));
    return d;
  };
  const Box all = box_around(w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f);
  soft(c, all, [&](float px, float py) { return body(px - 3, py - 7); }, rgb(70, 90, 130, 0.16f), 12);
  // The outline of the whole cloud, drawn under the puffs so that only its outer edge shows.
  fill_flat(c, all, [&](float px, float py) { return body(px, py) - 2; }, rgb(176, 194, 222));
  for (const Disc& k : discs) {
    const Box b = box_around(k.x, k.y, k.r + 2, k.r + 2);
    fill(c, b, [&](float px, float py) { return puff(k, px, py); }, [&](float px, float py, float d) {
      // Lit from the top left; a soft shade gathers toward the puff's lower right edge.
      float t = clamp01((py - (k.y - k.r)) / (2 * k.r));
      Rgba col = mix(rgb(255, 255, 255), rgb(226, 234, 247), smoothstep(0.35f, 1, t));
      float lower = clamp01(((px - k.x) * 0.45f + (py - k.y) * 0.9f) / k.r);
      float edge = 1 - smoothstep(0, 14, -d);
      col = mix(col, rgb(196, 210, 234), 0.8f * edge * lower);
      // The whole cloud darkens a little toward its flat belly.
      col = mix(col, rgb(214, 224, 242), 0.5f * smoothstep(base - 60, base, py));
      return col;
    });
  }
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
