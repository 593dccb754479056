/*
 * Drives a started editor through its file commands (Save, Open, Close, Exit), queuing the
 * save-picker, open-picker and message-box answers on the fake dialogs before each click. It then
 * checks the boxes shown, what landed in the temp folder, the document's modified flag and whether
 * quit was requested. A table test runs the save and discard paths, each case in a fresh
 * EditorHarness holding a new 10 by 10 map. Further tests cover Save with no map, Open restoring
 * points and limits while refusing broken or oversized files, the game's reader accepting a saved
 * map, and a replaced map freeing its textures.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "platform/fakes/recording_renderer.h"
#include "platform/images/image.h"
#include "stagemap/stage_map_reader.h"

namespace {

namespace fs = std::filesystem;
using plat::DialogAnswer;
using namespace control;

// The box texts are compared whole: kSaved follows a successful write, kOverwrite asks before an
// existing file is replaced, and kDiscard asks about unsaved changes before Exit, Close or New.
constexpr const char* kSaved = "저장 되었습니다";
constexpr const char* kOverwrite = "앗! 이미 파일이 있어. 겹칠꺼야?";
constexpr const char* kDiscard = "수정한 파일입니다만... 저장 부터 하시겠습니까?";

// Reads the file as raw bytes; a path that cannot be opened yields an empty string, which the
// starts-with check below counts as not written.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One row of the table: setup run after the new map, the command clicked, and the answers queued
// for the save picker (nullopt is a cancel) and for message boxes in the order they are asked.
// Then come the expected new boxes only, the written flag, the modified flag and the quit request.
struct FileCase {
  std::string name;
  std::function<void(EditorHarness&)> before;  // after a new 10 by 10 map
  int command;
  std::vector<std::optional<std::string>> save_answers;
  std::vector<DialogAnswer> box_answers;
  bool written;  // a.vmz holds a map afterwards
  std::vector<std::string> boxes;
  bool modified;
  bool quit;
};

TEST(EditorFileCommandTable, FileCommandsFollowTheUsersAnswers) {
  // Leaves a file at a.vmz that is not a map, so Save must ask before replacing it, and the
  // written check fails unless it was replaced.
  const auto existing = [](EditorHarness& e) { std::ofstream(e.folder_.Path() / "a.vmz") << "old"; };
  const std::vector<FileCase> cases = {
      {"save under a new name", nullptr, kSave, {"a.vmz"}, {}, true, {kSaved}, false, false},
      {"save cancelled in the picker", nullptr, kSave, {std::nullopt}, {}, false, {}, true, false},
      {"an existing file kept with No",
       existing,
       kSave,
       {"a.vmz"},
       {DialogAnswer::kNo},
       false,
       {kOverwrite},
       true,
       false},
      {"an existing file replaced with Yes",
       existing,
       kSave,
       {"a.vmz"},
       {DialogAnswer::kYes},
       true,
       {kOverwrite, kSaved},
       false,
       false},
      {"a write that fails is said and keeps the changes",
       [](EditorHarness& e) { fs::create_directory(e.folder_.Path() / "a.vmz"); },
       kSave,
       {"a.vmz"},
       {},
       false,
       {"a.vmz 파일을 저장하지 못했습니다."},
       true,
       false},
      {"a read-only file is not replaced, also with Yes",
       [](EditorHarness& e) {
         // Read-only for owner and group, so the write fails even after Yes; the case expects the
         // overwrite question followed by the failure box.
         std::ofstream(e.folder_.Path() / "a.vmz") << "old";
         fs::permissions(e.folder_.Path() / "a.vmz", fs::perms::owner_read | fs::perms::group_read);
       },
       kSave,
       {"a.vmz"},
       {DialogAnswer::kYes},
       false,
       {kOverwrite, "a.vmz 파일을 저장하지 못했습니다."},
       true,
       false},
      {"exit, save first, picker cancelled: the editor stays",
       nullptr,
       kExit,
       {std::nullopt},
       {DialogAnswer::kYes},
       false,
       {kDiscard},
       true,
       false},
      {"exit, save first, saved: the editor ends",
       nullptr,
       kExit,
       {"a.vmz"},
       {DialogAnswer::kYes},
       true,
       {kDiscard, kSaved},
       false,
       true},
      {"exit without saving", nullptr, kExit, {}, {DialogAnswer::kNo}, false, {kDiscard}, true, true},
      {"close, cancelled", nullptr, kClose, {}, {DialogAnswer::kCancel}, false, {kDiscard}, true, false},
      {"a start outside the map is not saved",
       [](EditorHarness& e) {
         // Answers the discard question that the next NewMap asks about the changed 10 by 10 map.
         e.dialogs_.QueueMessageAnswer(DialogAnswer::kNo);
         e.NewMap("40", "40");
         // Column 39 is on the 40 by 40 map but falls outside once the map shrinks back to 10 by
         // 10.
         e.shell_.SetText(kStartX, "39");
         e.Click({kAssignStart});
         e.dialogs_.QueueMessageAnswer(DialogAnswer::kNo);
         e.NewMap("10", "10");  // keeps the start, as a new map does
       },
       kSave,
       {"a.vmz"},
       {},
       false,
       {"시작점이나 끝점이 맵 밖에 있습니다. Assign 으로 다시 정해 주세요."},
       true,
       false},
  };
  // Each case gets its own harness and folder, so files and queued answers cannot leak into the
  // next case.
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorHarness editor;
    editor.NewMap("10", "10");
    if (c.before) c.before(editor);
    // Counts the boxes already raised by setup, such as the discard questions in the start case,
    // so only the command's own boxes are compared.
    const size_t boxes_before = editor.dialogs_.MessageBoxes().size();
    for (const auto& answer : c.save_answers) editor.dialogs_.QueueSaveFile(answer);
    for (const DialogAnswer answer : c.box_answers) editor.dialogs_.QueueMessageAnswer(answer);
    editor.Click({c.command});
    const std::vector<std::string> all = editor.BoxTexts();
    // Drops the setup's boxes: with two earlier boxes followed by kOverwrite and kSaved, boxes
    // holds just those last two.
    const std::vector<std::string> boxes(all.begin() + static_cast<long>(boxes_before), all.end());
    EXPECT_EQ(boxes, c.boxes);
    // rfind at position 0 is a starts-with test; a written map begins with *START_POINT, while the
    // "old" file, a directory or an empty read does not.
    EXPECT_EQ(ReadText(editor.folder_.Path() / "a.vmz").rfind("*START_POINT", 0) == 0, c.written);
    EXPECT_EQ(editor.Document().IsModified(), c.modified);
    EXPECT_EQ(editor.shell_.QuitRequested(), c.quit);
  }
}

// With no map open, Save shows one box and the save picker is never asked for a file.
TEST_F(EditorTest, SaveWithoutAMapSaysSo) {
  Click({kSave});
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"파일이 열려 있지 않습니다"});
  EXPECT_TRUE(dialogs_.SaveRequests().empty());
}

TEST_F(EditorTest, OpenShowsTheFilesPointsAndLimitsAndAFailedOpenKeepsTheMap) {
  NewMap("40", "30");
  shell_.SetText(kStartX, "38");
  shell_.SetText(kEndY, "29");
  shell_.SetText(kFirstLimit + 2, "5");
  Click({kAssignStart, kAssignEnd, kAssignLimits});
  dialogs_.QueueSaveFile("kept.vmz");
  Click({kSave});

  // Two No answers: one for the discard question of this NewMap, one for the question Open asks
  // about the changed 12 by 12 map.
  dialogs_.QueueMessageAnswer(DialogAnswer::kNo);
  NewMap("12", "12");
  // Overwrites the shown fields with 3, so the checks below prove that Open set them from the
  // file.
  for (const int id : {kStartX, kEndY, kFirstLimit + 2}) shell_.SetText(id, "3");
  dialogs_.QueueMessageAnswer(DialogAnswer::kNo);
  dialogs_.QueueOpenFile(plat::PickedFile{folder_.Path(), "kept.vmz"});
  Click({kOpen});
  EXPECT_EQ(Document().GetWidth(), 40);
  EXPECT_EQ(shell_.GetText(kStartX), "38");
  EXPECT_EQ(shell_.GetText(kEndY), "29");
  EXPECT_EQ(shell_.GetText(kFirstLimit + 2), "5");
  EXPECT_EQ(shell_.GetScrollBar(plat::ScrollBar::kHorizontal).range, 8 * 24);

  // A file holding only this header line must fail to open.
  std::ofstream(folder_.Path() / "broken.vmz") << "*MAX_SHELL_WIDTH_HEIGHT 900 900\n";
  // A file larger than any map is refused unread, though it starts as a good one.
  fs::copy_file(folder_.Path() / "kept.vmz", folder_.Path() / "huge.vmz");
  // One byte past kMaxMapFileBytes is the smallest size that must be refused.
  fs::resize_file(folder_.Path() / "huge.vmz", kMaxMapFileBytes + 1);
  for (const std::string name : {"broken.vmz", "huge.vmz"}) {
    SCOPED_TRACE(name);
    const size_t boxes = BoxTexts().size();
    dialogs_.QueueOpenFile(plat::PickedFile{folder_.Path(), name});
    Click({kOpen});
    // ASSERT, so back() below is read only when exactly one new box appeared.
    ASSERT_EQ(BoxTexts().size(), boxes + 1);
    EXPECT_EQ(BoxTexts().back(), name + " 파일을 열지 못했습니다.");
    EXPECT_EQ(dialogs_.MessageBoxes().back().title, "Open Error");
    EXPECT_FALSE(shell_.QuitRequested());
    EXPECT_EQ(Document().GetWidth(), 40) << "the open map stays";
  }
}

// A map painted as a user would, saved into a mapdata folder, is read by the game's own loader.
TEST_F(EditorTest, AMapSavedIntoMapdataIsReadByTheGame) {
  // The saved file is read back from this folder by the game's reader.
  fs::create_directory(folder_.Path() / "mapdata");
  NewMap("30", "20");
  Click({362, kModeOneCell});
  for (int x : {5, 29, 53}) ClickView(x, 5);
  Click({361, kModeFill});
  ClickView(200, 200);
  Click({kKindGate, kModeOneCell});
  ClickView(5, 100);
  ClickView(300, 300);
  Click({368});
  ClickView(400, 50);
  ClickView(400, 50);
  shell_.SetText(kEndX, "29");
  shell_.SetText(kEndY, "19");
  Click({kAssignEnd});
  dialogs_.QueueSaveFile(plat::PickedFile{folder_.Path() / "mapdata", "mine.vmz"});
  Click({kSave});
  ASSERT_EQ(BoxTexts().back(), kSaved);

  // ReadStageMap takes the file's text with the harness's random and trace; an empty optional
  // means the map could not be read.
  const std::optional<StageMap> played =
      ReadStageMap(ReadText(folder_.Path() / "mapdata" / "mine.vmz"), random_, trace_);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(played->width, 30);
  EXPECT_EQ(played->height, 20);
  EXPECT_EQ(played->lower.At(1, 0).kind, CellKind::kStone);
  EXPECT_EQ(played->lower.At(10, 10).kind, CellKind::kPaper) << "the fill replaced the empty ground";
  EXPECT_EQ(played->lower.At(0, 4).kind, CellKind::kGate);
  const GateCell& gate = played->gates.At(0, 4);
  EXPECT_TRUE(gate.used);
  EXPECT_EQ(gate.partner_x, 12);
  EXPECT_EQ(gate.partner_y, 12);
  EXPECT_EQ(played->lower.At(16, 2).tile, 33) << "clicked twice: the second direction";
  EXPECT_EQ(played->end, (IntPoint{29, 19}));
}

// A map's images are freed when New, Open or Close replaces the map, so a session may load far more
// distinct images than one map holds.
TEST(EditorImages, NewAndCloseFreeTheImagesOfTheMapTheyReplace) {
  // Sixty loads, with a new map every ten, so one map never holds more than ten of these images.
  constexpr int kImages = 60;
  const auto name = [](int i) { return "object" + std::to_string(i) + ".dds"; };
  plat::RenderLog log;
  EditorHarness editor([&log] { return std::make_unique<plat::RecordingRenderer>(log); },
                       [&name](plat::TempFolder& folder) {
                         // Each file is a single-colour 24 by 24 DDS image, written before the
                         // editor starts.
                         const plat::Image image{24, 24, plat::Pixels(24 * 24, 0xFF808080)};
                         for (int i = 0; i < kImages; ++i) folder.Write(name(i), plat::EncodeDds(image));
                       });
  for (int i = 0; i < kImages; ++i) {
    // After the first map has been changed, New asks the discard question, which is answered No.
    if (i % 10 == 0) {
      if (editor.Document().IsModified()) editor.dialogs_.QueueMessageAnswer(DialogAnswer::kNo);
      editor.NewMap("10", "10");
    }
    editor.dialogs_.QueueOpenFile(plat::PickedFile{editor.folder_.Path(), name(i)});
    // Selects slot i % 10, then loads, so each map fills slots 0 to 9 with distinct images.
    editor.Click({kFirstSlot + i % 10, kLoadObject});
    ASSERT_TRUE(editor.Document().IsObjectLoaded()) << name(i);
  }
  // Only discard questions appeared, so no load failed with a box.
  for (const std::string& text : editor.BoxTexts()) EXPECT_EQ(text, kDiscard);
  const int alive_with_map = log.textures_alive;
  editor.dialogs_.QueueMessageAnswer(DialogAnswer::kNo);
  editor.Click({kClose});
  // Close frees exactly the last map's ten textures, so the live count drops by ten.
  EXPECT_EQ(log.textures_alive, alive_with_map - 10);
}

}  // namespace
