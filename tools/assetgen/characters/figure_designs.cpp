/*
 * Holds the fixed looks of the walking figures as constant tables. DesignOf hands out one of four
 * whole-figure designs by person, and SpareHead hands out one of five heads by sheet row. Each
 * table is filled by aggregate initialisation, so its values follow the field order of HeadDesign
 * and BodyDesign.
 */
#include "tools/assetgen/characters/figure_designs.h"

#include "tools/assetgen/paint/palette.h"

namespace assetgen {

namespace {

using namespace palette;

constexpr Ramp kNavy{Color::Hex(0x6A7FC0), Color::Hex(0x3A4B86), Color::Hex(0x222C56)};
constexpr Ramp kPaleSkin{Color::Hex(0xFBF3F0), Color::Hex(0xE4D3D6), Color::Hex(0xB9A4AE)};
constexpr Ramp kTanSkin{Color::Hex(0xF0C194), Color::Hex(0xCF925F), Color::Hex(0x955D3A)};
constexpr Ramp kBrownSkin{Color::Hex(0xC99467), Color::Hex(0x9E6743), Color::Hex(0x6B4027)};
constexpr Ramp kBrownHair{Color::Hex(0x9A6A44), Color::Hex(0x6E4630), Color::Hex(0x402619)};
constexpr Ramp kGreyHair{Color::Hex(0xE8E8EE), Color::Hex(0xBDBDC8), Color::Hex(0x85859A)};

// Body values in field order: outfit, top, bottom, sleeves, hands, legs, shoes, accent, shoulder
// half-width 17, hem 46 and foot 58, which puts the feet 4 higher than the default of 62.
const FigureDesign kLead{
    {kSkin, kBrownHair, Hair::kShort, Headwear::kCap, kRed},
    {Outfit::kOveralls, kGold, kBlue, kGold, kSkin, kBlue, kDarkWood, kGold, 17, 46, 58},
};

// The head sits at -29 and is scaled to 0.88. The narrower shoulders (14), the shorter hem (42)
// and the feet at 46 make a smaller figure.
const FigureDesign kLady{
    {kSkin, kWood, Hair::kLong, Headwear::kBow, kPink, false, -29, 0.88f},
    {Outfit::kDress, kLight, kPink, kLight, kSkin, kSkin, kRed, kRed, 14, 42, 46},
};

const FigureDesign kElite{
    {kTanSkin, kCharcoal, Hair::kSlick, Headwear::kNone, {}, true},
    {Outfit::kSuit, kNavy, kNavy, kNavy, kTanSkin, kNavy, kCharcoal, kRed, 21, 46, 58},
};

// A hem of 72 and feet at 82 give a long coat and long legs, well below the standard 46 and 62.
const FigureDesign kTall{
    {kPaleSkin, kGreyHair, Hair::kShort, Headwear::kTopHat, kCharcoal},
    {Outfit::kCoat, kCharcoal, kCharcoal, kCharcoal, kLight, kCharcoal, kCharcoal, kPurple, 18, 72, 82},
};

// The order is the row order of the spare-head sheet, so moving an entry moves it to another row
// and onto another body.
const HeadDesign kSpareHeads[] = {
    {kSkin, kOrange, Hair::kShort, Headwear::kCatHood, kOrange},
    {kBrownSkin, kBrownHair, Hair::kShort, Headwear::kMinerHelmet, kGold},
    {kSkin, kGold, Hair::kShort, Headwear::kWizardHat, kPurple},
    {kTanSkin, kOrange, Hair::kCurly, Headwear::kCrown, kGold},
    {kPaleSkin, kGreyHair, Hair::kShort, Headwear::kHood, kTeal},
};

}  // namespace

const FigureDesign& DesignOf(Person person) {
  switch (person) {
    case Person::kLead:
      return kLead;
    case Person::kLady:
      return kLady;
    case Person::kElite:
      return kElite;
    case Person::kTall:
      return kTall;
  }
  // Reached only for a value outside the four enumerators; it falls back to the lead.
  return kLead;
}

// There is no range check: the row must be 0 to 4, the five entries of the table.
const HeadDesign& SpareHead(int row) { return kSpareHeads[row]; }

}  // namespace assetgen
