/*
 * Draws one of the view's scroll bars as ImGui widgets and turns presses on them into scroll
 * requests. Draw lays out the back arrow, the forward arrow, an invisible thumb button and a track
 * button, from the range and position last given to Set. It only reports through the callback; the
 * thumb moves once the owner calls Set again.
 */
#include "platform/sdl/editor/view_scroll_bar.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace plat::sdl {

void ViewScrollBar::Draw(ImVec2 at, float length, const std::function<void(ScrollRequest, int thumb)>& request) {
  const bool horizontal = bar_ == ScrollBar::kHorizontal;
  const auto along = [horizontal](ImVec2 v) { return horizontal ? v.x : v.y; };
  const auto point = [horizontal, at](float offset) {
    return horizontal ? ImVec2(at.x + offset, at.y) : ImVec2(at.x, at.y + offset);
  };
  const ImVec2 square(kThickness, kThickness);
  // Two arrows and the thumb take three thicknesses; the rest is how far the thumb can travel.
  // Length 300 gives 249, and position 50 of range 100 puts the thumb at 17 + 124.5.
  const float track_length = std::max(0.0f, length - 3 * kThickness);
  const float fraction = range_ > 0 ? static_cast<float>(position_) / static_cast<float>(range_) : 0.0f;
  const float thumb_offset = kThickness + fraction * track_length;
  // Keeps the two bars' widget ids apart, as both use the same labels.
  ImGui::PushID(horizontal ? "hbar" : "vbar");

  ImGui::SetCursorPos(point(0));
  if (ImGui::ArrowButtonEx("back", horizontal ? ImGuiDir_Left : ImGuiDir_Up, square, ImGuiButtonFlags_Repeat)) {
    request(ScrollRequest::kLineBack, 0);
  }
  ImGui::SetCursorPos(point(length - kThickness));
  if (ImGui::ArrowButtonEx("forward", horizontal ? ImGuiDir_Right : ImGuiDir_Down, square, ImGuiButtonFlags_Repeat)) {
    request(ScrollRequest::kLineForward, 0);
  }

  // The thumb before the track, so that it takes the pointer where they overlap.
  ImGui::SetCursorPos(point(thumb_offset));
  ImGui::InvisibleButton("thumb", square);
  const ImVec2 window = ImGui::GetWindowPos();
  const float track_start = along(window) + along(at) + kThickness;
  const float mouse = along(ImGui::GetIO().MousePos);
  if (ImGui::IsItemActivated()) {
    // Where the pointer took the thumb, so the thumb does not jump to put its start under the
    // pointer.
    grab_offset_ = mouse - (track_start + fraction * track_length);
    dragged_to_ = position_;
  }
  if (ImGui::IsItemActive() && track_length > 0) {
    const float moved = std::clamp((mouse - grab_offset_ - track_start) / track_length, 0.0f, 1.0f);
    const int wanted = static_cast<int>(std::lround(moved * static_cast<float>(range_)));
    // Asks only when the rounded position changes, not on every frame of the drag.
    if (wanted != dragged_to_) {
      dragged_to_ = wanted;
      request(ScrollRequest::kThumbTrack, wanted);
    }
  }
  if (ImGui::IsItemDeactivated()) {
    request(ScrollRequest::kThumbPosition, dragged_to_);
    request(ScrollRequest::kEndScroll, 0);
  }
  const bool thumb_held = ImGui::IsItemActive();

  ImGui::SetCursorPos(point(kThickness));
  // Runs from the end of the back arrow to the start of the forward arrow, under the thumb.
  const ImVec2 track_size =
      horizontal ? ImVec2(track_length + kThickness, kThickness) : ImVec2(kThickness, track_length + kThickness);
  if (ImGui::ButtonEx("##track", track_size, ImGuiButtonFlags_Repeat | ImGuiButtonFlags_PressedOnClick)) {
    const float thumb_start = track_start + fraction * track_length;
    if (mouse < thumb_start) request(ScrollRequest::kPageBack, 0);
    // A press on the thumb itself asks nothing.
    if (mouse > thumb_start + kThickness) request(ScrollRequest::kPageForward, 0);
  }

  ImDrawList* draw = ImGui::GetWindowDrawList();
  // The invisible button draws nothing, so the thumb is painted here in screen coordinates, after
  // the track so it shows over it.
  const ImVec2 thumb_min(window.x + point(thumb_offset).x, window.y + point(thumb_offset).y);
  draw->AddRectFilled(thumb_min, ImVec2(thumb_min.x + kThickness, thumb_min.y + kThickness),
                      ImGui::GetColorU32(thumb_held ? ImGuiCol_ScrollbarGrabActive : ImGuiCol_ScrollbarGrab));
  ImGui::PopID();
}

}  // namespace plat::sdl
