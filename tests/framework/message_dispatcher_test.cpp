/*
 * Tests MessageDispatcher, which queues the messages it owns and hands each to the one receiver
 * registered for its kind when FrameMove runs. A FakeClock drives the FrameTimer, whose running
 * total decides when delayed messages are due. Update advances the clock, ticks the timer and
 * dispatches, in that order. Each destruction is counted, which shows the dispatcher frees a
 * message after delivery, when it is dropped, or with the dispatcher itself. The cases cover
 * ordering, due times, posts made during delivery, unknown kinds, duplicate registration and
 * effect messages.
 */
#include "framework/scene/message_dispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "framework/scene/effect_message.h"
#include "framework/scene/frame_timer.h"
#include "platform/fakes/fake_clock.h"
#include "platform/fakes/scripted_random.h"

namespace {

constexpr int32_t kTestKind = 7;

// A message that names itself and counts its destruction.
class TaggedMessage : public Message {
 public:
  TaggedMessage(int tag, int* destroyed, int32_t kind = kTestKind) : tag_(tag), destroyed_(destroyed) { SetKind(kind); }
  ~TaggedMessage() override {
    // destroyed may be null. When it is set it counts each destruction, which the tests use to
    // show that ownership passed to the dispatcher.
    if (destroyed_) ++*destroyed_;
  }
  int Tag() const { return tag_; }

 private:
  int tag_;
  int* destroyed_;
};

struct Delivery {
  int tag;
  float time;
  bool operator==(const Delivery&) const = default;
};

class Recorder : public MessageReceiver {
 public:
  void OnMessage(const Message& message) override {
    // Every message sent to a Recorder here is a TaggedMessage, so this downcast holds.
    const auto& tagged = static_cast<const TaggedMessage&>(message);
    received.push_back({tagged.Tag(), message.GetTime()});
    if (on_message) on_message(tagged);
  }
  std::vector<int> Tags() const {
    std::vector<int> tags;
    for (const Delivery& d : received) tags.push_back(d.tag);
    return tags;
  }

  std::vector<Delivery> received;
  std::function<void(const TaggedMessage&)> on_message;
};

class DispatcherTest : public ::testing::Test {
 protected:
  DispatcherTest() {
    timer.Init();
    // The timer is initialised before any update reads its total. The recorder takes kTestKind for
    // every test.
    dispatcher.Register(kTestKind, recorder);
  }

  // Moves the running total on by whole milliseconds and runs one update.
  void Update(uint32_t milliseconds = 0) {
    clock.Advance(milliseconds);
    timer.Tick();
    dispatcher.FrameMove();
  }
  // With a raw-pointer post the dispatcher takes the message, and the destroyed counter shows that
  // it frees it.
  void Post(int tag, float delay) { dispatcher.Post(new TaggedMessage(tag, &destroyed), delay); }

