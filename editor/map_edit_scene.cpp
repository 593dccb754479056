/*
 * Runs the editor's scene outside of drawing. Each frame it advances the document and writes each
 * slot's mark to its button. It copies the document's start, end and use limits into the dialog's
 * edits, and it loads an object image for the selected slot. Image lookups use two maps:
 * chosen_images_ holds the paths the user picked, and found_images_ caches each lookup's result.
 * Choosing an image or changing the map folder drops cached entries, so the next lookup sees the
 * new source.
 */
#include "editor/map_edit_scene.h"

#include <array>

#include "editor/control_ids.h"
#include "editor/editor_app.h"
#include "framework/graphics/texture_manager.h"
#include "stagemap/open_error.h"

MapEditScene::MapEditScene(plat::Random& random, plat::EditorShell& shell, std::filesystem::path start_folder)
    : shell_(shell), document_(std::make_unique<MapDocument>(random)), start_folder_(std::move(start_folder)) {}

MapEditScene::~MapEditScene() = default;

bool MapEditScene::Init() {
  // Starts the brush at the origin in opaque white, so tiles draw untinted until a caller sets a
  // colour.
  if (!Sprite::Init()) return false;
  SetPosition(0, 0, 0);
  SetColor(0xFFFFFFFF);
  return true;
}

bool MapEditScene::FrameMove() {
  document_->FrameMove(GetEditorApp()->GetDelta());
  // Slot buttons have consecutive ids from kFirstSlot: "o" for a marked slot, "x" otherwise.
  for (int slot = 0; slot < control::kSlotCount; ++slot) {
    shell_.SetText(control::kFirstSlot + slot, document_->IsSlotMarked(slot) ? "o" : "x");
  }
  return Sprite::FrameMove();
}

void MapEditScene::ShowPointsAndLimits() {
  const IntPoint start = document_->GetStartPoint();
  const IntPoint end = document_->GetEndPoint();
  // Each pair maps an edit's id to the value it shows, in the order start x, start y, end x, end
  // y.
  const std::array<std::pair<int, int>, 4> points = {
      {{control::kStartX, start.x}, {control::kStartY, start.y}, {control::kEndX, end.x}, {control::kEndY, end.y}}};
  for (const auto& [id, value] : points) shell_.SetText(id, std::to_string(value));
  const std::array<int, kToolCount> limits = document_->GetUseLimits();
  // Limit edits have consecutive ids from kFirstLimit, one per tool index.
  for (int tool = 0; tool < kToolCount; ++tool) {
    shell_.SetText(control::kFirstLimit + tool, std::to_string(limits[static_cast<size_t>(tool)]));
  }
}

bool MapEditScene::SetObjectImage(const std::filesystem::path& path, std::string_view name) {
  const std::string key(name);
  // A name that is not bare never reaches SetTexture, because of the short-circuit. A failed load
  // or a name the document refuses for the selected slot shows the open-error box and leaves both
  // maps unchanged.
  const bool loaded = plat::IsBareFileName(name) && SetTexture(path.string(), TextureLifetime::kMap);
  if (!loaded || !document_->SetObjectImage(name, selection_.tool.slot)) {
    GetEditorApp()->GetDialogs().ShowMessage(OpenErrorText(key), kOpenErrorTitle, plat::DialogButtons::kOk);
    return false;
  }
  // Dropping the cached lookup makes the next ImagePath return the chosen path.
  chosen_images_[key] = path;
  found_images_.erase(key);
  return true;
}

void MapEditScene::ReleaseMapImages() {
  if (TextureManager* textures = GetTextureManager()) textures->ReleaseMapImages();
}

void MapEditScene::SetMapFolder(std::filesystem::path folder) {
  map_folder_ = std::move(folder);
  // Cached paths may point into the previous map's folder, so all of them are dropped.
  found_images_.clear();
}

std::string MapEditScene::ImagePath(std::string_view name) const {
  if (!plat::IsBareFileName(name)) return {};
  const std::string key(name);
  // A cache hit returns at once, even when the cached path was only the fallback.
  if (const auto found = found_images_.find(key); found != found_images_.end()) return found->second;
  // Fallback when no folder has the file; it is cached too, so a missing image is not searched for
  // again. For example, "a.dds" with no map folder set and start folder S tries S and S/image,
  // then settles on S/a.dds.
  std::string path = (start_folder_ / key).string();
  if (const auto chosen = chosen_images_.find(key); chosen != chosen_images_.end()) {
    path = chosen->second.string();
  } else {
    // The map folder is searched first, then the start folder, then its image folder; an unset
    // (empty) map folder is skipped.
    for (const std::filesystem::path& folder : {map_folder_, start_folder_, start_folder_ / "image"}) {
      const plat::Files files(folder);
      if (!folder.empty() && files.Exists(name)) {
        path = files.Resolve(name).string();
        break;
      }
    }
  }
  // found_images_ is mutable so this const lookup can fill the cache.
  found_images_[key] = path;
  return path;
}
