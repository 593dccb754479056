#pragma once

#include <string>

namespace assetgen {

// The player file a new game starts with: no stage cleared, no character collected, twelve empty ranking
// places, in the exact lines the game writes (with its CR LF line ends).
std::string DefaultPlayerFile();

}  // namespace assetgen
