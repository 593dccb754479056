#include "game/world/world_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "framework/audio/music_player.h"
#include "framework/audio/sound_manager.h"
#include "framework/scene/effect_message.h"
#include "framework/scene/input_device.h"
#include "game/effects/effect_factory.h"
#include "game/field/stage_world.h"
#include "game/game_app.h"
#include "game/overlay/ranking_board.h"
#include "game/player/player_file.h"
#include "game/scene_factory.h"
#include "platform/input.h"

namespace {

namespace object = world_object;

constexpr int kHighestProgress = 5;
// The folder of the maps the picked-map object plays, as a data-folder name.
constexpr std::string_view kMapFolder = "mapdata\\";
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct Sparkle {
  float x, y, scale;
};

constexpr std::array<Sparkle, WorldScreen::kSparkleCount> kSparkles = {{
    {420.0f, 120.0f, 1.2f},
    {590.0f, 160.0f, 0.9f},
    {615.0f, 140.0f, 0.8f},
    {630.0f, 130.0f, 0.8f},
    {230.0f, 168.0f, 0.5f},
    {301.0f, 155.0f, 0.45f},
    {312.0f, 156.0f, 0.4f},
}};

// Petals start just above the screen, at random places and sizes, one every 0.1 to 1 s.
constexpr float kPetalY = -5.0f;
constexpr int kPetalSizes = 5;
constexpr float kPetalScaleStep = 0.3f;
constexpr int kPetalPauses = 10;
constexpr float kPetalPauseStep = 0.1f;
// A sparkle point fires again after 0 to 2 s, in half seconds.
constexpr int kSparklePauses = 5;
constexpr float kSparklePauseStep = 0.5f;

// Without a player file the world is a new game's with its first character.
constexpr int kNewGameProgress = 1;
constexpr int kFirstCharacterKind = 1;
constexpr float kFirstCharacterX = 300.0f;
constexpr float kFirstCharacterY = 300.0f;
// Collected characters start around this corner, spread by up to 30 pixels.
constexpr int kCrowdX = 285;
constexpr int kCrowdY = 300;
constexpr int kCrowdSpread = 30;

// The objects whose unlocking fades them in; the others appear at once.
bool HasFade(int object) { return object >= object::kStage1 && object <= object::kStage3; }

void PostEffect(int32_t type, float x, float y, float scale) {
  auto message = std::make_unique<EffectMessage>();
  message->SetEffectType(type);
  message->SetPosition(x, y, 0.0f);
  message->SetScale(scale);
  GetApp()->Post(std::move(message), 0.0f);
}

int NextRandom() { return GetApp()->GetRandom().Next(); }

// The last level's scroll and loaded state would shift the petals, sparkles and crowd on this screen.
void ResetWorldView() {
  StageWorld& world = *GetWorld();
  const plat::PointF scroll = world.GetScroll();
  world.Scroll(-scroll.x, -scroll.y);
  world.SetLoaded(false);
}

}  // namespace

WorldScreen::WorldScreen() = default;
WorldScreen::~WorldScreen() = default;

bool WorldScreen::Init() {
  GetInput()->SetListener(this);
  ResetWorldView();
  SetTexture("image\\inZorvworld.dds");
  source_rect_.Set(0, 0, kScreenWidth, kScreenHeight);
  SetPosition(0.0f, 0.0f, 0.0f);

  for (int index : {object::kStage1, object::kStage2, object::kStage3, object::kStage0, object::kStage4}) {
    objects_[index] = std::make_unique<WorldObject>(index);
    objects_[index]->Init();
  }
  sign_board_ = std::make_unique<SignBoard>();
  sign_board_->Init();
  for (int index : {object::kRanking, object::kPickedMap}) {
    objects_[index] = std::make_unique<WorldObject>(index);
    objects_[index]->Init();
  }
  crowd_ = std::make_unique<WanderingCrowd>();
  crowd_->Init();
  ReadPlayer();

  StageWorld& world = *GetWorld();
  if (param_ == 1 && world.IsJustCleared()) {
    GetSound()->PlaySound(kSoundNewMap);
    fade_time_left_ = kFadeTime;
    fading_ = true;
    world.SetJustCleared(false);
    // The stage just finished unlocked the next one.
    fade_index_ = world.GetStage() + 1;
    return false;
  }
  fade_index_ = kNone;
  GetMusic()->Play(kTrackTitle);
  return true;
}

void WorldScreen::ReadPlayer() {
  const std::optional<PlayerData> player = ReadPlayerFile(GetApp()->GetFiles());
  if (!player) {
    progress_ = kNewGameProgress;
    crowd_->Add(kFirstCharacterKind, kFirstCharacterX, kFirstCharacterY, 0.0f);
    return;
  }
  progress_ = player->progress;
  for (int kind = 0; kind < kCollectionFlagCount; ++kind) {
    if (player->collection[kind] != 1) continue;
    // Drawn for every flag, also for kinds that make no character.
    const int x = kCrowdX + NextRandom() % kCrowdSpread;
    const int y = kCrowdY + NextRandom() % kCrowdSpread;
    crowd_->Add(kind, static_cast<float>(x), static_cast<float>(y), 0.0f);
  }
}

void WorldScreen::Release() {
  if (crowd_) crowd_->Release();
  crowd_.reset();
  if (sign_board_) sign_board_->Release();
  sign_board_.reset();
  for (auto& world_object : objects_) {
    if (world_object) world_object->Release();
    world_object.reset();
  }
}

