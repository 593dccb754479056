// Effects made of matter: clouds, the stink swirl, the splash, the teleport beam and the falling food.
#include <cmath>

#include "tools/assetgen/effects/effects.h"
#include "tools/assetgen/field/icons.h"
#include "tools/assetgen/paint/noise.h"
#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

constexpr float kMargin = 4;  // transparent border inside each frame: the frames are scaled and turned

// A light-grey look for pictures that the game tints: their shape is in the alpha channel.
Look TintableLook() { return Look{palette::kLight, palette::kLight.dark, 2, 0.8f, 4}; }

// A puffy cloud filling the frame: a flat-bottomed base with round bumps along its top, all inside the margin.
Shape CloudIn(const Box& frame, uint64_t seed) {
  // The room is the frame shrunk by the margin plus two more pixels. The clamps below keep every
  // bump inside it.
  const Box room = frame.Grown(-kMargin - 2);
  const float width = room.Width(), height = room.Height();
  Rng rng(seed);
  Shape cloud =
      RoundedBox(Box{room.left + width * 0.06f, room.bottom - height * 0.45f, room.right - width * 0.06f, room.bottom},
                 height * 0.22f);
  // Frames whose room is wider than 110 get four bumps. With 12 pixels taken off the width, the
  // 194- and 148-wide frames get four, and the 90- and 122-wide ones get three (room exactly 110).
  const int bumps = width > 110 ? 4 : 3;
  for (int i = 0; i < bumps; ++i) {
    // Bumps sit at evenly spaced t, and rise follows a sine arch, so the middle bumps are taller
    // and sit higher. With four bumps, t is 0.125, 0.375, 0.625 and 0.875, giving rise of about
    // 0.38, 0.92, 0.92 and 0.38.
    const float t = (i + 0.5f) / bumps;
    const float rise = std::sin(kPi * t);
    const float radius = std::min(width / (bumps + 0.6f), height * (0.3f + 0.16f * rise)) * rng.Uniform(0.92f, 1.05f);
    // x is clamped so each circle stays inside the room sideways. y is held down so no bump pokes
    // above the room's top.
    const float x = std::clamp(room.left + width * (0.08f + 0.84f * t), room.left + radius, room.right - radius);
    const float y = std::max(room.bottom - height * 0.42f - radius * 0.55f * rise, room.top + radius);
    cloud = cloud.SmoothUnion(Circle({x, y}, radius), radius * 0.12f);
  }
  return cloud;
}

}  // namespace

Canvas MakeCloudEffect() {
  Canvas canvas(512, 512);
  const Box frames[] = {Box::At(0, 0, 194, 169), Box::At(194, 0, 148, 135), Box::At(0, 169, 90, 91),
                        Box::At(89, 169, 122, 152)};
  // Each frame gets its own seed, 40 to 43, so the bumps vary from frame to frame.
  uint64_t seed = 40;
  for (const Box& frame : frames) Paint(canvas, CloudIn(frame, seed++), TintableLook());
  return canvas;
}

Canvas MakeStinkSwirl() {
  Canvas canvas(32, 32);
  const Vec2 centre{16, 16};
  constexpr int kSteps = 40;
  constexpr float kTurns = 2.1f;
  Shape swirl = Circle(centre, 1.8f);
  Vec2 previous = centre;
  // The spiral is traced as 40 straight capsules between successive points. Their distance from
  // the centre grows steadily to 11.5 while the angle makes 2.1 turns. The width argument falls
  // from 2.17 at the first step to 1.0 at the last, so the swirl tapers outward.
  for (int i = 1; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float angle = t * kTurns * 2 * kPi;
    const Vec2 point = centre + Vec2{std::cos(angle), std::sin(angle)} * (11.5f * t);
    swirl = swirl.Union(Capsule(previous, point, 2.2f - 1.2f * t));
    previous = point;
  }
  Paint(canvas, swirl, Look{palette::kLight, palette::kLight.dark, 1, 0.5f, 0});
  return canvas;
}

