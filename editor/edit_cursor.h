#pragma once

#include <filesystem>
#include <memory>

#include "framework/graphics/hit_sprite.h"
#include "framework/graphics/int_rect.h"
#include "framework/scene/input_listener.h"
#include "framework/singleton.h"
#include "platform/random.h"
#include "platform/window.h"
#include "stagemap/stage_map_types.h"

// Shows under the mouse what a click in the view would do: the chosen kind's tile half transparent in the
// cell frame, the loaded object image over the cells it would cover, or the eraser's frame. It also
// writes the pointer's place in the view.
class EditCursor : public HitSprite, public InputListener, public Singleton<EditCursor> {
 public:
  // The preview atlas and the cell frame are the editor's own images in `start_folder`.
  EditCursor(plat::Window& view, plat::Random& random, const std::filesystem::path& start_folder);
  ~EditCursor() override;

  bool Init() override;
  void Release() override {}
  // Follows the pointer, in view pixels.
  bool FrameMove() override;
  void Render() override;

  // The editor has no input device: the listener part is never called.
  void OnKey(int32_t, int32_t) override {}
  void OnMouse(int32_t, int32_t, int32_t, uint32_t) override {}

  IntPoint GetPoint() const { return *point_; }

 private:
  // The preview tile for the scene's kind and mode, rebuilt when either changed.
  void UpdatePreview(int code, int mode);

  plat::Window& view_;
  plat::Random& random_;
  std::string atlas_path_;
  std::string frame_path_;
  std::unique_ptr<IntRect> preview_;
  std::unique_ptr<IntPoint> point_;
  int last_preview_code_ = -1;
  int last_preview_mode_ = -1;
};

inline EditCursor* GetEditCursor() { return EditCursor::Instance(); }
