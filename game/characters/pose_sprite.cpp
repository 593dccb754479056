#include "game/characters/pose_sprite.h"

#include <string_view>

namespace {

struct Sheet {
  std::string_view image;
  int cell_width;
  int cell_height;
};

// The five sheets of six parts, six part ids each in the order of the ids: 1-6, 7-12, 13-18, 19-24, 25-30.
constexpr Sheet kPartSheets[] = {
    {"image\\Character_Data.dds", 89, 140},          {"image\\Character_Data_lady.dds", 94, 117},
    {"image\\Character_Soda.dds", 100, 100},         {"image\\Character_Data_Elite.dds", 102, 140},
    {"image\\Character_Data_Funeral.dds", 105, 190},
};
// The sheet column of the first to sixth id of a group.
constexpr int kPartColumns[] = {0, 1, 4, 5, 2, 3};
constexpr int kPartsPerSheet = 6;

// The spare heads: one head per row, its frames side by side.
constexpr Sheet kHeadSheet{"image\\Character_Data_Head.dds", 118, 173};
constexpr int kFirstHeadId = 31;
constexpr int kLastHeadId = 35;

constexpr float kDrawOffset = -47.0f;
// The creature's body part sits lower in its figure.
constexpr int kLowPlacedPartId = 13;
constexpr float kLowPlacedDrawOffsetY = 25.0f;

}  // namespace

PoseSprite::PoseSprite() {
  frame_rects_ = frames_;
  SetRotation(0.0f);
}

bool PoseSprite::Setup(int part_id) {
  frames_ = {};
  draw_offset_ = {kDrawOffset, kDrawOffset, 0.0f};
  if (part_id >= 1 && part_id < kFirstHeadId) {
    const int group = (part_id - 1) / kPartsPerSheet;
    const Sheet& sheet = kPartSheets[group];
    const int column = kPartColumns[(part_id - 1) % kPartsPerSheet];
    for (int frame = 0; frame < kFrameCount; ++frame) {
      frames_[frame].Set(column * sheet.cell_width, frame * sheet.cell_height, sheet.cell_width, sheet.cell_height);
    }
    SetTexture(sheet.image);
  } else if (part_id >= kFirstHeadId && part_id <= kLastHeadId) {
    const int row = part_id - kFirstHeadId;
    for (int frame = 0; frame < kFrameCount; ++frame) {
      frames_[frame].Set(frame * kHeadSheet.cell_width, row * kHeadSheet.cell_height, kHeadSheet.cell_width,
                         kHeadSheet.cell_height);
    }
    SetTexture(kHeadSheet.image);
  } else {
    texture_index_ = -1;
  }
  if (part_id == kLowPlacedPartId) draw_offset_.y = kLowPlacedDrawOffsetY;
  source_rect_.Assign(frames_[0]);
  Sprite::Init();
  return true;
}

void PoseSprite::Render() { RenderTransformed(pivot_offset_, rotation_, centre_offset_, scale_); }
