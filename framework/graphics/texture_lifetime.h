#pragma once

// How long a loaded image stays: the program's own images for the whole run, a stage map's images until
// the next map loads, so that a long session over many maps holds at most one map's images at a time.
enum class TextureLifetime { kProgram, kMap };
