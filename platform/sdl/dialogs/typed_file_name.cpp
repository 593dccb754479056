/*
 * Decides what confirming a name in a file picker does, returning a TypedNameOutcome built by
 * Refused, EnterFolder or Chosen. Folders are tested before the extension is appended, so a
 * folder's own name opens it rather than being taken as a file.
 */
#include "platform/sdl/dialogs/typed_file_name.h"

#include <system_error>

#include "platform/files.h"
#include "platform/sdl/dialogs/folder_listing.h"

namespace plat::sdl {
namespace fs = std::filesystem;
namespace {

// The notes have static storage, so the string_view an outcome keeps stays valid.
constexpr std::string_view kSeparatorNote = "파일 이름에 '/' 나 '\\' 를 쓸 수 없습니다.";
constexpr std::string_view kMissingNote = "그런 파일이 없습니다.";
constexpr std::string_view kFolderNote = "같은 이름의 폴더가 있습니다.";

TypedNameOutcome Refused(std::string_view note) {
  TypedNameOutcome outcome;
  outcome.kind = TypedNameOutcome::Kind::kRefused;
  outcome.note = note;
  return outcome;
}

TypedNameOutcome EnterFolder(const fs::path& folder) {
  TypedNameOutcome outcome;
  outcome.kind = TypedNameOutcome::Kind::kEnterFolder;
  outcome.folder = NormalFolder(folder);
  return outcome;
}

TypedNameOutcome Chosen(std::string name) {
  TypedNameOutcome outcome;
  outcome.kind = TypedNameOutcome::Kind::kChosen;
  outcome.name = std::move(name);
  return outcome;
}

}  // namespace

TypedNameOutcome ResolveTypedName(const fs::path& folder, std::string_view typed, std::string_view extension,
                                  PickPurpose purpose, bool stay_in_folder) {
  if (typed.empty()) return {};
  if (typed.find_first_of("/\\") != std::string_view::npos) return Refused(kSeparatorNote);

  const Files files(folder);
  // The error-code overloads answer false on any failure instead of throwing.
  std::error_code error;
  const fs::path typed_path = files.Resolve(typed);
  // EnterFolder normalizes the path, so one ending in ".." names the parent itself.
  if (fs::is_directory(typed_path, error)) return stay_in_folder ? Refused(kMissingNote) : EnterFolder(typed_path);

  std::string name(typed);
  // With extension "dat", "save" becomes "save.dat" while "save.DAT" is kept as typed; an empty
  // extension never appends.
  if (!HasExtension(name, extension)) name.append(".").append(extension);
  const fs::path found = files.Resolve(name);
  if (purpose == PickPurpose::kOpen) {
    if (!fs::is_regular_file(found, error) || (stay_in_folder && !LiesInside(found, folder))) {
      return Refused(kMissingNote);
    }
    return Chosen(found.filename().string());
  }
  // An existing file of that name is still chosen; only a folder refuses it.
  if (fs::is_directory(found, error)) return Refused(kFolderNote);
  return Chosen(name);
}

}  // namespace plat::sdl
