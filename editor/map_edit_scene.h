#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "editor/model/map_document.h"
#include "editor/tool_selection.h"
#include "framework/graphics/sprite.h"
#include "framework/scene/scene.h"
#include "framework/singleton.h"
#include "platform/editor_shell.h"

// The editor's one scene: the map document, shown on the object slot buttons of the main dialog, and the
// drawing of the visible part of the map into the view. Its sprite part is the brush of every tile.
class MapEditScene : public Singleton<MapEditScene>, public Scene, public Sprite {
 public:
  // `start_folder` is where the editor started: its own images and a map's missing ones are found there.
  MapEditScene(plat::Random& random, plat::EditorShell& shell, std::filesystem::path start_folder);
  ~MapEditScene() override;

  bool Init() override;
  void Release() override {}
  // Advances the document by the frame's time and shows each slot's state on its button.
  bool FrameMove() override;
  // The visible part of the open map: ground, edges, objects, start and end, and the size texts.
  void Render() override;
  // One tile of the current texture at a map cell, moved by the scroll origin.
  void DrawTile(int tile, int column, int row);

  MapDocument& Document() { return *document_; }
  const MapDocument& Document() const { return *document_; }
  ToolSelection& Selection() { return selection_; }
  const ToolSelection& Selection() const { return selection_; }

  // Shows the start, end and use limits of the document in the main dialog's edits.
  void ShowPointsAndLimits();

  // Frees the images of the map that is gone; called when New, Open or Close replaces it. Images the
  // next map names load again on first use.
  void ReleaseMapImages();

  // The folder of the map last opened or saved, where its images are looked up first.
  void SetMapFolder(std::filesystem::path folder);
  const std::filesystem::path& GetStartFolder() const { return start_folder_; }
  // Makes `name` the object image of the selected slot, loaded from `path`. False, with the open-error box,
  // when the image cannot be loaded or named in a map.
  bool SetObjectImage(const std::filesystem::path& path, std::string_view name);
  // The path an image a map names is loaded from: an object image from where it was chosen, else the map's
  // folder, the start folder or its image folder, whichever has it. Empty for a name that is not bare.
  std::string ImagePath(std::string_view name) const;

 private:
  void RenderGround(int first_column, int first_row);
  void RenderEdges(int first_column, int first_row);
  void RenderObjects();
  void RenderMarkersAndTexts();

  plat::EditorShell& shell_;
  std::unique_ptr<MapDocument> document_;
  ToolSelection selection_;
  std::filesystem::path start_folder_;
  std::filesystem::path map_folder_;
  std::map<std::string, std::filesystem::path> chosen_images_;
  // Paths already looked up, so that drawing does not search the folders every frame.
  mutable std::map<std::string, std::string> found_images_;
};

inline MapEditScene* GetMapEditScene() { return MapEditScene::Instance(); }
