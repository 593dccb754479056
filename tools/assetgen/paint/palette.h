/*
 * Shared colour constants: single colours and three-tone Ramps ordered light, mid and dark, as
 * Ramp::At expects, for use in a Look or with the fill functions. All are constexpr values built
 * by Color::Hex from 24-bit RGB and are opaque unless an alpha is given.
 */
#pragma once

#include "tools/assetgen/paint/paint.h"

// The one palette every picture draws from: warm earth underground, soft daylight above, a few bright
// accents, and one dark ink for every outline.
namespace assetgen::palette {

// Plain opaque colours; WithAlpha gives a translucent copy where one is needed.
constexpr Color kInk = Color::Hex(0x2B1D2A);
constexpr Color kInkSoft = Color::Hex(0x4A3546);
constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kBlack = Color::Hex(0x000000);

// Each Ramp lists light, mid and dark in that order, so a Look built from one shades from its
// first colour on the lit side to its third in shadow.
constexpr Ramp kTunnel{Color::Hex(0x6F513A), Color::Hex(0x5A4030), Color::Hex(0x3F2C22)};
constexpr Ramp kPaper{Color::Hex(0xF6E7C1), Color::Hex(0xE6CB95), Color::Hex(0xC9A56B)};
constexpr Ramp kStone{Color::Hex(0xC4CAD2), Color::Hex(0x8D96A3), Color::Hex(0x5B6372)};
constexpr Ramp kMud{Color::Hex(0xB08A9A), Color::Hex(0x6E4656), Color::Hex(0x3E2330)};
constexpr Ramp kGrass{Color::Hex(0xB4E07A), Color::Hex(0x72B34C), Color::Hex(0x3F7A36)};
constexpr Ramp kLeafDark{Color::Hex(0x7CC26A), Color::Hex(0x4C9447), Color::Hex(0x2C5E33)};
constexpr Ramp kSky{Color::Hex(0xD4F0FF), Color::Hex(0x94CFF2), Color::Hex(0x5B9ED6)};
constexpr Ramp kWood{Color::Hex(0xE0AA70), Color::Hex(0xB5763F), Color::Hex(0x7A4A2A)};
constexpr Ramp kDarkWood{Color::Hex(0x9A6A44), Color::Hex(0x6E4630), Color::Hex(0x472C20)};
constexpr Ramp kRed{Color::Hex(0xFF8F7E), Color::Hex(0xE2483D), Color::Hex(0x9E2A2B)};
constexpr Ramp kGold{Color::Hex(0xFFF3A6), Color::Hex(0xF7C948), Color::Hex(0xC98A1B)};
constexpr Ramp kOrange{Color::Hex(0xFFC48E), Color::Hex(0xF28C38), Color::Hex(0xB85A1C)};
constexpr Ramp kPink{Color::Hex(0xFFD6E4), Color::Hex(0xF59AB8), Color::Hex(0xC9638A)};
constexpr Ramp kPurple{Color::Hex(0xD9B0FF), Color::Hex(0x9B5DE5), Color::Hex(0x5B2A9E)};
constexpr Ramp kTeal{Color::Hex(0xA6F2E4), Color::Hex(0x3EC1B0), Color::Hex(0x1F7F80)};
constexpr Ramp kBlue{Color::Hex(0x9CCBFF), Color::Hex(0x4A86E8), Color::Hex(0x2D4FA5)};
constexpr Ramp kSkin{Color::Hex(0xFFE4CA), Color::Hex(0xF4C29A), Color::Hex(0xD0916C)};
constexpr Ramp kLight{Color::Hex(0xFFFFFF), Color::Hex(0xE6EBF1), Color::Hex(0xB6C0CD)};
constexpr Ramp kCharcoal{Color::Hex(0x6B6470), Color::Hex(0x48424F), Color::Hex(0x2F2A35)};
constexpr Ramp kFilth{Color::Hex(0xC2B65A), Color::Hex(0x8A7A33), Color::Hex(0x54461E)};
constexpr Ramp kSteel{Color::Hex(0xE3E8EE), Color::Hex(0xA9B2BE), Color::Hex(0x6B7483)};
constexpr Ramp kPanel{Color::Hex(0x5C4636), Color::Hex(0x45332A), Color::Hex(0x2F231E)};

// Single colours used on their own rather than as a Ramp.
constexpr Color kTunnelDeep = Color::Hex(0x34251D);
// The only constant here with alpha below 1: at 0.45 it darkens what lies under it without hiding
// it, and two layers blended source over cover 1 - 0.55 * 0.55, about 0.70.
constexpr Color kShadow = Color::Hex(0x1A1018, 0.45f);
constexpr Color kGaugeGreen = Color::Hex(0x7CF05A);
constexpr Color kHighlight = Color::Hex(0xFFFBE6);

}  // namespace assetgen::palette
