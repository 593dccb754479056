#pragma once

#include "tools/assetgen/paint/canvas.h"

// The effect pictures. Each is drawn centred in its rectangle with a transparent margin, because the game
// scales and turns them; those the game tints (clouds, stink swirl, splash) are white or light grey.
namespace assetgen {

Canvas MakeLightEffect();     // soft four-pointed sparkle in (0, 0, 100, 100)
Canvas MakeFireEffect();      // small flame
Canvas MakeCloudEffect();     // four cloud puffs
Canvas MakeZoomRing();        // thin ring that shrinks onto a placed stone
Canvas MakeMouseLight();      // small glow
Canvas MakeStinkSwirl();      // swirl over filth
Canvas MakeMineFlash();       // warning burst
Canvas MakeSplashRing();      // ring of drops where mud lands
Canvas MakeFoodDrop();        // the food item falling into its cell
Canvas MakeTeleportEffect();  // four frames of a beam with rings
Canvas MakeSpawnRing();       // ring where an enemy appears
Canvas MakeShotFlash();       // burst where the player shoots

Canvas MakeSnowflake();     // winter
Canvas MakeBlossomPetal();  // spring
Canvas MakeGreenLeaf();     // summer
Canvas MakeAutumnLeaf();    // autumn

}  // namespace assetgen
