#pragma once

struct ImGuiContext;
struct SDL_Renderer;
struct SDL_Window;

namespace plat::sdl {

// An ImGui context of its own for one window and its renderer, made current: no settings or log files, the
// light style, and the SDL back ends started.
ImGuiContext* StartImGui(SDL_Window* window, SDL_Renderer* renderer);

// Stops the back ends of a context that StartImGui made and destroys it; the current context is then none.
void EndImGui(ImGuiContext* context);

}  // namespace plat::sdl
