#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace plat::sdl {

enum class PickPurpose { kOpen, kSave };

// What confirming a name typed (or picked) in a file picker does.
struct TypedNameOutcome {
  enum class Kind { kNothing, kEnterFolder, kChosen, kRefused };
  Kind kind = Kind::kNothing;
  std::filesystem::path folder;  // kEnterFolder: the folder to show
  std::string name;              // kChosen: the bare file name
  std::string_view note;         // kRefused: why, to show under the field
};

// The rules of a picker showing `folder`: an empty name does nothing; a name with '/' or '\' is refused (a
// chosen name never leaves its folder); ".." or a sub-folder's name opens that folder, or is refused as no
// such file when the picker stays in its folder. Otherwise the extension is appended when missing; open
// takes only an existing regular file, found without regard to case and returned with its name on disk,
// and in a picker that stays in its folder not one whose link leads out of it; save takes the name unless
// a folder has it.
TypedNameOutcome ResolveTypedName(const std::filesystem::path& folder, std::string_view typed,
                                  std::string_view extension, PickPurpose purpose, bool stay_in_folder = false);

}  // namespace plat::sdl
