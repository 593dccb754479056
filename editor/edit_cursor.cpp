/*
 * Draws the editor's pointer preview with one sprite that is reused for several draws per frame.
 * FrameMove snaps the pointer to whole view pixels. Render then resets the sprite's texture,
 * source rectangle, position and colour before each Sprite::Render. In layer mode it draws the
 * kind's atlas tile half transparent, then the cell frame. In object mode it draws the loaded
 * object image, and the frame only for the eraser. UpdatePreview keeps the atlas rectangle until
 * the folded tile code or the mode changes.
 */
#include "editor/edit_cursor.h"

#include <cmath>

#include "editor/map_edit_scene.h"
#include "framework/graphics/graphics_device.h"
#include "stagemap/cell_kind.h"

namespace {

constexpr int kCell = 24;
constexpr int kHalfCell = 12;
constexpr int kObjectSide = 240;
constexpr uint32_t kOpaque = 0xFFFFFFFF;
constexpr uint32_t kHalfTransparent = 0x80FFFFFF;

// The tile the preview shows for a tile code: one picture for every variant of stone, mine and paper.
int PreviewCode(int code) {
  if (code == kSecondStoneTile) return kStoneTile;
  if (code == kMineSecondTile) return kMineTile;
  if (code >= kPaperFirstTile && code < kPaperFirstTile + kTileVariants) return kPaperFirstTile;
  return code;
}

}  // namespace

EditCursor::EditCursor(plat::Window& view, plat::Random& random, const std::filesystem::path& start_folder)
    : view_(view),
      random_(random),
      atlas_path_((start_folder / "map.dds").string()),
      frame_path_((start_folder / "cur.dds").string()),
      point_(std::make_unique<IntPoint>()) {}

EditCursor::~EditCursor() = default;

bool EditCursor::Init() {
  preview_ = std::make_unique<IntRect>();
  preview_->Set(0, 0, kCell, kCell);
  SetTexture(atlas_path_);
  source_rect_ = *preview_;
  drawn_width_ = kHalfCell;
  drawn_height_ = kHalfCell;
  draw_offset_ = {-kHalfCell, -kHalfCell, 0};
  last_preview_code_ = -1;
  last_preview_mode_ = -1;
  Sprite::Init();
  SetScale(1.0f);
  SetColor(kOpaque);
  return true;
}

bool EditCursor::FrameMove() {
  const plat::PointF pointer = view_.CursorPosition();
  *point_ = {static_cast<int>(std::floor(pointer.x)), static_cast<int>(std::floor(pointer.y))};
  SetPosition(static_cast<float>(point_->x), static_cast<float>(point_->y), 0);
  return HitSprite::FrameMove();
}

void EditCursor::UpdatePreview(int code, int mode) {
  const int shown = PreviewCode(code);
  if (shown == last_preview_code_ && mode == last_preview_mode_) return;
  last_preview_code_ = shown;
  last_preview_mode_ = mode;
  // The atlas holds 24-pixel tiles row by row: code c sits at column c % kAtlasColumns and row c /
  // kAtlasColumns.
  preview_->Set(shown % kAtlasColumns * kCell, shown / kAtlasColumns * kCell, kCell, kCell);
  const bool shows =
      mode != static_cast<int>(ToolMode::kPoint) && shown != 0 && mode != static_cast<int>(ToolMode::kObject);
  // Point mode, object mode and code 0 get an empty source rectangle, so the tile draw shows
  // nothing.
  if (!shows) preview_->Set(0, 0, 0, 0);
}

void EditCursor::Render() {
  const int x = point_->x;
  const int y = point_->y;
  // The bottom right corner of the view cell under the pointer.
  const int p = (x + kCell) - (x + kCell) % kCell;
  const int q = (y + kCell) - (y + kCell) % kCell;
  if (GraphicsDevice* graphics = GetGraphics()) graphics->DrawTextF(0, 20, kOpaque, "Mouse : %d %d", x, y);
  const MapEditScene* scene = GetMapEditScene();
  if (!scene) return;
  const MapDocument& document = scene->Document();
  const ToolSelection& selection = scene->Selection();
  const int mode = static_cast<int>(selection.tool.mode);
  int frame_size = 0;
  if (selection.layer_mode) {
    // p - 12 is the cell's centre, 36 for x = 30.
    SetPosition(static_cast<float>(p - kHalfCell), static_cast<float>(q - kHalfCell), 0);
    // The tile is drawn from the random source, which is why UpdatePreview compares the code
    // folded by PreviewCode.
    const int code = KindToTile(selection.tool.kind, random_);
    UpdatePreview(code, mode);
    // Copied on every render because the frame and the object branch overwrite source_rect_.
    source_rect_ = *preview_;
    SetColor(kHalfTransparent);
    SetTexture(atlas_path_);
    Sprite::Render();
    SetColor(kOpaque);
    SetTexture(frame_path_);
    const bool framed =
        mode != static_cast<int>(ToolMode::kPoint) && code != 0 && mode != static_cast<int>(ToolMode::kObject);
    // Without a shown tile, the frame gets a zero-sized source rectangle.
    frame_size = framed ? kCell : 0;
  } else if (selection.object_mode) {
    if (document.IsObjectLoaded()) {
      SetTexture(scene->ImagePath(document.GetObjectImageName()), TextureLifetime::kMap);
      source_rect_.Set(0, 0, kObjectSide, kObjectSide);
      // The 240-pixel image is centred on the cell centre: for p = 48 its left is 36 - 120 = -84.
      SetPosition(static_cast<float>(p - kHalfCell - kObjectSide / 2),
                  static_cast<float>(q - kHalfCell - kObjectSide / 2), 0);
      SetColor(kHalfTransparent);
      Sprite::Render();
    }
    // Returning here skips the frame draw for every object tool but the eraser.
    if (selection.tool.mode != ToolMode::kEraser) return;
    SetPosition(static_cast<float>(p - kHalfCell), static_cast<float>(q - kHalfCell), 0);
    SetTexture(frame_path_);
    frame_size = kCell;
  } else {
    return;
  }
  source_rect_.Set(0, 0, frame_size, frame_size);
  Sprite::Render();
}