Canvas MakeSplashRing() {
  Canvas canvas(64, 64);
  const Vec2 centre{32, 32};
  Shape splash = Ring(centre, 15, 3);
  constexpr int kDrops = 9;
  // Nine drops around the ring of radius 15. Each is a tapered capsule from the ring out to 23.5
  // pixels from the centre, plus a loose droplet 25.5 out, turned 0.2 radians further so it sits
  // off the spike.
  for (int i = 0; i < kDrops; ++i) {
    const float angle = 2 * kPi * i / kDrops;
    const Vec2 base = Rotate({32, 15}, angle, centre), tip = Rotate({32, 8.5f}, angle, centre);
    splash = splash.Union(Capsule(base, tip, 3, 1.2f)).Union(Circle(Rotate({32, 6.5f}, angle + 0.2f, centre), 1.5f));
  }
  Paint(canvas, splash, TintableLook());
  return canvas;
}

Canvas MakeTeleportEffect() {
  Canvas canvas(128, 512);
  // Four frames of 102 pixels are stacked from the top of the 512-tall sheet, using 408 rows.
  // Frame f is centred at y 102f + 51.
  constexpr int kFrames = 4, kFrameHeight = 102;
  const Color beam = palette::kTeal.light;
  for (int frame = 0; frame < kFrames; ++frame) {
    const Vec2 centre{64, kFrameHeight * frame + kFrameHeight / 2.0f};
    // Strength goes 1, 0.8, 0.6, 0.4, so each later frame is fainter.
    const float strength = 1 - 0.2f * frame;
    Glow(canvas, Ellipse(centre, 10 + 4 * frame, 33), beam.WithAlpha(0.45f * strength), 12);
    Glow(canvas, Ellipse(centre, 4 + 2 * frame, 32), palette::kWhite.WithAlpha(0.9f), 4);
    for (int ring = 0; ring < 3; ++ring) {
      // Each frame moves its three rings 4 pixels up and makes them 6 narrower. Frame 0 has rings
      // at y offsets +24, +2 and -20 with half-widths 44, 36 and 28. Frame 3 has them at +12, -10
      // and -32 with 26, 18 and 10.
      const float y = centre.y + 24 - ring * 22 - frame * 4;
      const float radius_x = 44 - ring * 8 - frame * 6;
      const Shape ellipse = Ellipse({centre.x, y}, radius_x, radius_x * 0.24f);
      // An ellipse minus its own shrunk copy leaves a band along its edge. The teal band is 2.5
      // pixels deep, and the white band over it is 1.2 pixels.
      Fill(canvas, ellipse.Subtract(ellipse.Grown(-2.5f)), palette::kTeal.mid.WithAlpha(0.8f * strength));
      Fill(canvas, ellipse.Subtract(ellipse.Grown(-1.2f)), palette::kWhite.WithAlpha(0.9f * strength));
    }
    // Sparks are seeded with 70 plus the frame index, so each frame scatters its six sparks
    // differently, within ±40 by ±38 of its centre.
    Rng rng(70 + frame);
    for (int spark = 0; spark < 6; ++spark) {
      const Vec2 at = centre + Vec2{rng.Uniform(-40, 40), rng.Uniform(-38, 38)};
      Glow(canvas, Star(at, 4, 4, 1), palette::kWhite.WithAlpha(strength), 2);
    }
  }
  return canvas;
}

Canvas MakeFoodDrop() {
  Canvas canvas(32, 32);
  // With the design centre at (12, 12) and scale 1, design units equal pixels. The apple therefore
  // fills roughly pixels 0 to 24 of the 32 by 32 canvas, and it is drawn without a ground shadow.
  IconFrame frame{{12, 12}, 1};
  frame.ground_shadow = false;
  DrawApple(canvas, frame);
  return canvas;
}

}  // namespace assetgen
