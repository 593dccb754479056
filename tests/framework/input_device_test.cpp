/*
 * Tests InputDevice, which reads a keyboard and a mouse once per FrameMove and turns state changes
 * into listener calls. Each poll delivers key changes in ascending key-code order, then one mouse
 * event with relative motion, wheel and packed button bytes. Start runs Init and then sets the
 * listener. Poll clears the shared event list, runs one FrameMove and returns what the listener
 * recorded. The cases cover failed reads, refused reacquiring, a missing or replaced listener, and
 * released or unopened devices.
 */
#include "framework/scene/input_device.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fakes/fake_input.h"

namespace {

using plat::FakeInput;
namespace key = plat::key;

// Writes every event it gets into a shared list, prefixed with its name.
class RecordingListener : public InputListener {
 public:
  RecordingListener(std::string name, std::vector<std::string>& events) : name_(std::move(name)), events_(events) {}

  void OnKey(int32_t kind, int32_t code) override {
    // Events are recorded as text such as "a down 28", so a whole poll compares as one vector.
    // on_key runs after recording, which lets a test swap the listener in the middle of a poll.
    events_.push_back(name_ + (kind == kKeyDown ? " down " : " up ") + std::to_string(code));
    if (on_key) on_key();
  }
  void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) override {
    char text[64];
    // Buttons print as eight hex digits with byte 0 lowest, so the button bytes {0x80, 0, 0x80}
    // read 00800080.
    std::snprintf(text, sizeof text, " mouse %d %d %d %08x", dx, dy, wheel, buttons);
    events_.push_back(name_ + text);
  }

  std::function<void()> on_key;

 private:
  std::string name_;
  std::vector<std::string>& events_;
};

class InputDeviceTest : public ::testing::Test {
 protected:
  void Start() {
    device.Init();
    device.SetListener(&listener);
  }
  std::vector<std::string> Poll() {
    events.clear();
    device.FrameMove();
    return events;
  }

  FakeInput input;
  InputDevice device{input};
  std::vector<std::string> events;
  // This member is declared after events, so the list it refers to is built first.
  RecordingListener listener{"a", events};
};

using Events = std::vector<std::string>;

TEST_F(InputDeviceTest, KeyChangesComeInCodeOrderThenExactlyOneMouseEvent) {
  Start();
  input.QueueKeys(FakeInput::Keys({key::kRight, key::kReturn}));
  input.QueueMouse(FakeInput::Mouse(3, -2, 120, {0x80, 0, 0x80}));
  // Return (28) comes before Right (205) because changes are reported in code order, not in the
  // order the keys were queued.
  EXPECT_EQ(Poll(), (Events{"a down 28", "a down 205", "a mouse 3 -2 120 00800080"}));
  // Nothing changed: still one mouse event, with the held buttons.
  EXPECT_EQ(Poll(), (Events{"a mouse 0 0 0 00800080"}));
  input.QueueKeys(FakeInput::Keys({key::kRight}));
  input.QueueMouse(FakeInput::Mouse(0, 0, 0, {0x80, 0x80}));
  EXPECT_EQ(Poll(), (Events{"a up 28", "a mouse 0 0 0 00008080"}));
}

TEST_F(InputDeviceTest, AKeyHeldAtStartGivesNoDownButItsReleaseGivesUp) {
  input.QueueKeys(FakeInput::Keys({key::kEscape}));
  // Init takes the Escape key, already held, as its starting state, so no down event follows.
  Start();
  EXPECT_EQ(Poll(), (Events{"a mouse 0 0 0 00000000"}));
  input.QueueKeys(FakeInput::Keys({}));
  EXPECT_EQ(Poll(), (Events{"a up 1", "a mouse 0 0 0 00000000"}));
}

TEST_F(InputDeviceTest, WithoutAListenerKeyStatesStayAsTheyWere) {
  device.Init();
  input.QueueKeys(FakeInput::Keys({key::kR}));
  // With no listener nothing is delivered and the R press is not taken into the stored state. The
  // first poll after a listener arrives therefore still reports R as down.
  EXPECT_EQ(Poll(), Events{});
  device.SetListener(&listener);
  EXPECT_EQ(Poll(), (Events{"a down 19", "a mouse 0 0 0 00000000"}));
}

