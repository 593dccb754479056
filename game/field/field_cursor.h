#pragma once

#include "stagemap/stage_map_types.h"

// The mouse pointer as tool placement meets it: where it is, and the one place that posts the effects of
// the player's actions. The game's mouse cursor implements it.
class FieldCursor {
 public:
  virtual ~FieldCursor() = default;

  // The pointer in client pixels of the game window, as last read.
  virtual IntPoint GetPoint() const = 0;

  // Posts the effects of an event at the pointer's cell; a placed tool's event is the kind it put.
  virtual void EmitEventEffects(int event_kind) = 0;
};
