#pragma once

#include <gtest/gtest.h>

#include "framework/graphics/graphics_device.h"
#include "framework/graphics/texture_manager.h"
#include "platform/fakes/fake_platform.h"
#include "platform/fakes/temp_folder.h"

// A started graphics device and texture manager over fakes, with image files in a temporary data folder.
class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest() { graphics.Init(false); }

  plat::RecordingRenderer& Renderer() { return static_cast<plat::RecordingRenderer&>(*graphics.GetDevice()); }
  plat::RenderLog& Log() { return platform.window.Log(); }

  plat::TempFolder data;
  plat::FakePlatform platform{data.Path()};
  GraphicsDevice graphics{platform.window, platform.dialogs, GraphicsDevice::kGameClearColor};
  TextureManager textures{platform.files, platform.trace, platform.clock};
};
