/*
 * Draws textured triangles on the processor in the way SDL's software renderer fills them. Corners
 * are cut to whole pixels and held in fixed point, edge functions are tested at pixel centres with
 * a top-left bias, and texel coordinates are found by exact integer barycentric division.
 * DrawTurnedQuad locks a slice of the canvas texture the size of the quad's area, clears it, draws
 * the quad's two triangles into it and copies the slice onto that area of the frame.
 * SteppedQuotient and Modulation keep the inner loop to additions and byte arithmetic per pixel.
 */
#include "platform/sdl/software_triangles.h"

#include <algorithm>
#include <array>

namespace plat::sdl {
namespace {

// SDL keeps triangle corners at twice the pixel resolution.
constexpr int kFixedBits = 1;

struct Point {
  int64_t x = 0;
  int64_t y = 0;
};

// Twice the signed area of the triangle a, b, c, whose sign follows the winding: a (0,0), b (4,0),
// c (0,4) gives 16.
int64_t Cross(const Point& a, const Point& b, int64_t cx, int64_t cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Decides which edges own the pixel centres lying exactly on them; the test turns round with the
// winding.
bool IsTopLeft(const Point& a, const Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// C++ division truncates toward zero, and this floors instead: FloorDiv(-7, 2) is -4, not -3.
int64_t FloorDiv(int64_t n, int64_t d) { return n / d - ((n % d != 0 && (n < 0) != (d < 0)) ? 1 : 0); }

// floor(n / d) for a numerator that grows by the same step from pixel to pixel, without a division each.
class SteppedQuotient {
 public:
  // With a positive denominator, both remainders start in [0, denominator), so one comparison per
  // step carries the overflow.
  SteppedQuotient(int64_t numerator, int64_t step, int64_t denominator)
      : quotient_(FloorDiv(numerator, denominator)),
        remainder_(numerator - quotient_ * denominator),
        step_quotient_(FloorDiv(step, denominator)),
        step_remainder_(step - step_quotient_ * denominator),
        denominator_(denominator) {}

  int64_t Value() const { return quotient_; }
  // With numerator 5, step 3 and denominator 4, the values run 1, 2, 2, 3, which are floor(5/4),
  // floor(8/4), floor(11/4) and floor(14/4).
  void Next() {
    quotient_ += step_quotient_;
    remainder_ += step_remainder_;
    if (remainder_ >= denominator_) {
      remainder_ -= denominator_;
      ++quotient_;
    }
  }

 private:
  int64_t quotient_;
  int64_t remainder_;
  int64_t step_quotient_;
  int64_t step_remainder_;
  int64_t denominator_;
};

// The texel as SDL modulates it by a colour that is the same at every corner.
class Modulation {
 public:
  // A channel at 255 is skipped, because x * 255 / 255 is x.
  explicit Modulation(SDL_Color colour)
      : colour_(colour),
        modulates_colour_(colour.r != 255 || colour.g != 255 || colour.b != 255),
        modulates_alpha_(colour.a != 255) {}

  uint32_t Apply(uint32_t texel) const {
    uint32_t a = texel >> 24;
    uint32_t r = (texel >> 16) & 0xFF;
    uint32_t g = (texel >> 8) & 0xFF;
    uint32_t b = texel & 0xFF;
    if (modulates_colour_) {
      // Integer division floors: a channel of 200 under a tint of 128 becomes 100.
      r = r * colour_.r / 255;
      g = g * colour_.g / 255;
      b = b * colour_.b / 255;
    }
    if (modulates_alpha_) a = a * colour_.a / 255;
    return a << 24 | r << 16 | g << 8 | b;
  }

 private:
  SDL_Color colour_;
  bool modulates_colour_;
  bool modulates_alpha_;
};

// The frame pixels SDL's software renderer would consider for the corners: from the whole pixels they are cut
// to, within the frame.
SDL_Rect TurnedArea(const TurnedCorners& corners, int frame_width, int frame_height) {
  int left = frame_width;
  int top = frame_height;
  int right = 0;
  int bottom = 0;
  for (const SDL_Vertex& corner : corners) {
    // The cast truncates toward zero, as SDL cuts corners to whole pixels, so -0.5 becomes 0.
    const int x = static_cast<int>(corner.position.x);
    const int y = static_cast<int>(corner.position.y);
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, frame_width);
  bottom = std::min(bottom, frame_height);
  // An area wholly outside the frame comes out 0 wide or high, which DrawTurnedQuad takes as
  // nothing to draw.
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

void DrawSoftwareTriangle(const Image& texels, const SDL_Vertex (&corners)[3], SDL_Color colour, const Canvas& canvas) {
  std::array<Point, 3> d;
  std::array<Point, 3> s;
  for (size_t i = 0; i < 3; ++i) {
    // Whole pixels shifted into fixed point: a corner at 3.7 becomes 3, held as 6.
    d[i] = {static_cast<int64_t>(static_cast<int>(corners[i].position.x)) << kFixedBits,
            static_cast<int64_t>(static_cast<int>(corners[i].position.y)) << kFixedBits};
    // Truncation turns 0..1 into texel indices: 1.0 on a texture 64 wide gives 64, one past the
    // last texel.
    s[i] = {static_cast<int>(corners[i].tex_coord.x * static_cast<float>(texels.width)),
            static_cast<int>(corners[i].tex_coord.y * static_cast<float>(texels.height))};
  }
  int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
  // A zero area is a flat triangle with nothing inside.
  if (area == 0) return;

  // The mix reaches the largest texel coordinate at a corner: SDL pulls those back by one.
  const auto pull_back = [&](int64_t Point::*axis) {
    const int64_t low = std::min({s[0].*axis, s[1].*axis, s[2].*axis});
    const int64_t high = std::max({s[0].*axis, s[1].*axis, s[2].*axis});
    // When all three corners share the coordinate, none is pulled back; otherwise corners at 0,
    // 64, 64 become 0, 63, 63.
    if (high == low) return;
    for (Point& texel : s) {
      if (texel.*axis == high) --(texel.*axis);
    }
  };
  pull_back(&Point::x);
  pull_back(&Point::y);

  // The corners' bounding box in whole pixels, within the frame and the canvas.
  const int64_t min_x = std::min({d[0].x, d[1].x, d[2].x});
  const int64_t max_x = std::max({d[0].x, d[1].x, d[2].x});
  const int64_t min_y = std::min({d[0].y, d[1].y, d[2].y});
  const int64_t max_y = std::max({d[0].y, d[1].y, d[2].y});
  if (max_x == min_x || max_y == min_y) return;
  // Shifting back by kFixedBits gives whole pixels again, and the box also stops at the canvas's
  // part of the frame.
  const int64_t left = std::max({min_x >> kFixedBits, int64_t{0}, int64_t{canvas.area.x}});
  const int64_t top = std::max({min_y >> kFixedBits, int64_t{0}, int64_t{canvas.area.y}});
  const int64_t right =
      std::min({max_x >> kFixedBits, int64_t{canvas.frame_width}, int64_t{canvas.area.x} + canvas.area.w});
  const int64_t bottom =
      std::min({max_y >> kFixedBits, int64_t{canvas.frame_height}, int64_t{canvas.area.y} + canvas.area.h});
  if (right <= left || bottom <= top) return;

  // The sign makes the area and the edge functions positive inside, whichever way the corners
  // wind.
  const bool clockwise = area > 0;
  const int64_t sign = clockwise ? 1 : -1;
  area *= sign;
  // Steps of the three edge functions from one pixel to the next across and down.
  const std::array<int64_t, 3> across{sign * ((d[1].y - d[2].y) << kFixedBits),
                                      sign * ((d[2].y - d[0].y) << kFixedBits),
                                      sign * ((d[0].y - d[1].y) << kFixedBits)};
  const std::array<int64_t, 3> down{sign * ((d[2].x - d[1].x) << kFixedBits), sign * ((d[0].x - d[2].x) << kFixedBits),
                                    sign * ((d[1].x - d[0].x) << kFixedBits)};
  // The edge functions at the centre of the first pixel.
  const int64_t centre_x = (left << kFixedBits) + (1 << kFixedBits) / 2;
  const int64_t centre_y = (top << kFixedBits) + (1 << kFixedBits) / 2;
  std::array<int64_t, 3> row{sign * Cross(d[1], d[2], centre_x, centre_y), sign * Cross(d[2], d[0], centre_x, centre_y),
                             sign * Cross(d[0], d[1], centre_x, centre_y)};
  // A centre exactly on an edge (function 0) passes only on a top or left edge; the -1 rejects it
  // on the others.
  const std::array<int64_t, 3> bias{IsTopLeft(d[1], d[2], clockwise) ? 0 : -1,
                                    IsTopLeft(d[2], d[0], clockwise) ? 0 : -1,
                                    IsTopLeft(d[0], d[1], clockwise) ? 0 : -1};
  // A texel coordinate is (w0 * (s0 - s2) + w1 * (s1 - s2) + s2 * area) / area.
  const auto numerator = [&](const std::array<int64_t, 3>& w, int64_t Point::*axis) {
    return w[0] * (s[0].*axis - s[2].*axis) + w[1] * (s[1].*axis - s[2].*axis) + s[2].*axis * area;
  };
  const auto step = [&](const std::array<int64_t, 3>& delta, int64_t Point::*axis) {
    return delta[0] * (s[0].*axis - s[2].*axis) + delta[1] * (s[1].*axis - s[2].*axis);
  };
  // Only the step across is needed, because each row starts its quotients afresh from that row's
  // edge values.
  const int64_t texel_step_x = step(across, &Point::x);
  const int64_t texel_step_y = step(across, &Point::y);

  const Modulation modulation(colour);
  for (int64_t y = top; y < bottom; ++y) {
    std::array<int64_t, 3> w = row;
    // The divisor is the area made positive above, as SteppedQuotient needs.
    SteppedQuotient texel_x(numerator(w, &Point::x), texel_step_x, area);
    SteppedQuotient texel_y(numerator(w, &Point::y), texel_step_y, area);
    // The canvas holds only the area's pixels, so frame coordinates are shifted by the area's
    // corner.
    uint32_t* out = canvas.pixels + (y - canvas.area.y) * canvas.pitch + (left - canvas.area.x);
    for (int64_t x = left; x < right; ++x, ++out) {
      if (w[0] + bias[0] >= 0 && w[1] + bias[1] >= 0 && w[2] + bias[2] >= 0)
        *out = modulation.Apply(texels.At(static_cast<int>(texel_x.Value()), static_cast<int>(texel_y.Value())));
      // The edges and quotients advance for every pixel, drawn or not, so they stay in step with
      // x.
      for (size_t i = 0; i < 3; ++i) w[i] += across[i];
      texel_x.Next();
      texel_y.Next();
    }
    for (size_t i = 0; i < 3; ++i) row[i] += down[i];
  }
}

void DrawTurnedQuad(SDL_Renderer* renderer, SDL_Texture* canvas_texture, const Image& texels,
                    const TurnedCorners& corners, SDL_Color colour) {
  int frame_width = 0;
  int frame_height = 0;
  // The frame's size is taken from the canvas texture itself.
  SDL_QueryTexture(canvas_texture, nullptr, nullptr, &frame_width, &frame_height);
  const SDL_Rect area = TurnedArea(corners, frame_width, frame_height);
  if (area.w == 0 || area.h == 0) return;
  // The lock takes the top-left slice of the texture, as large as the area, and that slice is
  // later copied to the area's place.
  const SDL_Rect canvas_part{0, 0, area.w, area.h};
  void* pixels = nullptr;
  int pitch = 0;
  // A canvas that cannot be locked draws nothing.
  if (SDL_LockTexture(canvas_texture, &canvas_part, &pixels, &pitch) != 0) return;
  const Canvas canvas{static_cast<uint32_t*>(pixels), pitch / static_cast<int>(sizeof(uint32_t)), area, frame_width,
                      frame_height};
  // Cleared to zero first, so the area's pixels outside both triangles copy as transparent black.
  for (int y = 0; y < area.h; ++y) std::fill_n(canvas.pixels + static_cast<ptrdiff_t>(y) * canvas.pitch, area.w, 0u);
  DrawSoftwareTriangle(texels, {corners[0], corners[1], corners[2]}, colour, canvas);
  DrawSoftwareTriangle(texels, {corners[3], corners[4], corners[5]}, colour, canvas);
  SDL_UnlockTexture(canvas_texture);
  // The slice is copied to the area on the renderer's current target.
  SDL_RenderCopy(renderer, canvas_texture, &canvas_part, &area);
}

}  // namespace plat::sdl