bool WorldScreen::OffersObjects() const { return progress_ >= 0 && progress_ <= kHighestProgress; }

bool WorldScreen::FrameMove() {
  const float delta = GetApp()->GetDelta();
  petal_timer_ -= delta;
  if (petal_timer_ <= 0.0f) PostPetal();

  if (GetRanking()->IsViewOpen()) {
    view_was_open_ = true;
    return false;
  }
  if (view_was_open_) {
    wait_ = kWaitTime;
    view_was_open_ = false;
  }
  crowd_->FrameMove();
  if (wait_ > 0.0f) {
    wait_ -= delta;
    return false;
  }

  if (fading_) {
    StepFade();
    fade_time_left_ -= delta;
    if (fade_time_left_ < 0.0f) {
      GetMusic()->Play(kTrackTitle);
      fading_ = false;
    }
  }

  HoverPass();
  if (hovered_ != kNone && !hover_sound_played_) {
    hover_sound_played_ = true;
    GetSound()->PlaySound(kSoundMouseOn);
  } else if (hovered_ == kNone) {
    hover_sound_played_ = false;
  }
  // A button held down while the pointer moves onto an object chooses it as well.
  if (hovered_ != kNone && left_down_) return Click(hovered_);
  Sprite::FrameMove();
  return true;
}

void WorldScreen::PostPetal() {
  const int x = NextRandom() % kScreenWidth;
  const float scale = static_cast<float>(NextRandom() % kPetalSizes + 1) * kPetalScaleStep;
  PostEffect(effect_type::kPetal, static_cast<float>(x), kPetalY, scale);
  petal_timer_ = static_cast<float>(NextRandom() % kPetalPauses + 1) * kPetalPauseStep;
}

void WorldScreen::StepFade() { fade_alpha_ = std::min(255.0f, 255.0f - 255.0f * (fade_time_left_ / kFadeTime)); }

void WorldScreen::HoverPass() {
  hovered_ = kNone;
  if (!OffersObjects()) return;
  // From the highest offered stage down, then the ranking object: the last one under the pointer wins.
  for (int index = progress_; index >= object::kStage0; --index) {
    TestHover(index);
    // Sparkles show once stage 2 is offered.
    if (index == object::kStage2) StepSparkles(GetApp()->GetDelta());
  }
  sign_board_->FrameMove();
  TestHover(object::kRanking);
}

void WorldScreen::TestHover(int index) {
  if (objects_[index]->FrameMove()) hovered_ = index;
}

void WorldScreen::StepSparkles(float delta) {
  for (size_t point = 0; point < kSparkles.size(); ++point) {
    sparkle_timers_[point] -= delta;
    if (sparkle_timers_[point] > 0.0f) continue;
    PostEffect(effect_type::kLight, kSparkles[point].x, kSparkles[point].y, kSparkles[point].scale);
    sparkle_timers_[point] = static_cast<float>(NextRandom() % kSparklePauses) * kSparklePauseStep;
  }
}

bool WorldScreen::Click(int index) {
  if (index == object::kRanking) {
    GetRanking()->SetViewOpen(true);
    return false;
  }
  if (index == object::kPickedMap) {
    std::string name;
    if (!GetApp()->ChooseMapFile(name)) return false;
    // Only the maps of mapdata/ are played: a name not found there, or a link that leads out of it, counts
    // as a cancel.
    const plat::Files& files = GetApp()->GetFiles();
    const std::string path = std::string(kMapFolder) + name;
    if (!files.Exists(path) || !plat::LiesInside(files.Resolve(path), files.Resolve(kMapFolder))) return false;
    GetWorld()->SetPickedMapPath(path);
  }
  GetWorld()->SetStage(index);
  GetMusic()->Stop(kTrackTitle);
  GetSound()->PlaySound(kSoundMouseClick);
  // The switch releases this screen: nothing of it may be touched after.
  GetApp()->ChangeScene(kPlaySceneId, 0);
  GetEffectManager()->Clear();
  return true;
}

void WorldScreen::Render() {
  if (GetRanking()->IsViewOpen()) return;
  Sprite::Render();
  if (OffersObjects()) {
    for (int index = progress_; index >= object::kStage0; --index) RenderObject(index);
    sign_board_->Render();
    crowd_->Render();
    RenderObject(object::kRanking);
  }
  for (int index : {object::kStage0, object::kStage3, object::kStage2, object::kStage1, object::kStage4,
                    object::kRanking, object::kPickedMap}) {
    objects_[index]->GetTooltip().Render();
  }
  GetRanking()->DrawBitmapText(450, 0, "Name %s", GetRanking()->GetName().c_str());
}

void WorldScreen::RenderObject(int index) {
  if (HasFade(index) && index == fade_index_) {
    const auto alpha = static_cast<uint32_t>(static_cast<int>(fade_alpha_)) & 0xFFu;
    objects_[index]->SetColor(alpha << 24 | 0x00FFFFFFu);
  }
  objects_[index]->Render();
}

void WorldScreen::OnKey(int32_t kind, int32_t code) {
  if (kind == kKeyDown && code == plat::key::kR) GetRanking()->SetViewOpen(true);
}

void WorldScreen::OnMouse(int32_t, int32_t, int32_t, uint32_t buttons) {
  left_down_ = ButtonByte(buttons, kLeftButton) == kPressed;
}
