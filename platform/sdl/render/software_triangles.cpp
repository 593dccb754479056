#include "platform/sdl/render/software_triangles.h"

#include <algorithm>
#include <array>
#include <optional>

namespace plat::sdl {
namespace {

// SDL keeps triangle corners at twice the pixel resolution.
constexpr int kFixedBits = 1;

struct Point {
  int64_t x = 0;
  int64_t y = 0;
};

int64_t Cross(const Point& a, const Point& b, int64_t cx, int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool IsTopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) { return n / d - ((n % d != 0 && (n < 0) != (d < 0)) ? 1 : 0); }

// How the texel index moves from pixel to pixel along a row: texel coordinates are floor(n / d) for
// numerators that grow by the same steps each pixel, so the index moves by the whole part of the steps and
// by one more texel or row whenever a remainder carries.
struct TexelStep {
  TexelStep(int64_t step_x, int64_t step_y, int64_t step_denominator, int row_width)
      : whole_x(FloorDiv(step_x, step_denominator)),
        whole_y(FloorDiv(step_y, step_denominator)),
        index(whole_y * row_width + whole_x),
        remainder_x(step_x - whole_x * step_denominator),
        remainder_y(step_y - whole_y * step_denominator),
        denominator(step_denominator),
        width(row_width) {}

  int64_t whole_x;
  int64_t whole_y;
  int64_t index;
  int64_t remainder_x;
  int64_t remainder_y;
  int64_t denominator;
  int64_t width;
};

// The texel under each pixel of a span, walked as an index into the texels instead of a division each.
class TexelWalk {
 public:
  TexelWalk(const TexelStep& step, int64_t numerator_x, int64_t numerator_y) : step_(step) {
    const int64_t x = FloorDiv(numerator_x, step.denominator);
    const int64_t y = FloorDiv(numerator_y, step.denominator);
    index_ = y * step.width + x;
    remainder_x_ = numerator_x - x * step.denominator;
    remainder_y_ = numerator_y - y * step.denominator;
  }

  int64_t Index() const { return index_; }
  // Without branches: whether a remainder carries changes from pixel to pixel with no pattern to predict.
  void Next() {
    remainder_x_ += step_.remainder_x;
    remainder_y_ += step_.remainder_y;
    const int64_t carry_x = remainder_x_ >= step_.denominator ? 1 : 0;
    const int64_t carry_y = remainder_y_ >= step_.denominator ? 1 : 0;
    remainder_x_ -= step_.denominator & -carry_x;
    remainder_y_ -= step_.denominator & -carry_y;
    index_ += step_.index + carry_x + (step_.width & -carry_y);
  }

