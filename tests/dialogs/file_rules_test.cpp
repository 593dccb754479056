/*
 * Tests the helpers behind the picker directly, with no window involved: ListFolder, FolderLabel,
 * ResolveTypedName and NormalFolder. The fixture builds a folder whose tricky entries are a folder
 * named like a map file, a file named just "vmz", mixed-case names and hidden entries. Listing
 * tests check order, filtering and the '..' entry. Typed-name tests map each input to one of four
 * outcome kinds, for open and save, in a free or a kept picker. Link tests check that a kept
 * picker judges a link by the file it finally reaches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fakes/temp_folder.h"
#include "platform/sdl/dialogs/folder_listing.h"
#include "platform/sdl/dialogs/typed_file_name.h"

namespace {

namespace fs = std::filesystem;
using plat::sdl::FolderEntry;
using plat::sdl::ListFolder;
using plat::sdl::NormalFolder;
using plat::sdl::PickPurpose;
using plat::sdl::ResolveTypedName;
using Kind = plat::sdl::TypedNameOutcome::Kind;

// A map folder with files of mixed case, other files, sub-folders and hidden entries.
class FileRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "dir.vmz" is a folder that looks like a map file and ".git" is hidden; neither may count as
    // a file.
    for (const char* sub : {"sub", "Zeta", "dir.vmz", ".git"}) fs::create_directories(folder_ / sub);
    // "vmz" is a file named like the extension but without one, and ".hidden.vmz" is hidden; the
    // listings below show neither.
    for (const char* file : {"a.vmz", "b.VMZ", "C.vmz", "c.txt", ".hidden.vmz", "vmz"}) std::ofstream(folder_ / file);
  }

  const plat::TempFolder temp_{"file_rules"};
  // Outcomes are compared with folders built by NormalFolder, so the base folder is normalised the
  // same way.
  const fs::path folder_ = NormalFolder(temp_.Path());
};

// Builds entries flagged true, the flag used for folders; the listings below give files false.
std::vector<FolderEntry> Folders(std::initializer_list<const char*> names) {
  std::vector<FolderEntry> entries;
  for (const char* name : names) entries.push_back({name, true});
  return entries;
}

TEST_F(FileRulesTest, ListingPutsFoldersFirstAndFiltersFilesByExtensionIgnoringCase) {
  // '..' comes first, then folders, then files, each in case-blind order: "Zeta" follows "sub" and
  // "C.vmz" follows "b.VMZ", though plain byte order would put both capitals first.
  std::vector<FolderEntry> expected = Folders({"..", "dir.vmz", "sub", "Zeta"});
  for (const char* file : {"a.vmz", "b.VMZ", "C.vmz"}) expected.push_back({file, false});
  EXPECT_EQ(ListFolder(folder_, "vmz"), expected);

  std::vector<FolderEntry> texts = Folders({"..", "dir.vmz", "sub", "Zeta"});
  texts.push_back({"c.txt", false});
  // The extension filter ignores case in both directions: "TXT" still matches c.txt.
  EXPECT_EQ(ListFolder(folder_, "TXT"), texts);

  // The count is 4 folder entries ('..', dir.vmz, sub, Zeta) plus 5 files (a.vmz, b.VMZ, C.vmz,
  // c.txt, vmz); .hidden.vmz and .git are skipped.
  EXPECT_EQ(ListFolder(folder_, "").size(), 4u + 5u) << "an empty extension lists every visible file";
}

TEST_F(FileRulesTest, ListingOfRootHasNoParentAndOfMissingFolderOnlyTheParent) {
  // The root has no parent, so its listing must not start with '..'.
  const std::vector<FolderEntry> root = ListFolder("/", "");
  ASSERT_FALSE(root.empty());
  EXPECT_NE(root.front().name, "..");
  // A folder that cannot be read still offers '..' as a way back out.
  EXPECT_EQ(ListFolder(folder_ / "missing", "vmz"), Folders({".."}));
}

// One typed input, the picker's purpose and extension, and the expected outcome.
struct TypedCase {
  const char* typed;
  PickPurpose purpose;
  const char* extension;
  Kind kind;
  const char* result;  // the chosen name, or the folder entered relative to the test folder
};

TEST_F(FileRulesTest, FoldersAreNamedByTheirPathFromTheStartFolder) {
  using plat::sdl::FolderLabel;
  // Labels are relative to the start folder, so the start folder itself reads ".".
  EXPECT_EQ(FolderLabel(folder_, folder_), ".");
  EXPECT_EQ(FolderLabel(folder_ / "data", folder_), "data");
  // A start folder written as folder_/"." is treated the same as folder_.
  EXPECT_EQ(FolderLabel(folder_ / "data" / "data", folder_ / "."), "data/data");
  // A folder above the start folder gets its full path, because no relative path leads down to it.
  EXPECT_EQ(FolderLabel(folder_, folder_ / "data"), folder_.string()) << "above the start folder";
}

TEST_F(FileRulesTest, TypedNamesFollowTheOpenAndSaveRules) {
  constexpr PickPurpose kOpen = PickPurpose::kOpen;
  constexpr PickPurpose kSave = PickPurpose::kSave;
  // Matching picks the name as stored on disk, so "A.VMZ" gives "a.vmz" and "B" gives "b.VMZ".
  // "dir" becomes "dir.vmz", which is a folder, so it is refused for both open and save.
  // "sub/../a.vmz" and "..\a.vmz" are refused even though they lead to a.vmz. "zeta" enters
  // "Zeta". Save keeps a typed extension's case ("New.VMZ") and adds ".vmz" to "new".
  const std::vector<TypedCase> cases = {
      {"", kOpen, "vmz", Kind::kNothing, ""},
      {"a", kOpen, "vmz", Kind::kChosen, "a.vmz"},
      {"a.vmz", kOpen, "vmz", Kind::kChosen, "a.vmz"},
      {"B", kOpen, "vmz", Kind::kChosen, "b.VMZ"},
      {"A.VMZ", kOpen, "vmz", Kind::kChosen, "a.vmz"},
      {"c.txt", kOpen, "", Kind::kChosen, "c.txt"},
      {"c.txt", kOpen, "vmz", Kind::kRefused, ""},
      {"zzz", kOpen, "vmz", Kind::kRefused, ""},
      {"dir", kOpen, "vmz", Kind::kRefused, ""},
      {"sub/../a.vmz", kOpen, "vmz", Kind::kRefused, ""},
      {"..\\a.vmz", kOpen, "vmz", Kind::kRefused, ""},
      {"sub", kOpen, "vmz", Kind::kEnterFolder, "sub"},
      {"zeta", kOpen, "vmz", Kind::kEnterFolder, "Zeta"},
      {"..", kOpen, "vmz", Kind::kEnterFolder, ".."},
      {"new", kSave, "vmz", Kind::kChosen, "new.vmz"},
      {"New.VMZ", kSave, "vmz", Kind::kChosen, "New.VMZ"},
      {"a", kSave, "vmz", Kind::kChosen, "a.vmz"},
      {"dir", kSave, "vmz", Kind::kRefused, ""},
      {"x/new", kSave, "vmz", Kind::kRefused, ""},
      {"sub", kSave, "vmz", Kind::kEnterFolder, "sub"},
  };
  for (const TypedCase& c : cases) {
    const auto outcome = ResolveTypedName(folder_, c.typed, c.extension, c.purpose);
    // The trace names the input and purpose, since several inputs appear once for open and once
    // for save.
    SCOPED_TRACE(std::string(c.typed) + (c.purpose == kOpen ? " (open)" : " (save)"));
    EXPECT_EQ(outcome.kind, c.kind);
    if (c.kind == Kind::kChosen) {
      EXPECT_EQ(outcome.name, c.result);
    }
    if (c.kind == Kind::kEnterFolder) {
      EXPECT_EQ(outcome.folder, NormalFolder(folder_ / c.result));
    }
    // A refused outcome must carry a note for the user, and no other kind may carry one.
    EXPECT_EQ(outcome.kind == Kind::kRefused, !outcome.note.empty());
  }
}

// A picker kept in its folder takes a folder's name, ".." included, as a file it cannot find.
TEST_F(FileRulesTest, APickerThatStaysInItsFolderEntersNone) {
  // With the fifth argument true, folder names, ".." among them, become files that cannot be
  // found, while plain files still resolve.
  const std::vector<TypedCase> cases = {
      {"sub", PickPurpose::kOpen, "vmz", Kind::kRefused, ""},
      {"..", PickPurpose::kOpen, "vmz", Kind::kRefused, ""},
      {"a", PickPurpose::kOpen, "vmz", Kind::kChosen, "a.vmz"},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto outcome = ResolveTypedName(folder_, c.typed, c.extension, c.purpose, true);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.name, c.result);
    // A kept picker never asks to enter a folder, so the folder field stays empty even for "sub"
    // and "..".
    EXPECT_TRUE(outcome.folder.empty());
  }
}

// A picker that stays in its folder opens a link to a file of that folder, but not one that leads out of it,
// whichever file the link reaches.
TEST_F(FileRulesTest, AKeptPickerOpensNoLinkOutOfItsFolder) {
  // "inside" points at a file of the folder by an absolute path.
  fs::create_symlink(folder_ / "a.vmz", folder_ / "inside.vmz");
  // "outside" points at a file outside the folder.
  fs::create_symlink("/etc/hostname", folder_ / "outside.vmz");
  // "roundabout" climbs out of the folder by name and comes back in through sub/..; it ends inside
  // the folder, so a kept picker must accept it.
  fs::create_symlink("../" + folder_.filename().string() + "/sub/../a.vmz", folder_ / "roundabout.vmz");
  struct Case {
    const char* typed;
    bool stay_in_folder;
    Kind kind;
  };
  for (const Case& c : {Case{"inside", true, Kind::kChosen}, Case{"roundabout", true, Kind::kChosen},
                        Case{"outside", true, Kind::kRefused}, Case{"outside", false, Kind::kChosen}}) {
    SCOPED_TRACE(std::string(c.typed) + (c.stay_in_folder ? " (kept)" : ""));
    EXPECT_EQ(ResolveTypedName(folder_, c.typed, "vmz", PickPurpose::kOpen, c.stay_in_folder).kind, c.kind);
  }
}

}  // namespace
