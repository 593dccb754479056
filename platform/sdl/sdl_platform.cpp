/*
 * Ties the window, input and dialogs to one modal state and links input to the window only while
 * the platform lives.
 */
#include "platform/sdl/sdl_platform.h"

namespace plat::sdl {

SdlPlatform::SdlPlatform()
    : window_(modal_),
      input_(window_, modal_),
      dialogs_(modal_),
      services_{clock_, random_, window_, input_, dialogs_, files_, trace_} {
  window_.AttachInput(&input_);
}

SdlPlatform::~SdlPlatform() { window_.AttachInput(nullptr); }

}  // namespace plat::sdl