 private:
  const TexelStep step_;
  int64_t index_ = 0;
  int64_t remainder_x_ = 0;
  int64_t remainder_y_ = 0;
};

using EdgeValues = std::array<int64_t, 3>;

void Step(EdgeValues& values, const EdgeValues& steps) {
  for (size_t i = 0; i < values.size(); ++i) values[i] += steps[i];
}

int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

// Pixels first to end - 1 of a row, counted from its first pixel.
struct Span {
  int64_t first = 0;
  int64_t end = 0;
};

// The pixels of a row of `width` whose centres the triangle takes: where every edge value (`at_start` at the
// first pixel, growing by `across` a pixel) plus its bias is at least 0. Edge values are linear along the
// row, so each edge bounds the span on one side.
std::optional<Span> InsideSpan(const EdgeValues& at_start, const EdgeValues& bias, const EdgeValues& across,
                               int64_t width) {
  Span span{0, width};
  for (size_t i = 0; i < at_start.size(); ++i) {
    const int64_t value = at_start[i] + bias[i];
    if (across[i] > 0) {
      span.first = std::max(span.first, value >= 0 ? 0 : CeilDiv(-value, across[i]));
    } else if (value < 0) {
      return std::nullopt;
    } else if (across[i] < 0) {
      span.end = std::min(span.end, value / -across[i] + 1);
    }
  }
  if (span.first >= span.end) return std::nullopt;
  return span;
}

// Texels of a span are gathered this many at a time, then put onto the frame as a row.
constexpr int64_t kChunk = 256;

void DrawTriangle(const TexelView& texels, const SDL_Vertex (&corners)[3], Tint tint, const FramePixels& frame) {
  std::array<Point, 3> d;
  std::array<Point, 3> s;
  for (size_t i = 0; i < 3; ++i) {
    d[i] = {static_cast<int64_t>(static_cast<int>(corners[i].position.x)) << kFixedBits,
            static_cast<int64_t>(static_cast<int>(corners[i].position.y)) << kFixedBits};
    s[i] = {static_cast<int>(corners[i].tex_coord.x * static_cast<float>(texels.width)),
            static_cast<int>(corners[i].tex_coord.y * static_cast<float>(texels.height))};
  }
  int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;

  // The mix reaches the largest texel coordinate at a corner: SDL pulls those back by one.
  const auto pull_back = [&](int64_t Point::*axis) {
    const int64_t low = std::min({s[0].*axis, s[1].*axis, s[2].*axis});
    const int64_t high = std::max({s[0].*axis, s[1].*axis, s[2].*axis});
    if (high == low) return;
    for (Point& texel : s) {
      if (texel.*axis == high) --(texel.*axis);
    }
  };
  pull_back(&Point::x);
  pull_back(&Point::y);

  // The corners' bounding box in whole pixels, within the frame.
  const int64_t min_x = std::min({d[0].x, d[1].x, d[2].x});
  const int64_t max_x = std::max({d[0].x, d[1].x, d[2].x});
  const int64_t min_y = std::min({d[0].y, d[1].y, d[2].y});
  const int64_t max_y = std::max({d[0].y, d[1].y, d[2].y});
  if (max_x == min_x || max_y == min_y) return;
  const int64_t left = std::max(min_x >> kFixedBits, int64_t{0});
  const int64_t top = std::max(min_y >> kFixedBits, int64_t{0});
  const int64_t right = std::min(max_x >> kFixedBits, int64_t{frame.width});
  const int64_t bottom = std::min(max_y >> kFixedBits, int64_t{frame.height});
  if (right <= left || bottom <= top) return;

  const bool clockwise = area > 0;
  const int64_t sign = clockwise ? 1 : -1;
  area *= sign;
  // Steps of the three edge functions from one pixel to the next across and down.
  const EdgeValues across{sign * ((d[1].y - d[2].y) << kFixedBits), sign * ((d[2].y - d[0].y) << kFixedBits),
                          sign * ((d[0].y - d[1].y) << kFixedBits)};
  const EdgeValues down{sign * ((d[2].x - d[1].x) << kFixedBits), sign * ((d[0].x - d[2].x) << kFixedBits),
                        sign * ((d[1].x - d[0].x) << kFixedBits)};
  // The edge functions at the centre of the first pixel.
  const int64_t centre_x = (left << kFixedBits) + (1 << kFixedBits) / 2;
  const int64_t centre_y = (top << kFixedBits) + (1 << kFixedBits) / 2;
  const EdgeValues row{sign * Cross(d[1], d[2], centre_x, centre_y), sign * Cross(d[2], d[0], centre_x, centre_y),
                       sign * Cross(d[0], d[1], centre_x, centre_y)};
  const EdgeValues bias{IsTopLeft(d[1], d[2], clockwise) ? 0 : -1, IsTopLeft(d[2], d[0], clockwise) ? 0 : -1,
                        IsTopLeft(d[0], d[1], clockwise) ? 0 : -1};
  // A texel coordinate is (w0 * (s0 - s2) + w1 * (s1 - s2) + s2 * area) / area.
  const auto numerator = [&](const EdgeValues& w, int64_t Point::*axis) {
    return w[0] * (s[0].*axis - s[2].*axis) + w[1] * (s[1].*axis - s[2].*axis) + s[2].*axis * area;
  };
  const auto step = [&](const EdgeValues& delta, int64_t Point::*axis) {
    return delta[0] * (s[0].*axis - s[2].*axis) + delta[1] * (s[1].*axis - s[2].*axis);
  };
  const int64_t texel_step_x = step(across, &Point::x);
  const int64_t texel_step_y = step(across, &Point::y);

  const TexelStep texel_step(texel_step_x, texel_step_y, area, texels.pitch);
  uint32_t chunk[kChunk];
  EdgeValues w = row;
  for (int64_t y = top; y < bottom; ++y, Step(w, down)) {
    const std::optional<Span> span = InsideSpan(w, bias, across, right - left);
    if (!span) continue;
    TexelWalk texel(texel_step, numerator(w, &Point::x) + span->first * texel_step_x,
                    numerator(w, &Point::y) + span->first * texel_step_y);
    uint32_t* out = frame.Row(static_cast<int>(y)) + left + span->first;
    for (int64_t x = span->first; x < span->end; x += kChunk) {
      const int64_t count = std::min(kChunk, span->end - x);
      for (int64_t i = 0; i < count; ++i, texel.Next()) chunk[i] = texels.pixels[texel.Index()];
      PutRow(chunk, out, static_cast<int>(count), tint, true);
      out += count;
    }
  }
}

}  // namespace

void DrawTurnedQuad(const TexelView& texels, const TurnedCorners& corners, Tint tint, const FramePixels& frame) {
  DrawTriangle(texels, {corners[0], corners[1], corners[2]}, tint, frame);
  DrawTriangle(texels, {corners[3], corners[4], corners[5]}, tint, frame);
}

}  // namespace plat::sdl
