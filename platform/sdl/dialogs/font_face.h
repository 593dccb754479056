#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/files.h"

namespace plat::sdl {

// Whether ImGui's atlas can build from the bytes without tripping one of its checks, which end the program: a
// TrueType face with glyph outlines (the outlines of OpenType's other kind are parsed with checks that damaged
// data trips), whose table directory and every table it lists lie within the bytes, and whose character map
// is of a format the builder reads.
bool IsBuildableFace(std::span<const uint8_t> bytes);

// The bytes of a face file; nothing when the file cannot be read (missing, larger than a face file is, or no
// memory for it) or holds no face the atlas can build from.
std::optional<FileBytes> ReadFace(const std::filesystem::path& path);

// The dialogs' face, read once for the whole process and borrowed by every atlas built from it; null when it
// cannot be read or built from.
const FileBytes* DialogFace();

}  // namespace plat::sdl
