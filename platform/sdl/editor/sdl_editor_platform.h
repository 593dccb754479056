#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/sdl/dialogs/modal_state.h"
#include "platform/sdl/dialogs/sdl_dialogs.h"
#include "platform/sdl/editor/sdl_editor_shell.h"
#include "platform/services.h"
#include "platform/trace.h"

namespace plat::sdl {

// The machine as the editor sees it: its SDL window, the dialogs, the system clock, the working folder and
// trace lines on stderr. The editor has no sound, music or polled input.
class SdlEditorPlatform {
 public:
  SdlEditorPlatform() = default;
  SdlEditorPlatform(const SdlEditorPlatform&) = delete;
  SdlEditorPlatform& operator=(const SdlEditorPlatform&) = delete;

  EditorServices& GetServices() { return services_; }

 private:
  ModalState modal_;
  SystemClock clock_;
  LcgRandom random_;
  SdlEditorShell shell_{modal_};
  SdlDialogs dialogs_{modal_};
  Files files_;
  StderrTrace trace_;
  EditorServices services_{clock_, random_, shell_, dialogs_, files_, trace_};
};

}  // namespace plat::sdl
