#pragma once

#include <memory>

// The SDL objects the platform owns, declared here so that headers which hold them need no SDL header.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace plat::sdl {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
  void operator()(TTF_Font* font) const;
};

using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// Holds one start of SDL's video subsystem (SDL counts them) and ends it when destroyed.
class VideoSubsystem {
 public:
  VideoSubsystem() = default;
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  ~VideoSubsystem();

  // Starts the subsystem unless this object already holds it; false when SDL refuses.
  bool Start();

 private:
  bool started_ = false;
};

}  // namespace plat::sdl
