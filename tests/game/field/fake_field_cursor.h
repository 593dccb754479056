#pragma once

#include <vector>

#include "game/field/field_cursor.h"

// A pointer held where the test puts it, recording the effects posted through it.
class FakeFieldCursor final : public FieldCursor {
 public:
  IntPoint GetPoint() const override { return point; }
  void EmitEventEffects(int event_kind) override { events.push_back(event_kind); }

  IntPoint point{240, 240};
  std::vector<int> events;
};
