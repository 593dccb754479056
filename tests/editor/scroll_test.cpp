/*
 * Sends scroll events to an editor harness and checks each bar's range and position and the view
 * origin on that bar's axis. In every row the origin is minus the position. A second test checks
 * that scrolling needs a map and that a cancelled open leaves bar and view together.
 */
#include "editor/editor_fixture.h"

namespace {

using plat::ScrollBar;
using plat::ScrollRequest;

// One scroll event with the bar position and origin expected after it. Rows that are not thumb
// requests pass 0 as thumb.
struct ScrollStep {
  ScrollBar bar;
  ScrollRequest request;
  int thumb;
  int position;  // the bar's position after the step
  float origin;  // the view's origin on that axis after the step
};

struct ScrollCase {
  const char* name;
  const char* width;
  const char* height;
  int horizontal_range;
  int vertical_range;
  std::vector<ScrollStep> steps;
};

TEST(EditorScrollTable, ScrollBarsMoveTheViewByLinesPagesAndTheThumb) {
  // On the 100 by 100 map, a line moves 24 pixels (48 to 72) and a page moves 96. Thumb 5000 stops
  // at the range, 1800, and a further page forward stays there. Page back then gives 1800 - 96 =
  // 1704, and line back at 0 stays at 0. On the small map both ranges are 1, so a line forward
  // moves one pixel and stops there.
  const std::vector<ScrollCase> cases = {
      {"100 by 100",
       "100",
       "100",
       1632,
       1800,
       {{ScrollBar::kHorizontal, ScrollRequest::kLineBack, 0, 0, 0},
        {ScrollBar::kHorizontal, ScrollRequest::kThumbTrack, 50, 48, -48},
        {ScrollBar::kHorizontal, ScrollRequest::kThumbPosition, 50, 48, -48},
        {ScrollBar::kHorizontal, ScrollRequest::kLineForward, 0, 72, -72},
        {ScrollBar::kVertical, ScrollRequest::kPageForward, 0, 96, -96},
        {ScrollBar::kVertical, ScrollRequest::kThumbTrack, 5000, 1800, -1800},
        {ScrollBar::kVertical, ScrollRequest::kPageForward, 0, 1800, -1800},
        {ScrollBar::kVertical, ScrollRequest::kPageBack, 0, 1704, -1704}}},
      {"a small map moves by one pixel",
       "20",
       "25",
       1,
       1,
       {{ScrollBar::kHorizontal, ScrollRequest::kLineForward, 0, 1, -1},
        {ScrollBar::kHorizontal, ScrollRequest::kLineForward, 0, 1, -1},
        {ScrollBar::kVertical, ScrollRequest::kThumbTrack, 1, 0, 0},
        {ScrollBar::kHorizontal, ScrollRequest::kLineBack, 0, 0, 0}}},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorHarness editor;
    editor.NewMap(c.width, c.height);
    EXPECT_EQ(editor.shell_.GetScrollBar(ScrollBar::kHorizontal).range, c.horizontal_range);
    EXPECT_EQ(editor.shell_.GetScrollBar(ScrollBar::kVertical).range, c.vertical_range);
    for (const ScrollStep& step : c.steps) {
      editor.Send(
          {.kind = plat::ShellEvent::Kind::kScroll, .bar = step.bar, .request = step.request, .thumb = step.thumb});
      EXPECT_EQ(editor.shell_.GetScrollBar(step.bar).position, step.position);
      const plat::PointF origin = editor.Document().GetOrigin();
      EXPECT_EQ(step.bar == ScrollBar::kHorizontal ? origin.x : origin.y, step.origin);
    }
  }
}

// Without a map, a line forward leaves the origin at 0. After a page forward to 96, the queued No
// answers the message the open shows. The cancelled picker must then leave the bar at 96 and the
// origin at -96.
TEST_F(EditorTest, ScrollingNeedsAMapAndACancelledOpenKeepsTheBarsWithTheView) {
  Send(
      {.kind = plat::ShellEvent::Kind::kScroll, .bar = ScrollBar::kHorizontal, .request = ScrollRequest::kLineForward});
  EXPECT_EQ(Document().GetOrigin().x, 0);
  NewMap("50", "50");
  Send(
      {.kind = plat::ShellEvent::Kind::kScroll, .bar = ScrollBar::kHorizontal, .request = ScrollRequest::kPageForward});
  dialogs_.QueueMessageAnswer(plat::DialogAnswer::kNo);
  Click({control::kOpen});  // the picker is cancelled
  EXPECT_EQ(shell_.GetScrollBar(ScrollBar::kHorizontal).position, 96);
  EXPECT_EQ(Document().GetOrigin().x, -96);
}

}  // namespace
