#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/sdl/sdl_dialogs.h"
#include "platform/sdl/testing/dialog_script.h"

// The real dialogs, answered by scripted input delivered to their windows.
class DialogsTest : public ::testing::Test {
 public:
  using Key = plat::sdl::testing::Key;
  using Script = plat::sdl::testing::DialogScript;
  using Input = std::function<void(Script&)>;

 protected:
  void TearDown() override { plat::sdl::testing::TakeQuitRequest(); }

  plat::sdl::ModalState modal_;
  plat::sdl::SdlDialogs dialogs_{modal_};
};
