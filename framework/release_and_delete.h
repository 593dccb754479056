#pragma once

#include <memory>

// Shuts an owned manager down and deletes it; nothing for one that was never made.
template <typename Manager>
void ReleaseAndDelete(std::unique_ptr<Manager>& manager) {
  if (!manager) return;
  manager->Release();
  manager.reset();
}
