#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

// Who draws every window of the process: a graphics card, through SDL's accelerated renderers, or the
// processor, through SDL's software renderer. Both programs redraw everything every frame; an OpenGL that
// rasterises on the processor (Mesa's llvmpipe and softpipe, as in virtual and remote X servers) loses to the
// software renderer there, spreads each frame over as many threads as there are cores, and costs tens of
// megabytes and a slower start merely by being loaded.
enum class WindowDrawing { kGraphicsCard, kProcessor };

// What the display tells before any OpenGL is loaded.
struct DisplayFacts {
  std::string_view video_driver;  // SDL's current video driver
  // The X server offers its clients direct rendering on a graphics card: DRI2, DRI3 or NV-GLX.
  bool x11_direct_rendering = false;
};

// The drawing the display settles by itself; nothing when only an OpenGL renderer can tell.
std::optional<WindowDrawing> DrawingOfDisplay(const DisplayFacts& facts);

// The drawing an OpenGL with this GL_RENDERER string stands for.
WindowDrawing DrawingOfGlRenderer(std::string_view gl_renderer);

// Sets SDL_HINT_FRAMEBUFFER_ACCELERATION for SDL's software renderer on windows of the video driver. That
// renderer draws into the window's surface, best the window's own framebuffer rather than yet another renderer
// that SDL would otherwise try to back the surface with: "0" where the driver gives windows framebuffers of
// their own. Elsewhere (Wayland, KMS) only such a renderer can back the surface, and the hint goes back to what
// the environment says. A setting in the environment has its say either way. SDL reads the hint at the first
// window surface of each start of its video.
void SuitFramebufferHint(std::string_view video_driver);

// Settles the drawing of every later window of the process: the processor's once the graphics card's renderer
// turns out unable to draw the frames.
void SettleProcessDrawing(WindowDrawing drawing);

// A renderer of SDL's for the window, made with `flags` as the process draws. With the processor's drawing
// there is none for accelerated flags, and every other request gets SDL's software renderer whatever
// SDL_RENDER_DRIVER names. The first call decides for the whole process: from the window's display where that
// tells, else from the renderer that SDL makes for the flags.
RendererPtr MakeProcessRenderer(SDL_Window* window, uint32_t flags);

}  // namespace plat::sdl
