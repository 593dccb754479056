#include "game/play/player_character_pick.h"

#include <gtest/gtest.h>

#include "game/characters/character_kinds.h"
#include "platform/fakes/scripted_random.h"

namespace {

// Eight draws in ten give the first kind, one the lady, one a second draw among as many rarer kinds as
// the stage allows (two on the first stage, twelve on a picked map, of which the last two are the lady).
TEST(PlayerCharacterPickTest, KindsByTheDraws) {
  namespace kind = character_kind;
  struct Case {
    int first, second, stage, expected;
  };
  for (const Case& c : {Case{0, 0, 0, kind::kData}, Case{13, 0, 0, kind::kData}, Case{6, 0, 0, kind::kLady},
                        Case{1, 0, 0, kind::kHead32}, Case{1, 3, 0, kind::kHead32}, Case{1, 2, 4, kind::kElite},
                        Case{1, 5, 4, kind::kHead31}, Case{1, 7, 4, kind::kHeadElite}, Case{1, 8, 4, kind::kFuneral},
                        Case{1, 9, 4, kind::kHeadFuneral}, Case{1, 10, 5, kind::kLady}, Case{1, 11, 5, kind::kLady},
                        Case{1, 4, 2, kind::kHead33}}) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.second << " stage " << c.stage);
    plat::ScriptedRandom random{c.first, c.second};
    EXPECT_EQ(PickPlayerKind(random, c.stage), c.expected);
  }
}

}  // namespace
