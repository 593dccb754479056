/*
 * Runs the main dialog's file commands through the platform dialogs. Every picker starts in the
 * folder that Request chooses. Opening reads the picked file into the scene's document and, only
 * on success, drops the old map images and records the map's folder. Saving asks before it
 * overwrites, reports each failing SaveResult, and clears the modified flag only on success.
 * ConfirmDiscard guards commands that would drop unsaved changes, and ShowWhyNoObjectSelection
 * turns an object-slot check into a message.
 */
#include "editor/file_commands.h"

#include "editor/map_edit_scene.h"
#include "stagemap/open_error.h"

namespace {

constexpr const char* kMapFilter = "VMZ Files (*.vmz)";
constexpr const char* kMapExtension = "vmz";

}  // namespace

plat::FileDialogRequest FileCommands::Request(const char* title, const char* filter, const char* extension) const {
  const std::filesystem::path& start = GetMapEditScene()->GetStartFolder();
  std::error_code error;
  const std::filesystem::path data = start / "data";
  // The data folder is used only when it is a directory; the error_code overload keeps a failing
  // check from throwing, treats it as absent, and leaves the picker starting in the start folder.
  return {title, std::filesystem::is_directory(data, error) ? data : start, filter, extension};
}

bool FileCommands::OpenMapCommand() {
  const std::optional<plat::PickedFile> picked =
      dialogs_.ChooseOpenFile(Request("열기 *VMZ", kMapFilter, kMapExtension));
  if (!picked) return false;
  MapEditScene& scene = *GetMapEditScene();
  if (!scene.Document().LoadMap(plat::Files(picked->folder), picked->name)) {
    dialogs_.ShowMessage(OpenErrorText(picked->name), kOpenErrorTitle, plat::DialogButtons::kOk);
    return false;
  }
  // Images are released and points shown only after a successful load, so a failed open leaves the
  // scene's images and folder untouched.
  scene.ReleaseMapImages();
  scene.SetMapFolder(picked->folder);
  scene.ShowPointsAndLimits();
  return true;
}

bool FileCommands::SaveMapCommand() {
  const std::optional<plat::PickedFile> picked =
      dialogs_.ChooseSaveFile(Request("저장 *VMZ", kMapFilter, kMapExtension));
  if (!picked) return false;
  const plat::Files folder(picked->folder);
  // Any file already there is asked about, not only the one last opened.
  if (folder.Exists(picked->name) && dialogs_.ShowMessage("앗! 이미 파일이 있어. 겹칠꺼야?", "중요!",
                                                          plat::DialogButtons::kYesNo) != plat::DialogAnswer::kYes) {
    return false;
  }
  MapEditScene& scene = *GetMapEditScene();
  switch (scene.Document().SaveMap(folder, picked->name)) {
    case SaveResult::kSaved:
      break;
    case SaveResult::kNoMap:
      // With no map there is nothing to write, so this returns with no message.
      return false;
    case SaveResult::kStartOrEndOutsideMap:
      dialogs_.ShowMessage("시작점이나 끝점이 맵 밖에 있습니다. Assign 으로 다시 정해 주세요.", "저장",
                           plat::DialogButtons::kOk);
      return false;
    case SaveResult::kWriteFailed:
      dialogs_.ShowMessage(picked->name + " 파일을 저장하지 못했습니다.", "Save Error", plat::DialogButtons::kOk);
      return false;
  }
  dialogs_.ShowMessage("저장 되었습니다", "저장", plat::DialogButtons::kOk);
  // Only a save that wrote the file clears the modified flag, so ConfirmDiscard asks again after
  // any failed or cancelled save.
  scene.Document().SetModified(false);
  scene.SetMapFolder(picked->folder);
  return true;
}

bool FileCommands::ConfirmDiscard() {
  if (!GetMapEditScene()->Document().IsModified()) return true;
  switch (dialogs_.ShowMessage("수정한 파일입니다만... 저장 부터 하시겠습니까?", "수정한 파일 처리",
                               plat::DialogButtons::kYesNoCancel)) {
    case plat::DialogAnswer::kYes:
      // Yes lets the command go on only if the save succeeds; a cancelled picker, a refused
      // overwrite or a failed save stops it, as Cancel does below.
      return SaveMapCommand();
    case plat::DialogAnswer::kNo:
      return true;
    default:
      return false;
  }
}

void FileCommands::LoadObjectImageCommand() {
  MapEditScene& scene = *GetMapEditScene();
  // The slot is checked before the picker opens, so no file is asked for when no map is open or no
  // slot is chosen.
  if (!ShowWhyNoObjectSelection(scene.Document().CheckObjectSelection(scene.Selection().tool.slot))) return;
  const std::optional<plat::PickedFile> picked =
      dialogs_.ChooseOpenFile(Request("물체 이미지 파일 열기", "DDS Files (*.DDS)", "dds"));
  if (picked) scene.SetObjectImage(picked->Path(), picked->name);
}

bool FileCommands::ShowWhyNoObjectSelection(ObjectSelection selection) {
  switch (selection) {
    case ObjectSelection::kReady:
      return true;
    case ObjectSelection::kNoMap:
      dialogs_.ShowMessage("vmz 파일이 열려 있지 않네요.", "오류-_-;", plat::DialogButtons::kOk);
      return false;
    case ObjectSelection::kNoSlot:
      dialogs_.ShowMessage("물체를 선택하고 로드해 주세요.", "오류-_-;", plat::DialogButtons::kOk);
      return false;
  }
  return false;
}
