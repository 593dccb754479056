/*
 * Drives the map editor through EditorHarness: control clicks by id, clicks and right-clicks in
 * the map view, raw pointer events, and queued answers for file pickers and message boxes. Each
 * test then reads the editor's tool selection, the check marks and texts shown in the main dialog,
 * and the document's map, points, limits and undo count. The harness records message boxes so
 * tests can check which one was shown. The view coordinates used fit the cell columns the
 * expectations name: x 5, 29, 53 and 77 fall in columns 0 to 3, and 220 in column 9. Covered here:
 * selection rules, start state, point assignment, the new-map dialog, the eyedropper, object
 * slots, strokes, undo and exit.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/editor_fixture.h"
#include "editor/kind_radios.h"
#include "framework/graphics/graphics_device.h"
#include "platform/fakes/recording_renderer.h"
#include "platform/images/image.h"
#include "stagemap/open_error.h"

namespace {

using namespace control;

// Clicks are applied in order to a fresh editor, then the tool's kind, mode and slot, the layer
// and object flags, and which ids are checked or unchecked are compared.
struct SelectionCase {
  std::string name;
  std::vector<int> clicks;
  CellKind kind;
  ToolMode mode;
  int slot;
  bool layer;
  bool object;
  std::vector<int> checked;
  std::vector<int> unchecked;
};

TEST(EditorCommandTable, CommandsAndTheSelectionRulesThatFollowThem) {
  // Kind radio ids come from the kind test below: 362 is stone, 363 mud, 369 mine. Slot buttons
  // 300 to 305 select slots 0 to 5. For example {301, kEraser, 369} keeps the eraser mode but
  // takes the mine kind, drops the slot to -1, and leaves layer mode.
  const std::vector<SelectionCase> cases = {
      {"a kind", {362}, CellKind::kStone, ToolMode::kPoint, -1, true, false, {362, kModePoint}, {kKindEmpty}},
      {"a mode", {kModeFill}, CellKind::kEmpty, ToolMode::kFill, -1, true, false, {kModeFill}, {kModePoint}},
      {"a slot", {362, 305}, CellKind::kNone, ToolMode::kObject, 5, false, true, {305}, {362, kModePoint}},
      {"a slot unchecks the gate radio",
       {kKindGate, 300},
       CellKind::kNone,
       ToolMode::kObject,
       0,
       false,
       true,
       {300},
       {kKindGate}},
      {"the eraser in object mode",
       {301, kEraser},
       CellKind::kNone,
       ToolMode::kEraser,
       1,
       false,
       true,
       {301, kEraser},
       {}},
      {"a kind after the eraser keeps the mode",
       {301, kEraser, 369},
       CellKind::kMine,
       ToolMode::kEraser,
       -1,
       true,
       false,
       {369},
       {301, kEraser}},
      {"a mode radio from object mode leaves no kind",
       {302, kModeOneCell},
       CellKind::kNone,
       ToolMode::kOneCell,
       -1,
       true,
       false,
       {kModeOneCell},
       {302}},
      {"a second click on the selected slot",
       {304, 304},
       CellKind::kNone,
       ToolMode::kObject,
       4,
       false,
       true,
       {304},
       {}},
      {"Load without a map ends with the eraser off and object mode",
       {301, kEraser, kLoadObject},
       CellKind::kNone,
       ToolMode::kObject,
       1,
       false,
       true,
       {301},
       {kEraser}},
      {"the menu's about item changes nothing",
       {363, kAbout},
       CellKind::kMud,
       ToolMode::kPoint,
       -1,
       true,
       false,
       {363},
       {}},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own editor so no selection carries over.
    EditorHarness fresh;
    fresh.Click(c.clicks);
    const ToolSelection& selection = fresh.Selection();
    EXPECT_EQ(selection.tool.kind, c.kind);
    EXPECT_EQ(selection.tool.mode, c.mode);
    EXPECT_EQ(selection.tool.slot, c.slot);
    EXPECT_EQ(selection.layer_mode, c.layer);
    EXPECT_EQ(selection.object_mode, c.object);
    for (const int id : c.checked) EXPECT_TRUE(fresh.shell_.IsChecked(id)) << id;
    for (const int id : c.unchecked) EXPECT_FALSE(fresh.shell_.IsChecked(id)) << id;
  }
}

TEST_F(EditorTest, StartsWithPointModeTheEmptyKindAndTheFirstPoints) {
  EXPECT_TRUE(shell_.IsChecked(kModePoint));
  EXPECT_TRUE(shell_.IsChecked(kKindEmpty));
  EXPECT_EQ(shell_.GetText(kStartX), "0");
  EXPECT_EQ(shell_.GetText(kEndY), "1");
  EXPECT_EQ(shell_.GetText(kFirstLimit + 6), "0");
  EXPECT_EQ(shell_.GetText(kFirstSlot + 49), "x");
  // rfind from position 0 is a prefix test on the dialog title.
  EXPECT_EQ(shell_.MainDialog().title.rfind("Gridler", 0), 0u);
  for (const plat::Control& control : shell_.MainDialog().controls) {
    // Exactly two controls start checked: point mode and the empty kind.
    EXPECT_EQ(shell_.IsChecked(control.id), control.id == kModePoint || control.id == kKindEmpty) << control.id;
  }
  // The edits' first texts are the document's first points and limits.
  const IntPoint start = Document().GetStartPoint();
  const IntPoint end = Document().GetEndPoint();
  // Each point edit shows the document's own value, not a fixed text.
  const std::pair<int, int> points[] = {{kStartX, start.x}, {kStartY, start.y}, {kEndX, end.x}, {kEndY, end.y}};
  for (const auto& [edit, value] : points) EXPECT_EQ(shell_.GetText(edit), std::to_string(value)) << edit;
  for (int tool = 0; tool < kToolCount; ++tool) {
    EXPECT_EQ(shell_.GetText(kFirstLimit + tool), std::to_string(Document().GetUseLimits()[static_cast<size_t>(tool)]))
        << tool;
  }
}

TEST_F(EditorTest, AssignKeepsPointsInsideTheMapAndShowsWhatWasStored) {
  // A 40 by 30 map allows x from 0 to 39 and y from 0 to 29.
  NewMap("40", "30");
  struct Case {
    const char* x;
    const char* y;
    IntPoint stored;
  };
  // "150" is clamped to 39; the pair is repeated so the second Assign starts from already-clamped
  // text. Blank and "abc" give 0. "4294967295" gives 0, not 39. Leading spaces in "  12" are
  // accepted, and y 30 becomes 29.
  for (const Case& c : {Case{"150", "7", {39, 7}}, Case{"150", "7", {39, 7}}, Case{"", "abc", {0, 0}},
                        Case{"4294967295", "29", {0, 29}}, Case{"  12", "30", {12, 29}}}) {
    shell_.SetText(kStartX, c.x);
    shell_.SetText(kStartY, c.y);
    Click({kAssignStart});
    EXPECT_EQ(Document().GetStartPoint(), c.stored) << c.x << "," << c.y;
    // The edits are rewritten with the stored values, so the user sees any clamping.
    EXPECT_EQ(shell_.GetText(kStartX), std::to_string(c.stored.x));
    EXPECT_EQ(shell_.GetText(kStartY), std::to_string(c.stored.y));
  }
  shell_.SetText(kFirstLimit, "7");
  shell_.SetText(kFirstLimit + 6, "120");
  Click({kAssignLimits});
  EXPECT_EQ(Document().GetUseLimits()[0], 7);
  // Limits are stored as typed: 120 passes although the hint says 100 at most.
  EXPECT_EQ(Document().GetUseLimits()[6], 120) << "the hint (0~100) clamps nothing";
}

TEST_F(EditorTest, NewMapDialogClampsItsSizesAndSeveralMayBeOpen) {
  // Width 5 is raised to 10 and height 500 lowered to 100.
  NewMap("5", "500");
  EXPECT_EQ(Document().GetWidth(), 10);
  EXPECT_EQ(Document().GetHeight(), 100);
  EXPECT_TRUE(shell_.OpenDialogs().empty());

  Click({kNew});  // the map is unsaved: the question comes first, and its close box calls New off
  ASSERT_EQ(dialogs_.MessageBoxes().size(), 1u);
  EXPECT_TRUE(shell_.OpenDialogs().empty());
  // Each "No" lets a new-map dialog open without saving, and the second one opens beside the
  // first.
  for (int i = 0; i < 2; ++i) {
    dialogs_.QueueMessageAnswer(plat::DialogAnswer::kNo);
    Click({kNew});
  }
  ASSERT_EQ(shell_.OpenDialogs().size(), 2u);
  const int first = shell_.OpenDialogs()[0];
  shell_.ClickInDialog(first, kCancel);
  // The click in the dialog takes effect only when the app handles its user events.
  app_->HandleUserEvents();
  EXPECT_EQ(shell_.OpenDialogs().size(), 1u);
}

TEST_F(EditorTest, NewMapAsksAgainAtOkWhenTheMapChangedWhileTheDialogWasOpen) {
  NewMap("20", "20");
  dialogs_.QueueSaveFile("first.vmz");
  // Saving under a queued name makes the map unmodified, so opening the new-map dialog asks
  // nothing.
  Click({kSave});
  ASSERT_FALSE(Document().IsModified());
  Click({kNew});
  const int dialog = shell_.OpenDialogs().back();
  Click({362, kModeOneCell});
  ClickView(30, 30);  // a change after the dialog opened
  const size_t boxes = dialogs_.MessageBoxes().size();
  // The map changed while the dialog was open, so OK asks again; the Cancel answer stops the new
  // map.
  dialogs_.QueueMessageAnswer(plat::DialogAnswer::kCancel);
  shell_.TypeInDialog(dialog, kNewWidth, "12");
  shell_.ClickInDialog(dialog, kOk);
  app_->HandleUserEvents();
  ASSERT_EQ(dialogs_.MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(dialogs_.MessageBoxes().back().title, "수정한 파일 처리");
  EXPECT_EQ(Document().GetWidth(), 20) << "Cancel keeps the map";
  EXPECT_EQ(shell_.OpenDialogs().size(), 1u) << "and the dialog";
  dialogs_.QueueMessageAnswer(plat::DialogAnswer::kNo);
  // With "No" the change is dropped and the dialog's width of 12 is applied.
  shell_.ClickInDialog(dialog, kOk);
  app_->HandleUserEvents();
  EXPECT_EQ(Document().GetWidth(), 12);
}

// Each kind radio names the kind it chooses: the text a user reads is the kind that paints.
TEST_F(EditorTest, EachKindRadioChoosesTheKindItNames) {
  // Text, id and kind of each radio.
  const std::vector<std::tuple<std::string, int, CellKind>> kinds = {
      {"빈 공간", 360, CellKind::kEmpty}, {"한지", 361, CellKind::kPaper},     {"돌덩이", 362, CellKind::kStone},
      {"진흙덩이", 363, CellKind::kMud},  {"웜 홀", 364, CellKind::kWormHole}, {"음식", 365, CellKind::kFood},
      {"오물", 366, CellKind::kFilth},    {"게이트", 1026, CellKind::kGate},   {"일방통행", 368, CellKind::kOneWay},
      {"지뢰", 369, CellKind::kMine},     {"함정", 370, CellKind::kTrap},
  };
  std::vector<plat::Control> radios;
  for (const plat::Control& control : shell_.MainDialog().controls) {
    if (control.kind == plat::ControlKind::kRadio) radios.push_back(control);
  }
  // There must be exactly one radio per kind, eleven in all.
  ASSERT_EQ(radios.size(), kinds.size());
  // From the last up, so that every click changes the kind.
  for (auto at = kinds.rbegin(); at != kinds.rend(); ++at) {
    // Going from the last entry up means no click repeats the current kind: the first click moves
    // from empty to trap, and the last from paper back to empty.
    const auto& [text, id, kind] = *at;
    SCOPED_TRACE(text);
    const auto radio = std::ranges::find(radios, text, &plat::Control::text);
    ASSERT_NE(radio, radios.end());
    EXPECT_EQ(radio->id, id);
    Click({radio->id});
    EXPECT_EQ(Selection().tool.kind, kind);
    EXPECT_TRUE(shell_.IsChecked(id));
  }
}

// A kind is painted at x, y, mud (363) is chosen, and a right-click at the same point should leave
// kind_after selected and the checked radio ticked.
struct EyedropperCase {
  std::string name;
  int x, y;
  CellKind painted;
  CellKind kind_after;
  int checked;  // 0: no kind radio checked
};

TEST(EditorEyedropperTable, RightClickPicksTheKindUnderThePointer) {
  const std::vector<EyedropperCase> cases = {
      {"filth", 60, 60, CellKind::kFilth, CellKind::kFilth, kKindFilth},
      {"trap", 60, 60, CellKind::kTrap, CellKind::kTrap, kKindTrap},
      {"off the map keeps the kind", 400, 60, CellKind::kFilth, CellKind::kMud, 0},
      {"a cell off the diagonal, not its mirror", 170, 10, CellKind::kTrap, CellKind::kTrap, kKindTrap},
  };
  for (const EyedropperCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorHarness fresh;
    fresh.NewMap("10", "10");
    fresh.Click({KindRadio(c.painted), kModeOneCell});
    fresh.ClickView(c.x, c.y);
    fresh.Click({363});
    // The third argument makes this a right-click, which picks rather than paints.
    fresh.ClickView(c.x, c.y, true);
    EXPECT_EQ(fresh.Selection().tool.kind, c.kind_after);
    // Only the expected radio may be checked; 0 matches no id, so all must be unchecked.
    for (int id : {360, 361, 362, 363, 364, 365, 366, kKindGate, 368, 369, 370}) {
      EXPECT_EQ(fresh.shell_.IsChecked(id), id == c.checked) << id;
    }
  }
}

TEST_F(EditorTest, RightClickOnAGateEndPicksTheGate) {
  NewMap("10", "10");
  Click({kKindGate, kModeOneCell});
  // A gate takes two clicks, one for each end; the second end is at (100, 100).
  ClickView(10, 10);
  ClickView(100, 100);
  Click({361});
  // The right-click is on the gate's second end, not the first.
  ClickView(100, 100, true);
  EXPECT_EQ(Selection().tool.kind, CellKind::kGate);
  EXPECT_TRUE(shell_.IsChecked(kKindGate));
}

// An editor whose folder holds an object image, with a 10 by 10 map.
class EditorObjectTest : public ::testing::Test, public EditorHarness {
 protected:
  EditorObjectTest()
      : EditorHarness(nullptr, [](plat::TempFolder& folder) {
          const plat::Image image{240, 240, plat::Pixels(240 * 240, 0xFF808080)};
          folder.Write("rock.dds", plat::EncodeDds(image));
        }) {
    // Every test in this fixture starts on a 10 by 10 map.
    NewMap("10", "10");
  }
  void LoadInto(int slot_button) {
    // The picker answer is queued before Load is clicked, since Load consumes it.
    dialogs_.QueueOpenFile(plat::PickedFile{folder_.Path(), "rock.dds"});
    Click({slot_button, kLoadObject});
  }
  const MatterRecord& Slot(int slot) { return Document().GetMap().matters[static_cast<size_t>(slot)]; }
};

TEST_F(EditorObjectTest, RightClickInObjectModeOnlyFreesTheSlot) {
  LoadInto(303);
  ClickView(130, 130);
  ASSERT_TRUE(Slot(3).used);
  // A single placement makes one matter in the map.
  ASSERT_EQ(Document().GetMap().matter_count, 1);
  // In object mode a right-click picks no kind; it frees the loaded slot and keeps slot 3
  // selected.
  ClickView(30, 30, true);
  EXPECT_EQ(Selection().tool.kind, CellKind::kNone);
  EXPECT_FALSE(Document().IsObjectLoaded());
  EXPECT_EQ(Selection().tool.slot, 3);
  EXPECT_FALSE(Slot(3).used);
  EXPECT_FALSE(Document().IsSlotMarked(3));
  EXPECT_EQ(Document().GetMap().matter_count, 0);
}

TEST_F(EditorObjectTest, EachPlacementNeedsAFreshLoad) {
  LoadInto(303);
  ClickView(130, 130);
  ASSERT_TRUE(Slot(3).used);
  const std::vector<MatterPoint> placed = Slot(3).points;
  ClickView(10, 10);
  // A loaded image is used up by one placement; clicking again moves nothing.
  EXPECT_EQ(Slot(3).points, placed) << "the image was placed already";
  LoadInto(303);
  ClickView(10, 10);
  EXPECT_NE(Slot(3).points, placed);
}

// An object image whose texture finds no memory is one that cannot be loaded: the user is told, and the
// edited map stays as it was.
TEST_F(EditorObjectTest, AnImageWithoutMemoryForItsPixelsIsReportedAndTheMapKept) {
  // A stone cell is painted first, so the map is modified before the failing load.
  Click({362, kModeOneCell});
  ClickView(5, 5);
  ASSERT_TRUE(Document().IsModified());
  const LowerLayer edited = Document().GetMap().lower;
  // The harness's graphics device is a RecordingRenderer, and this makes its texture creation
  // fail.
  static_cast<plat::RecordingRenderer&>(*GetGraphics()->GetDevice()).RunOutOfTextureMemory(true);
  LoadInto(303);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{OpenErrorText("rock.dds")});
  EXPECT_FALSE(Document().IsObjectLoaded());
  EXPECT_FALSE(Slot(3).used);
  EXPECT_TRUE(Document().IsModified());
  EXPECT_EQ(Document().GetMap().lower.At(0, 0).kind, CellKind::kStone);
  // The failed load leaves the lower layer exactly as edited and the map still marked modified.
  EXPECT_TRUE(Document().GetMap().lower == edited);
}

TEST_F(EditorTest, SlotCommandsTellWhyTheyCannotAct) {
  // With no map open, Load gives one message; after a map exists, Empty and Clear with no loaded
  // object each give a second kind of message.
  Click({kLoadObject});
  NewMap("10", "10");
  Click({kEmptySlot});
  Click({kClearSlot});
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"vmz 파일이 열려 있지 않네요.", "물체를 선택하고 로드해 주세요.",
                                                  "물체를 선택하고 로드해 주세요."}));
  for (const plat::MessageBoxCall& box : dialogs_.MessageBoxes()) EXPECT_EQ(box.title, "오류-_-;");
}

TEST_F(EditorTest, StrokesPaintOnlyWhileTheLeftButtonIsHeld) {
  NewMap("10", "10");
  Click({362, kModeOneCell});
  using Kind = plat::ShellEvent::Kind;
  Send({.kind = Kind::kViewLeftDown, .x = 5, .y = 5});
  Send({.kind = Kind::kViewMove, .x = 29, .y = 5});
  // Releasing outside the view still ends the stroke, so the later move paints nothing.
  Send({.kind = Kind::kViewLeftUp, .x = 900, .y = 5});  // released outside the view
  Send({.kind = Kind::kViewMove, .x = 53, .y = 5});
  const StageMap& map = Document().GetMap();
  EXPECT_EQ(map.lower.At(0, 0).kind, CellKind::kStone);
  EXPECT_EQ(map.lower.At(1, 0).kind, CellKind::kStone);
  EXPECT_EQ(map.lower.At(2, 0).kind, CellKind::kEmpty);
  Click({kModePoint});
  ClickView(77, 5);
  // Point mode places points and paints no cells, so column 3 stays empty.
  EXPECT_EQ(map.lower.At(3, 0).kind, CellKind::kEmpty) << "point mode sends no clicks";
}

TEST_F(EditorTest, AStrokeEndsWhenThePointerLeavesTheView) {
  NewMap("10", "10");
  Click({362, kModeOneCell});
  using Kind = plat::ShellEvent::Kind;
  Send({.kind = Kind::kViewLeftDown, .x = 5, .y = 5});
  // Moving over the main dialog ends the stroke, even with the button still down.
  Send({.kind = Kind::kMainDialogMove, .x = 900, .y = 5});
  Send({.kind = Kind::kViewMove, .x = 29, .y = 5});  // back in with the button still held
  EXPECT_EQ(Document().GetMap().lower.At(0, 0).kind, CellKind::kStone);
  EXPECT_EQ(Document().GetMap().lower.At(1, 0).kind, CellKind::kEmpty);
}

TEST_F(EditorTest, AFastDragPaintsEveryCellItCrosses) {
  NewMap("10", "10");
  Click({362, kModeOneCell});
  using Kind = plat::ShellEvent::Kind;
  Send({.kind = Kind::kViewLeftDown, .x = 5, .y = 5});
  // The jump from x 5 to 220 crosses columns 0 to 9 in row 0, and the drop to y 100 crosses rows 1
  // to 4 in column 9.
  Send({.kind = Kind::kViewMove, .x = 220, .y = 5});
  Send({.kind = Kind::kViewMove, .x = 220, .y = 100});
  Send({.kind = Kind::kViewLeftUp, .x = 220, .y = 100});
  const StageMap& map = Document().GetMap();
  for (int column = 0; column < 10; ++column) EXPECT_EQ(map.lower.At(column, 0).kind, CellKind::kStone) << column;
  for (int row = 1; row < 5; ++row) EXPECT_EQ(map.lower.At(9, row).kind, CellKind::kStone) << row;
  EXPECT_EQ(map.lower.At(8, 1).kind, CellKind::kEmpty);
  // The 14 crossed cells each add one undo step, on top of the one step already there before the
  // drag.
  EXPECT_EQ(Document().GetUndoCount(), 1 + 14) << "each cell once";
}

TEST_F(EditorTest, UndoStepsBackThroughPaintedCells) {
  NewMap("10", "10");
  Click({362, kModeOneCell});
  for (int x : {5, 29, 53}) ClickView(x, 5);
  const StageMap& map = Document().GetMap();
  // Four undos, each after Wait(), take back all three painted cells.
  for (int press = 0; press < 4; ++press) {
    Wait();
    Click({kUndo});
  }
  EXPECT_EQ(map.lower.At(0, 0).kind, CellKind::kEmpty);
  EXPECT_EQ(map.lower.At(2, 0).kind, CellKind::kEmpty);
}

TEST_F(EditorTest, ExitAsksOnUnsavedChangesAndCancelKeepsTheEditor) {
  Click({kExit});
  // With nothing changed, Exit quits without asking.
  EXPECT_TRUE(shell_.QuitRequested()) << "nothing unsaved";
  EditorHarness modified;
  modified.NewMap("10", "10");
  modified.dialogs_.QueueMessageAnswer(plat::DialogAnswer::kCancel);
  // The Cancel button also asks about unsaved changes; answering Cancel keeps the editor.
  modified.Click({kCancel});
  EXPECT_FALSE(modified.shell_.QuitRequested());
  modified.dialogs_.QueueMessageAnswer(plat::DialogAnswer::kNo);
  // Answering No to the question quits without saving.
  modified.Click({kExit});
  EXPECT_TRUE(modified.shell_.QuitRequested());
}

}  // namespace
