#include "platform/sdl/render/renderer_choice.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace plat::sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "Software Rasterizer"};
constexpr const char* kDirectRenderingExtensions[] = {"DRI3", "DRI2", "NV-GLX"};
// The video drivers that give each window a framebuffer of its own.
constexpr std::string_view kDriversWithFramebuffers[] = {"x11", "offscreen", "dummy"};

// Decided by the first window that asks for a renderer, or settled later; SDL's video runs on one thread only.
std::optional<WindowDrawing> process_drawing;

// One round trip per extension to the X server that SDL is connected to; no OpenGL library is loaded.
bool OffersDirectRendering(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  for (const char* extension : kDirectRenderingExtensions) {
    int opcode = 0;
    int first_event = 0;
    int first_error = 0;
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &first_event, &first_error)) return true;
  }
  return false;
}

WindowDrawing DrawingOfRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    return WindowDrawing::kProcessor;
  }
  // SDL's OpenGL renderers leave their context current once made.
  if (std::string_view(info.name).find("opengl") != 0 || SDL_GL_GetCurrentContext() == nullptr) {
    return WindowDrawing::kGraphicsCard;
  }
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = get_string ? reinterpret_cast<const char*>(get_string(kGlRenderer)) : nullptr;
  return name ? DrawingOfGlRenderer(name) : WindowDrawing::kGraphicsCard;
}

RendererPtr MakeSoftwareRenderer(SDL_Window* window, uint32_t flags) {
  const char* video_driver = SDL_GetCurrentVideoDriver();
  SuitFramebufferHint(video_driver ? video_driver : "");
  for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(driver, &info) == 0 && std::string_view(info.name) == "software") {
      return RendererPtr(SDL_CreateRenderer(window, driver, flags | SDL_RENDERER_SOFTWARE));
    }
  }
  return nullptr;
}

}  // namespace

std::optional<WindowDrawing> DrawingOfDisplay(const DisplayFacts& facts) {
  // Without those extensions an X client's OpenGL can only rasterise on the processor. The offscreen and dummy
  // drivers' windows are never shown.
  if (facts.video_driver == "x11" && !facts.x11_direct_rendering) return WindowDrawing::kProcessor;
  if (facts.video_driver == "offscreen" || facts.video_driver == "dummy") return WindowDrawing::kProcessor;
  return std::nullopt;
}

WindowDrawing DrawingOfGlRenderer(std::string_view gl_renderer) {
  for (const std::string_view software : kSoftwareRasterisers) {
    if (gl_renderer.find(software) != std::string_view::npos) return WindowDrawing::kProcessor;
  }
  return WindowDrawing::kGraphicsCard;
}

void SuitFramebufferHint(std::string_view video_driver) {
  for (const std::string_view driver : kDriversWithFramebuffers) {
    if (video_driver == driver) {
      SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
      return;
    }
  }
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

void SettleProcessDrawing(WindowDrawing drawing) { process_drawing = drawing; }

RendererPtr MakeProcessRenderer(SDL_Window* window, uint32_t flags) {
  if (!window) return nullptr;
  if (!process_drawing) {
    const char* driver = SDL_GetCurrentVideoDriver();
    process_drawing = DrawingOfDisplay({driver ? driver : "", OffersDirectRendering(window)});
  }
  const bool accelerated = (flags & SDL_RENDERER_ACCELERATED) != 0;
  if (process_drawing == WindowDrawing::kProcessor) {
    return accelerated ? nullptr : MakeSoftwareRenderer(window, flags);
  }
  if ((flags & SDL_RENDERER_SOFTWARE) != 0) return MakeSoftwareRenderer(window, flags);
  RendererPtr renderer(SDL_CreateRenderer(window, -1, flags));
  if (process_drawing) return renderer;
  process_drawing = renderer ? DrawingOfRenderer(renderer.get()) : WindowDrawing::kProcessor;
  if (process_drawing == WindowDrawing::kGraphicsCard) return renderer;
  renderer.reset();
  return accelerated ? nullptr : MakeSoftwareRenderer(window, flags);
}

}  // namespace plat::sdl
