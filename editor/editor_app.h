#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "editor/editor_window.h"
#include "framework/graphics/graphics_device.h"
#include "framework/graphics/texture_manager.h"
#include "framework/scene/frame_pacer.h"
#include "framework/scene/frame_timer.h"
#include "framework/scene/message_dispatcher.h"
#include "framework/scene/message_receiver.h"
#include "framework/scene/scene.h"
#include "framework/singleton.h"
#include "platform/services.h"

class EditCursor;

// The editor program's one application object: its window, timer and dispatcher as bases, the graphics
// device, textures and edit cursor, and its one scene, the map being edited.
class EditorApp : public Singleton<EditorApp>,
                  public EditorWindow,
                  public FrameTimer,
                  public MessageDispatcher,
                  public MessageReceiver {
 public:
  static constexpr int32_t kMapEditSceneId = 1;

  // `start_folder` is the folder the editor started in, with its own images and the pickers' data folder.
  EditorApp(plat::EditorServices services, std::filesystem::path start_folder);
  ~EditorApp() override;

  // The window, the dispatcher and timer, the device, textures and cursor, then the scene; returns true.
  bool Init();
  // Until a quit is asked for: waiting window events first, then the user's commands in the order given,
  // then a frame, which the window then shows.
  void Run();
  // Hands every waiting user event to its dialog's procedure, in order, until a quit is asked for.
  void HandleUserEvents();
  // One frame of the view: timer, messages, then (with a scene) updates and drawing.
  void Frame();
  void Release();

  void ChangeScene(int32_t id);
  void OnMessage(const Message& message) override;

  Scene* GetScene() const { return scene_.get(); }
  plat::Dialogs& GetDialogs() const { return services_.dialogs; }

 private:
  // Waits for the next frame's turn at the rate the view's renderer asks for, and at least until the
  // millisecond clock has moved, so no two ticks read the same millisecond.
  void PaceFrame();

  plat::EditorServices services_;
  std::filesystem::path start_folder_;
  FramePacer pacer_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<GraphicsDevice> graphics_;
  std::unique_ptr<TextureManager> textures_;
  std::unique_ptr<EditCursor> cursor_;
};

inline EditorApp* GetEditorApp() { return EditorApp::Instance(); }
