#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/audio/music_player.h"
#include "framework/audio/sound_manager.h"
#include "framework/game_window.h"
#include "framework/graphics/graphics_device.h"
#include "framework/graphics/texture_manager.h"
#include "framework/scene/frame_pacer.h"
#include "framework/scene/frame_timer.h"
#include "framework/scene/input_device.h"
#include "framework/scene/message_dispatcher.h"
#include "framework/scene/message_receiver.h"
#include "framework/scene/scene.h"
#include "framework/singleton.h"
#include "game/effects/effect_manager.h"
#include "game/field/stage_world.h"
#include "game/overlay/mouse_cursor.h"
#include "platform/services.h"

class PortraitWidget;
class RankingBoard;

// The game program's one application object: the window, the timer and the dispatcher as its bases, the
// managers, and the one current scene, which only it creates and destroys.
class GameApp : public Singleton<GameApp>,
                public GameWindow,
                public FrameTimer,
                public MessageDispatcher,
                public MessageReceiver {
 public:
  // Makes the scene for a scene id, or null for an id that names none.
  using SceneFactory = std::function<std::unique_ptr<Scene>(int32_t id)>;

  GameApp(plat::Services& services, SceneFactory make_scene);
  ~GameApp() override;

  // The start-up, in its fixed order; every step runs whatever the others gave. True when every manager
  // started.
  bool Init();
  // Handles every waiting event and runs a frame whenever none waits, until the window asks to quit. Each
  // pass also lets the music start a track that waited behind one that has ended.
  void Run();
  // One frame: timer, messages, then (with a scene) updates, input and drawing.
  void Frame();
  // The drawing of a frame, back to front: the world under the scene, the portrait right over it, the
  // cursor over everything. Only once Init has made the managers.
  void Render();
  // Releases the scene, then the managers in the reverse of their creation, then the bases.
  void Release();

  // Switches at once: the old scene is released now (its memory stays until the frame ends, so a scene may
  // switch from inside its own handlers), then the new one is made, given the parameter and initialised.
  void ChangeScene(int32_t id, int32_t param);
  void OnMessage(const Message& message) override;

  bool IsFullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
  Scene* GetScene() const { return scene_.get(); }
  int32_t GetSceneId() const { return scene_id_; }
  // The one generator behind every random choice of the game.
  plat::Random& GetRandom() const { return services_.random; }
  // The data folder, where the player file lies.
  const plat::Files& GetFiles() const { return services_.files; }
  plat::Dialogs& GetDialogs() const { return services_.dialogs; }
  // The month of the local calendar, 1 to 12.
  int GetLocalMonth() const { return services_.clock.LocalMonth(); }
  // The mouse cursor's listener part, which takes the input when the logo is skipped; null while the game
  // has no cursor.
  InputListener* GetCursorListener() const { return cursor_.get(); }

 private:
  // Waits for the next frame's turn at the renderer's pace, and in any case until the millisecond clock has
  // moved on, so no two ticks read the same millisecond.
  void PaceFrame();

  plat::Services& services_;
  SceneFactory make_scene_;
  FramePacer pacer_;
  std::unique_ptr<Scene> scene_;
  int32_t scene_id_ = 0;
  std::unique_ptr<GraphicsDevice> graphics_;
  std::unique_ptr<InputDevice> input_;
  std::unique_ptr<TextureManager> textures_;
  std::unique_ptr<MusicPlayer> music_;
  std::unique_ptr<MouseCursor> cursor_;
  std::unique_ptr<EffectManager> effects_;
  std::unique_ptr<StageWorld> world_;
  std::unique_ptr<PortraitWidget> portrait_;
  std::unique_ptr<SoundManager> sounds_;
  std::unique_ptr<RankingBoard> ranking_;
  bool fullscreen_ = false;
  // Scenes switched away from during this frame, freed when it ends.
  std::vector<std::unique_ptr<Scene>> graveyard_;
};

inline GameApp* GetApp() { return GameApp::Instance(); }
