/*
 * Frees each owned SDL type through its matching SDL call, and pairs one video start with one
 * quit.
 */
#include "platform/sdl/window/sdl_handles.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace plat::sdl {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlDeleter::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

VideoSubsystem::~VideoSubsystem() {
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool VideoSubsystem::Start() {
  // started_ keeps a repeated Start from adding a second count that the destructor's single quit
  // would not balance.
  if (!started_) started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  return started_;
}

}  // namespace plat::sdl
