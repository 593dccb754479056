#pragma once

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/paint.h"

// The walking figures, painted layer by layer from one skeleton. Every layer is drawn around the centre of its
// sheet cell, in the same coordinates: the head's centre 30 pixels above the cell centre, shoulders just above
// it, hips 46 below, so that heads of one sheet sit on the bodies of another and the game's pivots (shoulders
// beside or at the centre, hips 45 to 50 below) swing arms and legs at their joints.
namespace assetgen {

enum class View {
  kFront,  // walking down
  kBack,   // walking up
  kSide,   // walking left (walking right is its mirror image)
};

enum class Hair { kShort, kLong, kSlick, kCurly };
enum class Headwear { kNone, kCap, kMinerHelmet, kTopHat, kCatHood, kWizardHat, kCrown, kHood, kBow };
enum class Outfit { kOveralls, kDress, kSuit, kCoat };

struct HeadDesign {
  Ramp skin;
  Ramp hair;
  Hair hair_style = Hair::kShort;
  Headwear headwear = Headwear::kNone;
  Ramp headwear_colour{};
  bool glasses = false;
  float head_y = -30;    // centre of the head below the cell centre (negative: above)
  float head_scale = 1;  // size against the standard head of radius 26
};

struct BodyDesign {
  Outfit outfit = Outfit::kOveralls;
  Ramp top;     // shirt, jacket, bodice or coat
  Ramp bottom;  // overalls, skirt or trousers
  Ramp sleeves;
  Ramp hands;
  Ramp legs;
  Ramp shoes;
  Ramp accent;  // buttons, tie, collar, scarf
  float shoulder_half_width = 17;
  float hem = 46;   // lowest point of the clothes of the body layer
  float foot = 62;  // centre of the feet
};

struct FigureDesign {
  HeadDesign head;
  BodyDesign body;
};

// The six layers of a figure, in the order of their part numbers.
enum class Layer { kHead, kBody, kFirstArm, kSecondArm, kFirstLeg, kSecondLeg };

// Points and boxes given in figure coordinates, around the centre of the cell being painted.
class CellPlace {
 public:
  explicit CellPlace(Vec2 centre) : centre_(centre) {}

  Vec2 At(float x, float y) const { return centre_ + Vec2{x, y}; }
  Box Area(float left, float top, float right, float bottom) const {
    return {centre_.x + left, centre_.y + top, centre_.x + right, centre_.y + bottom};
  }

 private:
  Vec2 centre_;
};

// The thick outline and soft shading shared by every figure (drawn at full size, shown at about a third).
Look FigureLook(const Ramp& ramp);

// Layers, each around `centre` (the cell centre on the canvas). For arms and legs, `first` is the screen-left
// limb in the front and back views, and the far one in the side view.
void PaintHead(Canvas& canvas, Vec2 centre, const HeadDesign& design, View view);
void PaintBody(Canvas& canvas, Vec2 centre, const BodyDesign& design, View view);
void PaintArm(Canvas& canvas, Vec2 centre, const BodyDesign& design, View view, bool first);
void PaintLeg(Canvas& canvas, Vec2 centre, const BodyDesign& design, View view, bool first);

}  // namespace assetgen
