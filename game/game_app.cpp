#include "game/game_app.h"

#include <array>
#include <string_view>

#include "framework/release_and_delete.h"
#include "framework/result_code.h"
#include "game/overlay/portrait_widget.h"
#include "game/overlay/ranking_board.h"
#include "game/scene_factory.h"

namespace {

// The start-up question: its first button chooses full screen.
constexpr std::string_view kFullscreenTitle = "풀스크린 선택.";
constexpr std::string_view kFullscreenQuestion = "풀스크린으로 하시겠습니까?";
constexpr std::array<std::string_view, 2> kFullscreenButtons = {"OK !!", "NO~~..."};

}  // namespace

GameApp::GameApp(plat::Services& services, SceneFactory make_scene)
    : GameWindow(services.window, services.dialogs, services.files),
      FrameTimer(services.clock, services.random),
      MessageDispatcher(static_cast<const FrameTimer&>(*this)),
      services_(services),
      make_scene_(std::move(make_scene)),
      pacer_(services.clock) {}

GameApp::~GameApp() = default;

bool GameApp::Init() {
  fullscreen_ = false;
  CreateHidden();
  MessageDispatcher::Init();
  FrameTimer::Init();
  Register(MSG_SCENE_CHANGE, *this);
  SetFullscreen(services_.dialogs.AskChoice(kFullscreenQuestion, kFullscreenTitle, kFullscreenButtons) == 0);
  bool started = Create(fullscreen_);

  // The managers, each made and started in this order: graphics, input, textures, music player, mouse cursor,
  // effect manager, stage world, portrait widget, sound manager and ranking board. The window exists before
  // anything bound to it, and the textures before the first image.
  graphics_ = std::make_unique<GraphicsDevice>(services_.window, services_.dialogs, GraphicsDevice::kGameClearColor);
  started &= graphics_->Init(fullscreen_);
  input_ = std::make_unique<InputDevice>(services_.input);
  started &= input_->Init();
  textures_ = std::make_unique<TextureManager>(services_.files, services_.trace, services_.clock);
  started &= textures_->Init();
  music_ = std::make_unique<MusicPlayer>(services_.music, services_.files);
  started &= music_->Init();
  cursor_ = std::make_unique<MouseCursor>(services_.window, services_.random, *this, *this);
  started &= cursor_->Init();
  effects_ = std::make_unique<EffectManager>();
  started &= effects_->Init();
  world_ = std::make_unique<StageWorld>(services_.random, services_.files, services_.dialogs, services_.window,
                                        services_.trace, *cursor_, *this);
  started &= world_->Init();
  portrait_ = std::make_unique<PortraitWidget>();
  started &= portrait_->Init();
  sounds_ = std::make_unique<SoundManager>(services_.audio, services_.files, services_.trace, services_.random);
  started &= sounds_->Init() == result::kOk;
  ranking_ = std::make_unique<RankingBoard>(services_.dialogs, services_.files);
  started &= ranking_->Init();

  // Closing the window while a start-up dialog was up ends the game as at any other time: no scene is made,
  // and the loop ends before its first frame.
  if (services_.window.QuitRequested()) return started;
  ChangeScene(kLogoSceneId, 0);
  input_->SetListener(scene_.get());
  return started;
}

void GameApp::Run() {
  while (!services_.window.QuitRequested()) {
    music_->Pump();
    if (services_.window.HandleEvent()) continue;
    Frame();
    PaceFrame();
  }
}

void GameApp::Frame() {
  Tick();
  MessageDispatcher::FrameMove();
  if (scene_) {
    scene_->FrameMove();
    input_->FrameMove();
    cursor_->FrameMove();
    portrait_->FrameMove();
    effects_->FrameMove();
    world_->FrameMove();
    ranking_->FrameMove();
    Render();
  }
  graveyard_.clear();
}

void GameApp::Render() {
  graphics_->BeginFrame();
  world_->Render();
  if (scene_) scene_->Render();
  portrait_->Render();
  ranking_->Render();
  effects_->Render();
  cursor_->Render();
  graphics_->EndFrame();
}

void GameApp::Release() {
  if (scene_) {
    scene_->Release();
    scene_.reset();
  }
  graveyard_.clear();
  // The reverse of the creation order in Init; the sound manager is deleted without a release step.
  ReleaseAndDelete(ranking_);
  sounds_.reset();
  ReleaseAndDelete(portrait_);
  ReleaseAndDelete(world_);
  ReleaseAndDelete(effects_);
  ReleaseAndDelete(cursor_);
  ReleaseAndDelete(music_);
  ReleaseAndDelete(textures_);
  ReleaseAndDelete(input_);
  ReleaseAndDelete(graphics_);
  MessageDispatcher::Release();
  FrameTimer::Release();
  GameWindow::Release();
}

void GameApp::ChangeScene(int32_t id, int32_t param) {
  scene_id_ = id;
  if (scene_) {
    scene_->Release();
    // A released scene gets no more input, even before its memory goes.
    if (input_) input_->ForgetListener(*scene_);
    graveyard_.push_back(std::move(scene_));
  }
  scene_ = make_scene_(id);
  if (scene_) {
    scene_->SetParam(param);
    scene_->Init();
  }
}

void GameApp::OnMessage(const Message& message) {
  if (message.GetKind() != MSG_SCENE_CHANGE) return;
  const auto& change = static_cast<const SceneChangeMessage&>(message);
  ChangeScene(change.GetScene(), change.GetParam());
}

void GameApp::PaceFrame() { pacer_.Wait(graphics_ ? graphics_->GetPacedFrameRate() : 0, GetLastTime()); }
