/*
 * Tells whether an SDL renderer draws through a processor-rasterising OpenGL by reading
 * GL_RENDERER from the context its OpenGL renderer left current and searching it for known
 * software rasteriser names.
 */
#include "platform/sdl/render/software_gl.h"

#include <SDL.h>

#include <string_view>

namespace plat::sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "Software Rasterizer"};

}  // namespace

bool DrawsWithSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Only renderer names beginning with opengl, as opengl and opengles2 do, go on; a failed query
  // counts as no software OpenGL.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") != 0) return false;
  // The OpenGL renderers leave their context current once made.
  if (SDL_GL_GetCurrentContext() == nullptr) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return false;
  const auto* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
  if (name == nullptr) return false;
  const std::string_view renderer_name(name);
  for (const std::string_view software : kSoftwareRasterisers) {
    if (renderer_name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace plat::sdl
