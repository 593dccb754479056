/*
 * Picks the kind for the player's character from two draws of the given random source. The first
 * draw, modulo 10, gives the lady on 6, a rare kind on 1 and the common kind on anything else.
 */
#include "game/play/player_character_pick.h"

#include <array>

#include "game/characters/character_kinds.h"

namespace {

constexpr int kChances = 10;
constexpr int kRareChance = 1;
constexpr int kLadyChance = 6;

// The rare kinds by the second draw; a draw past the table gives the lady.
constexpr std::array<int, 10> kRareKinds = {
    character_kind::kHead32,  character_kind::kHead32,      character_kind::kElite,     character_kind::kHead33,
    character_kind::kHead33,  character_kind::kHead31,      character_kind::kHeadElite, character_kind::kHeadElite,
    character_kind::kFuneral, character_kind::kHeadFuneral,
};

}  // namespace

int PickPlayerKind(plat::Random& random, int stage) {
  const int chance = random.Next() % kChances;
  if (chance == kLadyChance) return character_kind::kLady;
  if (chance != kRareChance) return character_kind::kData;
  // The range grows with the stage. Stage 1 draws modulo 4 and reaches only the first four table
  // entries; stage 5 draws modulo 12, so 10 and 11 fall past the table and give the lady.
  const auto rare = static_cast<size_t>(random.Next() % (2 * stage + 2));
  return rare < kRareKinds.size() ? kRareKinds[rare] : character_kind::kLady;
}