  plat::FakeClock clock;
  plat::ScriptedRandom random;
  FrameTimer timer{clock, random};
  MessageDispatcher dispatcher{timer};
  Recorder recorder;
  int destroyed = 0;
};

TEST_F(DispatcherTest, ImmediateMessagesWaitForTheUpdateAndKeepTheirOrder) {
  Post(1, 0.0f);
  // Raw-pointer posts and unique_ptr posts go into the same queue and keep their posting order.
  dispatcher.Post(std::make_unique<TaggedMessage>(2, &destroyed), 0.0f);
  EXPECT_TRUE(recorder.received.empty());
  Update(16);
  EXPECT_EQ(recorder.Tags(), (std::vector<int>{1, 2}));
  EXPECT_EQ(destroyed, 2);
}

TEST_F(DispatcherTest, DelayedMessagesGoWhenDueWhateverTheirPosition) {
  Update(10'000);  // total 10.0
  Post(1, 0.5f);
  Post(2, 0.25f);
  Post(3, 0.5f);
  // Delays count from the total at posting time: 10.0 + 0.25 is due at 10.25 and 10.0 + 0.5 is due
  // at 10.5.
  Update(125);  // 10.125: nothing due
  EXPECT_TRUE(recorder.received.empty());
  Update(125);  // 10.25: the second one, posted after a longer delay
  EXPECT_EQ(recorder.Tags(), (std::vector<int>{2}));
  Update(250);  // 10.5: the others, in posting order, stamped with their due time
  EXPECT_EQ(recorder.received, (std::vector<Delivery>{{2, 10.25f}, {1, 10.5f}, {3, 10.5f}}));
  EXPECT_EQ(destroyed, 3);
}

TEST_F(DispatcherTest, NoPositiveDelayMeansImmediateWithTheSendersTime) {
  // Zero, negative and NaN delays all count as immediate. The message keeps the 0.75 its sender
  // set instead of being stamped with the current total.
  for (float delay : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(delay);
    recorder.received.clear();
    auto message = std::make_unique<TaggedMessage>(1, &destroyed);
    message->SetTime(0.75f);
    dispatcher.Post(std::move(message), delay);
    Update();
    EXPECT_EQ(recorder.received, (std::vector<Delivery>{{1, 0.75f}}));
  }
}

TEST_F(DispatcherTest, PostsMadeDuringDeliveryFollowTheirOwnQueue) {
  // A delayed message whose receiver posts both immediate and (many) delayed messages while it is delivered.
  recorder.on_message = [this](const TaggedMessage& message) {
    if (message.Tag() != 1) return;
    for (int i = 0; i < 100; ++i) Post(100 + i, 0.001f);
    Post(2, 0.0f);
  };
  // Tags 1 and 3 fall due after one millisecond. While tag 1 is delivered, its receiver posts 100
  // delayed messages and one immediate message 2. Tag 2 arrives after 3 in the same update, and
  // the 100 wait one more millisecond, making 103 in all.
  Post(1, 0.001f);
  Post(3, 0.001f);
  Update(1);
  EXPECT_EQ(recorder.Tags(), (std::vector<int>{1, 3, 2}));
  Update(1);
  EXPECT_EQ(recorder.received.size(), 103u);
}

TEST_F(DispatcherTest, ImmediatePostsFromAReceiverArriveInTheSameUpdate) {
  recorder.on_message = [this](const TaggedMessage& message) {
    if (message.Tag() < 3) Post(message.Tag() + 1, 0.0f);
  };
  Post(1, 0.0f);
  // Delivering 1 posts 2 and delivering 2 posts 3, all within this one update.
  Update();
  EXPECT_EQ(recorder.Tags(), (std::vector<int>{1, 2, 3}));
}

TEST_F(DispatcherTest, MessagesWithoutReceiverAreDroppedAndFreed) {
  // Kind kTestKind + 1 has no receiver, so the message is freed at the update. A receiver
  // registered afterwards never sees it.
  dispatcher.Post(new TaggedMessage(1, &destroyed, kTestKind + 1), 0.0f);
  Update();
  EXPECT_EQ(destroyed, 1);
  Recorder late;
  dispatcher.Register(kTestKind + 1, late);
  Update();
  EXPECT_TRUE(late.received.empty());
}

TEST_F(DispatcherTest, TheFirstRegistrationOfAKindStands) {
  Recorder second;
  // A second Register for a kind that is already taken is ignored, and messages keep going to the
  // first receiver.
  dispatcher.Register(kTestKind, second);
  Post(1, 0.0f);
  Update();
  EXPECT_EQ(recorder.Tags(), (std::vector<int>{1}));
  EXPECT_TRUE(second.received.empty());
}

TEST_F(DispatcherTest, QueuedMessagesAreFreedWithTheDispatcher) {
  {
    MessageDispatcher short_lived(timer);
    short_lived.Post(new TaggedMessage(1, &destroyed), 0.0f);
    // Neither message is delivered, one immediate and one delayed five seconds, yet destroying the
    // dispatcher frees both.
    short_lived.Post(new TaggedMessage(2, &destroyed), 5.0f);
  }
  EXPECT_EQ(destroyed, 2);
}

TEST(EffectMessageDispatch, TheStartDelayInTheTimeFieldSurvivesAnUndelayedPost) {
  plat::FakeClock clock;
  plat::ScriptedRandom random;
  FrameTimer timer(clock, random);
  MessageDispatcher dispatcher(timer);
  struct EffectRecorder : MessageReceiver {
    void OnMessage(const Message& message) override {
      const auto& effect = static_cast<const EffectMessage&>(message);
      times.push_back(effect.GetTime());
      follow.push_back(effect.GetFollowMap());
    }
    std::vector<float> times;
    std::vector<bool> follow;
  } effects;
  dispatcher.Register(MSG_EFFECT, effects);

  auto delayed_start = std::make_unique<EffectMessage>();
  // For an effect message the time field holds a start delay. An undelayed post keeps 0.3 rather
  // than overwriting it, and a fresh effect reads 0.0 with follow-map set.
  delayed_start->SetTime(0.3f);
  dispatcher.Post(std::move(delayed_start), 0.0f);
  dispatcher.Post(std::make_unique<EffectMessage>(), 0.0f);
  timer.Tick();
  dispatcher.FrameMove();
  EXPECT_EQ(effects.times, (std::vector<float>{0.3f, 0.0f}));
  EXPECT_EQ(effects.follow, (std::vector<bool>{true, true}));
}

}  // namespace
