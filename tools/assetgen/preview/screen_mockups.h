#pragma once

#include "tools/assetgen/paint/canvas.h"
#include "tools/assetgen/paint/text_renderer.h"
#include "tools/assetgen/preview/figure_parade.h"

namespace assetgen {

// Screens put together from the pictures at the places the programs draw them, for review: the play screen
// in the edit phase (sample map, side panel with numbers, portrait, cursor) and with the cleared banner.
Canvas MockPlayScreen(const PictureLookup& pictures, const TextRenderer& text, bool cleared_banner);

// The world screen with every object offered, the crowd on the plaza, the sign board of the season, one
// object highlighted with its tooltip, petals and sparkles.
Canvas MockWorldScreen(const PictureLookup& pictures, bool winter);

// The result board over the field with its seven level scores and the total, and the ranking view with
// names and scores, written in the bitmap font where the programs write them.
Canvas MockResultScreen(const PictureLookup& pictures);
Canvas MockRankingScreen(const PictureLookup& pictures);

// Draws text with the bitmap font the way the ranking board does: 12 pixels per character.
void DrawBitmapText(Canvas& screen, const Canvas& font, int x, int y, const std::string& line);

// Lays a rectangle of a picture onto the screen at (x, y), tinted.
void Blit(Canvas& screen, const Canvas* picture, const Box& rect, int x, int y, Color tint = {1, 1, 1, 1});

}  // namespace assetgen