TEST_F(InputDeviceTest, LostFocusDeliversNothingThenReleasesHeldKeysAndTheMouse) {
  Start();
  input.QueueKeys(FakeInput::Keys({key::kZ}));
  input.QueueMouse(FakeInput::Mouse(0, 0, 0, {0x80}));
  EXPECT_EQ(Poll(), (Events{"a down 44", "a mouse 0 0 0 00000080"}));

  // In the background: reads fail and the devices cannot be taken back.
  input.QueueKeyboardFailure();
  // A failed keyboard read followed by a refused reacquire ends the poll with nothing delivered,
  // not even the mouse event.
  input.QueueKeyboardAcquire(plat::AcquireResult::kRefused);
  EXPECT_EQ(Poll(), Events{});

  // Back in front: the keys read as released once; the mouse is read again, not replayed.
  input.QueueKeyboardFailure();
  input.QueueMouseFailure();
  input.QueueMouse(FakeInput::Mouse(0, 0, 0, {}));
  // Z reads as released, giving one up event. The mouse is reacquired and read fresh, so it shows
  // the newly queued empty buttons.
  EXPECT_EQ(Poll(), (Events{"a up 44", "a mouse 0 0 0 00000000"}));
  EXPECT_EQ(input.MouseAcquires(), 2);  // once at start, once now

  // The key still held is pressed again by the next poll.
  EXPECT_EQ(Poll(), (Events{"a down 44", "a mouse 0 0 0 00000000"}));
}

TEST_F(InputDeviceTest, AMouseThatCannotBeReadAfterReacquiringReadsStillAndReleased) {
  Start();
  input.QueueMouse(FakeInput::Mouse(5, 5, 0, {0x80, 0x80}));
  Poll();
  input.QueueMouseFailure();
  input.QueueMouseFailure();
  // The read fails both before and after the reacquire, so the event carries no motion and no
  // buttons, although two buttons were held.
  EXPECT_EQ(Poll(), (Events{"a mouse 0 0 0 00000000"}));
}

TEST_F(InputDeviceTest, OnlyAPlainSuccessfulReacquireContinuesThePoll) {
  struct Case {
    plat::AcquireResult result;
    Events expected;
  };
  // Only kOk lets the poll go on to the mouse event. kAlreadyAcquired and kRefused both end it
  // with nothing delivered.
  for (const Case& c : {Case{plat::AcquireResult::kOk, {"a mouse 0 0 0 00000000"}},
                        Case{plat::AcquireResult::kAlreadyAcquired, {}}, Case{plat::AcquireResult::kRefused, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    FakeInput fresh_input;
    InputDevice fresh_device(fresh_input);
    fresh_device.Init();
    fresh_device.SetListener(&listener);
    fresh_input.QueueMouseFailure();
    fresh_input.QueueMouseAcquire(c.result);
    events.clear();
    fresh_device.FrameMove();
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(InputDeviceTest, AListenerSetDuringAPollGetsTheRestOfIt) {
  RecordingListener other("b", events);
  listener.on_key = [&] { device.SetListener(&other); };
  Start();
  input.QueueKeys(FakeInput::Keys({key::kUp, key::kDown}));
  // The Up press goes to a. on_key then installs b, which gets the Down press and the mouse event
  // from the same poll.
  EXPECT_EQ(Poll(), (Events{"a down 200", "b down 208", "b mouse 0 0 0 00000000"}));
}

TEST_F(InputDeviceTest, ADestroyedListenerIsNoLongerCalled) {
  auto doomed = std::make_unique<RecordingListener>("doomed", events);
  device.Init();
  device.SetListener(doomed.get());
  doomed.reset();
  input.QueueKeys(FakeInput::Keys({key::kReturn}));
  // Once the listener is destroyed the poll calls nothing, so the queued Return press leaves no
  // event.
  EXPECT_EQ(Poll(), Events{});
}

TEST_F(InputDeviceTest, DevicesThatDidNotOpenOrWereReleasedAreNotRead) {
  input.SetOpenResult(false);
  EXPECT_FALSE(device.Init());
  device.SetListener(&listener);
  EXPECT_EQ(Poll(), Events{});
  // A failed Init leaves the keyboard unread even though a listener is set.
  EXPECT_EQ(input.KeyboardReads(), 0);

  input.SetOpenResult(true);
  ASSERT_TRUE(device.Init());
  device.Release();
  const int reads = input.KeyboardReads();
  EXPECT_EQ(Poll(), Events{});
  // After Release, a poll makes no keyboard read at all.
  EXPECT_EQ(input.KeyboardReads(), reads);
}

}  // namespace
