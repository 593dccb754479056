#pragma once

#include <cstdint>

// The result codes of the framework's loaders and players, as their trace lines print them.
namespace result {

inline constexpr uint32_t kOk = 0;
inline constexpr uint32_t kNotInitialised = 0x800401F0;
inline constexpr uint32_t kInvalidArgument = 0x80070057;
inline constexpr uint32_t kFail = 0x80004005;

}  // namespace result
