/*
 * Writes map text as a file in the fixture's folder, then loads it.
 */
#include "game/field/world_fixture.h"

#include <cstdint>
#include <vector>

bool WorldFixture::LoadText(std::string_view text) {
  folder.Write("level.vmz", std::vector<uint8_t>(text.begin(), text.end()));
  return world.LoadMap("level.vmz");
}
