/*
 * Gives each world test a fresh data folder under the system temp directory, removes it
 * afterwards, and writes map text into it for loading.
 */
#include "map/world_fixture.h"

#include <cstdlib>
#include <fstream>

namespace {

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "stage-world-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

}  // namespace

// folder is declared before files, so it is made first and files is rooted at it.
WorldFixture::WorldFixture() : folder(MakeFolder()), files(folder) {}

WorldFixture::~WorldFixture() {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void WorldFixture::WriteFile(std::string_view name, std::string_view text) const {
  std::ofstream(folder / name, std::ios::binary) << text;
}

bool WorldFixture::LoadText(std::string_view text) {
  WriteFile("level.vmz", text);
  return world.LoadMap("level.vmz");
}
