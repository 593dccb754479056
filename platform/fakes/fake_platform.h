#pragma once

#include <filesystem>

#include "platform/fakes/fake_clock.h"
#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_input.h"
#include "platform/fakes/fake_window.h"
#include "platform/fakes/scripted_random.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/trace.h"

namespace plat {

// One of each fake, with data files under the given folder, handed out as the programs' services.
class FakePlatform {
 public:
  explicit FakePlatform(std::filesystem::path data_folder = ".") : files(std::move(data_folder)) {}
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  FakeClock clock;
  ScriptedRandom random;
  FakeWindow window;
  FakeInput input;
  FakeDialogs dialogs;
  Files files;
  CapturedTrace trace;
  Services services{clock, random, window, input, dialogs, files, trace};
};

}  // namespace plat
