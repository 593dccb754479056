#pragma once

// Degrees become radians with 3.14, not pi, everywhere in the programs; stored angles and tuned motion
// depend on this exact factor.
inline constexpr float kHalfTurnRadians = 3.14f;
inline constexpr float kHalfTurnDegrees = 180.0f;

constexpr float DegreesToRadians(float degrees) { return degrees * kHalfTurnRadians / kHalfTurnDegrees; }
