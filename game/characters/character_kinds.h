#pragma once

#include <memory>

#include "game/characters/directional_walker.h"
#include "game/characters/soda_creature.h"

// The character kinds. The number is stored in the character and names it to the crowd, the enemy holder
// and the player file; 3 and 4 name no kind.
namespace character_kind {
inline constexpr int kData = 1;
inline constexpr int kLady = 2;
inline constexpr int kHead32 = 5;
inline constexpr int kHead31 = 6;
inline constexpr int kFuneral = 7;
inline constexpr int kElite = 8;
inline constexpr int kHead33 = 9;
inline constexpr int kHeadElite = 10;
inline constexpr int kHeadFuneral = 11;
inline constexpr int kSoda = 12;
}  // namespace character_kind

// A walking kind, by the sheet part ids of its parts: the head, the body, the two arms, the two legs.
template <int kHead, int kBody, int kFirstArm, int kSecondArm, int kFirstLeg, int kSecondLeg>
class KindWalker final : public DirectionalWalker {
 public:
  bool Init() override { return InitFigure({kHead, kBody, kFirstArm, kSecondArm, kFirstLeg, kSecondLeg}); }
};

// The walking kinds differ only in the parts they are cut from; the head kinds wear a spare head on another
// kind's body.
using DataCharacter = KindWalker<1, 2, 3, 4, 5, 6>;
using LadyCharacter = KindWalker<7, 8, 9, 10, 11, 12>;
using HeadCharacter32 = KindWalker<32, 2, 3, 4, 5, 6>;
using HeadCharacter31 = KindWalker<31, 2, 3, 4, 5, 6>;
using FuneralCharacter = KindWalker<25, 26, 27, 28, 29, 30>;
using EliteCharacter = KindWalker<19, 20, 21, 22, 23, 24>;
using HeadCharacter33 = KindWalker<33, 2, 3, 4, 5, 6>;
using HeadEliteCharacter = KindWalker<34, 20, 21, 22, 23, 24>;
using HeadFuneralCharacter = KindWalker<35, 26, 27, 28, 29, 30>;

// A new, not yet initialised character of the kind's class; null for a number that names no kind.
std::unique_ptr<WalkingCharacter> MakeCharacter(int kind);
// A character of the kind standing at the point, its kind number set and initialised; null for a number
// that names no kind. Its previous position and target are still (0, 0, 0).
std::unique_ptr<WalkingCharacter> CreateCharacter(int kind, float x, float y, float z);
