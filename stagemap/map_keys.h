#pragma once

#include <array>
#include <string_view>

#include "stagemap/stage_map_types.h"

// The keywords of the stage map file: what both readers look for at the start of a line and what the editor
// writes.
namespace map_key {

inline constexpr std::string_view kStartPoint = "*START_POINT";
inline constexpr std::string_view kEndPoint = "*END_POINT";
inline constexpr std::string_view kSize = "*MAX_SHELL_WIDTH_HEIGHT";
inline constexpr std::string_view kLowerAtlas = "*LOWER_SHELL_URL";
inline constexpr std::string_view kLowerShell = "*LOWER_SHELL";
inline constexpr std::string_view kSizzleShell = "*SIZZLE_SHELL";
inline constexpr std::string_view kUpperImageCount = "*UPPER_SHELL_COUNT";
inline constexpr std::string_view kUpperImage = "*UPPER_SHELL";
inline constexpr std::string_view kUpperImageName = "*UPPER_SHELL_URL";
inline constexpr std::string_view kMatterCount = "*MATTER_COUNT";
inline constexpr std::string_view kMatter = "*MATTER";
inline constexpr std::string_view kMatterDataCount = "*MATTER_DATA_COUNT";
inline constexpr std::string_view kMatterData = "*MATTER_DATA";
inline constexpr std::string_view kRef = "*REF";
inline constexpr std::string_view kMatterEnd = "*MATTER_END";
inline constexpr std::string_view kGate = "*GATE";
inline constexpr std::string_view kGateCount = "*GATE_COUNT";
inline constexpr std::string_view kMaxUse = "*MAXUSE";
inline constexpr std::string_view kMaxUseEnd = "*MAXUSE_END";

// Each tool's most uses, in MaxUseTable order.
inline constexpr std::array<std::string_view, kToolCount> kToolMaxUse = {
    "*MAXUSE_DIG", "*MAXUSE_STONE", "*MAXUSE_MUD", "*MAXUSE_FOOD", "*MAXUSE_DIRTY", "*MAXUSE_GO", "*MAXUSE_MINE",
};

}  // namespace map_key
