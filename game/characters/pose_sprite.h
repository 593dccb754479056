#pragma once

#include <array>

#include "framework/graphics/hit_sprite.h"
#include "framework/graphics/int_rect.h"
#include "framework/vector.h"

// One body part of a walking figure: one layer of a character sheet, with a frame per walking direction. Every
// cell of a sheet is as large as the whole figure, so the parts of a figure all stand at one position and are
// drawn on top of each other; each is scaled and turned about its own pivot.
class PoseSprite : public HitSprite {
 public:
  static constexpr int kFrameCount = 4;
  // Frames by walking direction.
  static constexpr int kFrameDown = 0;
  static constexpr int kFrameUp = 1;
  static constexpr int kFrameLeft = 2;
  static constexpr int kFrameRight = 3;

  PoseSprite();
  // The frame span points into this object, so a copy would read the original's frames.
  PoseSprite(const PoseSprite&) = delete;
  PoseSprite& operator=(const PoseSprite&) = delete;

  // Picks the sheet and the four frames of a part id (1 to 35) and shows frame 0. An id outside that range
  // gets no image and empty frames, so the part draws nothing. Always true.
  bool Setup(int part_id);
  // The current frame, scaled and turned about position + pivot offset.
  void Render() override;

  void ShowFrame(int frame) { source_rect_.Assign(frames_[frame]); }
  void SetPivotOffset(float x, float y) { pivot_offset_ = {x, y, 0.0f}; }
  // Not used for drawing the part: the figure reads its first part's offset to place itself.
  Vec3 GetDrawOffset() const { return draw_offset_; }
  const IntRect& GetFrame(int frame) const { return frames_[frame]; }
  const IntRect& GetSourceRect() const { return source_rect_; }
  Vec3 GetPivotOffset() const { return pivot_offset_; }
  float GetRotationRadians() const { return rotation_; }
  float GetScale() const { return scale_; }

 private:
  std::array<IntRect, kFrameCount> frames_{};
};
