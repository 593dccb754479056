/*
 * Runs the map editor. Init creates the window, dispatcher, timer, graphics device, texture
 * manager and edit cursor, then opens the map-edit scene. Run loops over shell events, frames,
 * presenting and pacing until quit is requested. Each Frame ticks the timer, delivers queued
 * messages, then moves and draws the scene with the cursor over it. A MSG_SCENE_CHANGE message
 * replaces the single scene. Release frees the scene first and the window last.
 */
#include "editor/editor_app.h"

#include "editor/edit_cursor.h"
#include "editor/map_edit_scene.h"
#include "framework/release_and_delete.h"
#include "framework/scene/message.h"
#include "framework/window_icon.h"

EditorApp::EditorApp(plat::EditorServices services, std::filesystem::path start_folder)
    : EditorWindow(services.shell, services.dialogs),
      FrameTimer(services.clock, services.random),
      MessageDispatcher(static_cast<const FrameTimer&>(*this)),
      services_(services),
      start_folder_(std::move(start_folder)),
      pacer_(services.clock) {}

EditorApp::~EditorApp() = default;

bool EditorApp::Init() {
  EditorWindow::Create();
  if (const std::optional<plat::Image> icon = LoadWindowIcon(services_.files)) services_.shell.SetIcon(*icon);
  MessageDispatcher::Init();
  FrameTimer::Init();
  // The editor's start draws one number more than the game's.
  services_.random.Next();
  Register(MSG_SCENE_CHANGE, *this);
  graphics_ = std::make_unique<GraphicsDevice>(services_.shell, services_.dialogs, GraphicsDevice::kEditorClearColor);
  graphics_->Init(false);
  textures_ = std::make_unique<TextureManager>(services_.files, services_.trace, services_.clock);
  textures_->Init();
  cursor_ = std::make_unique<EditCursor>(services_.shell, services_.random, start_folder_);
  cursor_->Init();
  ChangeScene(kMapEditSceneId);
  return true;
}

void EditorApp::Run() {
  while (!services_.shell.QuitRequested()) {
    // A true result restarts the loop without drawing a frame.
    if (services_.shell.HandleEvent()) continue;
    HandleUserEvents();
    Frame();
    services_.shell.Present();
    PaceFrame();
  }
}

void EditorApp::HandleUserEvents() {
  // Drains every queued user event unless quit is requested meanwhile.
  while (!services_.shell.QuitRequested()) {
    const std::optional<plat::ShellEvent> event = services_.shell.TakeEvent();
    if (!event) return;
    Dispatch(*event);
  }
}

void EditorApp::Frame() {
  Tick();
  MessageDispatcher::FrameMove();
  // Without a scene, the timer and messages still run but nothing is drawn.
  if (!scene_) return;
  scene_->FrameMove();
  cursor_->FrameMove();
  graphics_->BeginFrame();
  scene_->Render();
  // Drawn after the scene so the preview lies on top.
  cursor_->Render();
  graphics_->DrawTextF(0, 0, 0xFFFFFFFF, "Time:%2.1f    FPS:%2.1f", GetTotalTime(), GetFPS());
  graphics_->EndFrame();
}

void EditorApp::Release() {
  if (scene_) {
    scene_->Release();
    scene_.reset();
  }
  ReleaseAndDelete(cursor_);
  ReleaseAndDelete(textures_);
  ReleaseAndDelete(graphics_);
  MessageDispatcher::Release();
  FrameTimer::Release();
  EditorWindow::Release();
}

void EditorApp::ChangeScene(int32_t id) {
  // The old scene is released before the new one is made, and an unknown id leaves no scene.
  if (scene_) {
    scene_->Release();
    scene_.reset();
  }
  if (id == kMapEditSceneId) {
    scene_ = std::make_unique<MapEditScene>(services_.random, services_.shell, start_folder_);
  }
  if (scene_) scene_->Init();
}

void EditorApp::OnMessage(const Message& message) {
  if (message.GetKind() != MSG_SCENE_CHANGE) return;
  ChangeScene(static_cast<const SceneChangeMessage&>(message).GetParam());
}

// Passes 0 as the rate when there is no graphics device.
void EditorApp::PaceFrame() { pacer_.Wait(graphics_ ? graphics_->GetPacedFrameRate() : 0, GetLastTime()); }
