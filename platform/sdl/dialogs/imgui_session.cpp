#include "platform/sdl/dialogs/imgui_session.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace plat::sdl {
namespace {

// ImGui writes to what its allocator returns without checking it; a failure thrown instead can be caught
// where the dialogs build their fonts, ImGui's largest allocations.
void* AllocateOrThrow(size_t bytes, void*) {
  if (void* block = std::malloc(std::max<size_t>(bytes, 1))) return block;
  throw std::bad_alloc();
}

void Free(void* block, void*) { std::free(block); }

}  // namespace

ImGuiContext* StartImGui(SDL_Window* window, SDL_Renderer* renderer) {
  ImGui::SetAllocatorFunctions(AllocateOrThrow, Free);
  ImGuiContext* context = ImGui::CreateContext();
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsLight();
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
  return context;
}

void EndImGui(ImGuiContext* context) {
  ImGui::SetCurrentContext(context);
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context);
}

}  // namespace plat::sdl
