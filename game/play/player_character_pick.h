#pragma once

#include "platform/random.h"

// The kind of the character the player walks a stage with: mostly the first kind, now and then the lady,
// and sometimes one of the rarer kinds, of which a higher stage offers more.
int PickPlayerKind(plat::Random& random, int stage);
