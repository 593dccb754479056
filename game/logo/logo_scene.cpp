#include "game/logo/logo_scene.h"

#include <array>
#include <string_view>

#include "framework/audio/sound_manager.h"
#include "framework/scene/input_device.h"
#include "game/game_app.h"
#include "game/scene_factory.h"
#include "platform/input.h"

namespace {

// Loaded in this order, which fixes their texture indices; the last one is the logo itself.
constexpr std::array<std::string_view, 27> kImages = {
    "image\\map.dds",
    "image\\cur.dds",
    "image\\text.dds",
    "image\\interface.dds",
    "image\\interface_play.dds",
    "image\\mouse.dds",
    "image\\Character_Data.dds",
    "image\\Character_Data_lady.dds",
    "image\\Character_Soda.dds",
    "image\\Character_Data_Elite.dds",
    "image\\inZorvworld.dds",
    "image\\TitleObject.dds",
    "image\\Sighboard.dds",
    "image\\Effect_Gun.dds",
    "image\\Effect_doong.dds",
    "image\\Effect_CreateEnemy.dds",
    "image\\Effect_Fire.dds",
    "image\\Effect_Food.dds",
    "image\\Effect_Ice.dds",
    "image\\Effect_Land.dds",
    "image\\Effect_Light.dds",
    "image\\Effect_Mine.dds",
    "image\\Mouse_Light.dds",
    "image\\mouse_cloud.dds",
    "image\\Effect_Teleport.dds",
    "image\\zoomin.dds",
    "image\\logo.dds",
};

constexpr int kLogoWidth = 170;
constexpr int kLogoHeight = 62;
constexpr float kScreenCentreX = 320.0f;
constexpr float kScreenCentreY = 240.0f;
// The room the logo's centre has so that the whole logo stays on the 640 by 480 screen.
constexpr int kRandomXRange = 470;
constexpr int kRandomYRange = 418;

constexpr float kFadeTime = 2.0f;  // each fade and the hold, in seconds
constexpr float kWaitTime = 1.0f;  // the dark pause before the world screen
constexpr float kOpaque = 255.0f;
constexpr double kAlphaPerPercent = 2.55;

// The opacity for the share of `total` that `elapsed` makes, taken as a percentage.
float AlphaOf(float elapsed, float total) {
  return static_cast<float>(double{elapsed} / total * 100.0 * kAlphaPerPercent);
}

}  // namespace

bool LogoScene::Init() {
  for (std::string_view image : kImages) SetTexture(image);
  source_rect_.Set(0, 0, kLogoWidth, kLogoHeight);
  draw_offset_ = {-kLogoWidth / 2.0f, -kLogoHeight / 2.0f, 0.0f};
  PlaceOnScreen();
  phase_time_ = 0.0f;
  phase_ = kFadeIn;
  alpha_ = 0.0f;
  first_frame_ = true;
  GetSound()->PlaySound(kSoundLogo);
  return true;
}

bool LogoScene::FrameMove() {
  phase_time_ += GetApp()->GetDelta();
  // The time spent loading before the first frame does not count.
  if (first_frame_) {
    phase_time_ = 0.0f;
    first_frame_ = false;
  }
  // The part of a frame that runs past a phase's end is dropped, not carried into the next phase.
  switch (phase_) {
    case kFadeIn: {
      const bool ended = ReachedFadeEnd();
      alpha_ = AlphaOf(phase_time_, kFadeTime);
      if (ended) EnterPhase(kHold);
      break;
    }
    case kHold: {
      const bool ended = ReachedFadeEnd();
      alpha_ = kOpaque;
      if (ended) EnterPhase(kFadeOut);
      break;
    }
    case kFadeOut: {
      const bool ended = ReachedFadeEnd();
      alpha_ = AlphaOf(kFadeTime - phase_time_, kFadeTime);
      if (ended) EnterPhase(kWait);
      break;
    }
    case kWait:
      if (phase_time_ < kWaitTime) break;
      GetSound()->StopSound(kSoundLogo);
      GetApp()->ChangeScene(kWorldScreenId, 0);  // this scene is released: nothing of it may run after
      return true;
  }
  return true;
}

void LogoScene::Render() {
  SetColor(static_cast<uint32_t>(alpha_) << 24 | 0x00FFFFFF);
  Sprite::Render();
}

void LogoScene::OnKey(int32_t kind, int32_t code) {
  if (kind == kKeyDown && code == plat::key::kEscape) Skip();
}

void LogoScene::OnMouse(int32_t, int32_t, int32_t, uint32_t buttons) {
  // One skip, even with both buttons down: the scene is gone after it.
  if (ButtonByte(buttons, kLeftButton) == kPressed || ButtonByte(buttons, kRightButton) == kPressed) Skip();
}

void LogoScene::PlaceOnScreen() {
  plat::Random& random = GetApp()->GetRandom();
  if (random.Next() % 10 >= 8) {
    // Drawn one after the other: x takes the second number, y the third.
    const int x = kLogoWidth / 2 + random.Next() % kRandomXRange;
    const int y = kLogoHeight / 2 + random.Next() % kRandomYRange;
    SetPosition(static_cast<float>(x), static_cast<float>(y), 0.0f);
  } else {
    SetPosition(kScreenCentreX, kScreenCentreY, 0.0f);
  }
}

bool LogoScene::ReachedFadeEnd() {
  if (phase_time_ < kFadeTime) return false;
  phase_time_ = kFadeTime;
  return true;
}

void LogoScene::EnterPhase(Phase phase) {
  phase_time_ = 0.0f;
  phase_ = phase;
}

void LogoScene::Skip() {
  GetSound()->StopSound(kSoundLogo);
  GetInput()->SetListener(GetApp()->GetCursorListener());
  GetApp()->ChangeScene(kWorldScreenId, 0);  // this scene is released: nothing of it may run after
}
