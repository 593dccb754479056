#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/dialogs/sdl_dialogs.h"
#include "platform/sdl/testing/dialog_script.h"

// The real dialogs, answered by scripted input delivered to their windows.
class DialogsTest : public ::testing::Test {
 public:
  using Key = plat::sdl::testing::Key;
  using Script = plat::sdl::testing::DialogScript;
  using Input = std::function<void(Script&)>;

  // One run of a dialog: the input scripted for it and the answer it must give.
  template <typename Answer>
  struct Case {
    std::string name;
    Input input;
    Answer answer;
  };

 protected:
  // Runs `ask` once per case, with the case's input delivered to the dialog window, which must bear `title`.
  template <typename Answer, typename Ask>
  void ExpectAnswers(const std::vector<Case<Answer>>& cases, std::string_view title, Ask ask) {
    for (const Case<Answer>& c : cases) {
      Script script;
      c.input(script);
      EXPECT_EQ(ask(), c.answer) << c.name;
      EXPECT_EQ(script.ShownTitle(), title) << c.name;
    }
  }

  void TearDown() override { plat::sdl::testing::TakeQuitRequest(); }

  plat::sdl::ModalState modal_;
  plat::sdl::SdlDialogs dialogs_{modal_};
};
