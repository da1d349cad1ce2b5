#pragma once
// Signed distances (in pixels, negative inside) of the shapes the pictures are
// built from. Distances give exact anti-aliased edges, outlines and soft shadows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/canvas.h"

namespace art {

inline constexpr float kPi = 3.14159265358979f;

inline float circle(float px, float py, float cx, float cy, float r) {
  return len2d(px - cx, py - cy) - r;
}

// A box of half size (hw, hh) with corners rounded by r, centred on (cx, cy).
inline float rounded_box(float px, float py, float cx, float cy, float hw, float hh, float r) {
  r = std::min({r, hw, hh});
  float qx = std::fabs(px - cx) - hw + r, qy = std::fabs(py - cy) - hh + r;
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return len2d(ox, oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// A segment from a to b, thickened by r on every side (a stroke with round caps).
inline float capsule(float px, float py, float ax, float ay, float bx, float by, float r) {
  float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
  float l2 = bax * bax + bay * bay;
  float h = l2 > 0 ? std::clamp((pax * bax + pay * bay) / l2, 0.f, 1.f) : 0.f;
  return len2d(pax - bax * h, pay - bay * h) - r;
}

// An ellipse; the distance is a first-order estimate, exact on the outline.
inline float ellipse(float px, float py, float cx, float cy, float rx, float ry) {
  float x = (px - cx) / rx, y = (py - cy) / ry;
  float k = len2d(x, y);
  float g = len2d(x / rx, y / ry);
  if (g < 1e-6f) return -std::min(rx, ry);
  return (k - 1) * k / g;
}

// A ring of radius r and half thickness t, limited to the angles a0..a1 (radians,
// clockwise on screen from the right) with round ends.
inline float arc(float px, float py, float cx, float cy, float r, float t, float a0, float a1) {
  float ang = std::atan2(py - cy, px - cx);
  float mid = 0.5f * (a0 + a1), half = 0.5f * (a1 - a0);
  float rel = std::remainder(ang - mid, 2 * kPi);
  if (std::fabs(rel) <= half) return std::fabs(len2d(px - cx, py - cy) - r) - t;
  float e0x = cx + r * std::cos(a0), e0y = cy + r * std::sin(a0);
  float e1x = cx + r * std::cos(a1), e1y = cy + r * std::sin(a1);
  return std::min(len2d(px - e0x, py - e0y), len2d(px - e1x, py - e1y)) - t;
}

struct Pt {
  float x = 0, y = 0;
};

// Any simple polygon, exact.
inline float polygon(float px, float py, const std::vector<Pt>& v) {
  float d = 1e30f;
  bool inside = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
    float wx = px - v[i].x, wy = py - v[i].y;
    float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
    d = std::min(d, (wx - ex * h) * (wx - ex * h) + (wy - ey * h) * (wy - ey * h));
    bool c1 = py >= v[i].y, c2 = py < v[j].y, c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  d = std::sqrt(d);
  return inside ? -d : d;
}

// The corners of an n-pointed star, outer radius ro, inner ri, first point at angle rot (radians).
inline std::vector<Pt> star_points(float cx, float cy, float ro, float ri, int n, float rot) {
  std::vector<Pt> v;
  for (int i = 0; i < 2 * n; ++i) {
    float a = rot + kPi * i / n;
    float r = (i % 2 == 0) ? ro : ri;
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return v;
}

// Shape algebra on distances.
inline float unite(float a, float b) { return std::min(a, b); }
inline float intersect(float a, float b) { return std::max(a, b); }
inline float subtract(float a, float b) { return std::max(a, -b); }
// A union that melts the two shapes together over the width k.
inline float smooth_unite(float a, float b, float k) {
  float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.f, 1.f);
  return b + (a - b) * h - k * h * (1 - h);
}

// Deterministic value noise in 0..1 for textures (cloud edges, smoke), no random generator needed.
inline float hash2(int x, int y, int seed) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}
inline float value_noise(float x, float y, int seed) {
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
  float c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
  return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}
inline float fbm(float x, float y, int seed, int octaves = 3) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * value_noise(x, y, seed + i * 17);
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

}  // namespace art
