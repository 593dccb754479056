#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/graphics/sprite.h"
#include "framework/scene/frame_timer.h"
#include "framework/singleton.h"
#include "game/field/field_cursor.h"
#include "game/field/undo_history.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/geometry.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "platform/window.h"
#include "stagemap/stage_map.h"

// The loaded level of the game: its map as loaded and as edited, the edit phase's tool uses and undo
// steps, the view's scroll, and what the screens keep between levels (stage, picked map, flags). Created
// once at start-up and reused for every level. It is also the drawable that shows the level under everything
// else: one sprite whose texture, source rectangle, colour and position are set before each piece is drawn.
//
// Play-field coordinates: cell (column, row) covers the pixels from ((margin x + column) * 24,
// (margin y + row) * 24), moved by the scroll offset; the field is the square from (0, 0) to (480, 480).
class StageWorld : public Singleton<StageWorld>, public Sprite {
 public:
  static constexpr int kCellSize = 24;
  static constexpr int kFieldSize = 480;
  static constexpr int kNoStage = -10;
  static constexpr int kWormHoleFrames = 5;

  StageWorld(plat::Random& random, const plat::Files& files, plat::Dialogs& dialogs, plat::Window& window,
             plat::Trace& trace, FieldCursor& cursor, const FrameTimer& timer);

  // Frees every object slot and zeroes the tool uses; the level comes with LoadMap.
  bool Init() override;
  // Advances the world by the frame timer's delta.
  bool FrameMove() override;
  // Draws the loaded level, back to front: ground and gates, edge pieces, objects, start and end markers.
  void Render() override;

  // Empties the level: no map, not loaded, no undo steps.
  void Clear();
  // What a map that cannot be opened ends after its open-error box: the game, for the game's own stages, or
  // only the play of a map the player picked.
  enum class OpenFailure { kQuit, kReturn };
  // Loads the map file at `path` (a data-folder name such as "mapdata\data1_1.vmz") and starts its edit
  // phase. A file that cannot be opened or makes no level leaves the world cleared and not loaded, shows
  // the open-error box and, for kQuit, asks the program to quit; the result is then false.
  bool LoadMap(std::string_view path, OpenFailure failure = OpenFailure::kQuit);
  // LoadMap of a file already read: `text` holds its contents, or nothing when it could not be read.
  bool LoadMapText(std::string_view path, std::optional<std::string_view> text,
                   OpenFailure failure = OpenFailure::kQuit);

  // The tile for a kind; paper takes one of its five pictures at random.
  int KindToTile(CellKind kind);

  // Puts the selected tool on the cell under the play-field point (x, y), whose kind the caller read with
  // KindAt. True when the placement was made; its effects are then posted at the cursor.
  bool PlaceTool(int x, int y, CellKind kind_under);
  // The tool rules: whether the selected tool may go on a cell of `kind_under`. Takes a use and records
  // an undo step of the level as it is before the change.
  bool UseTool(CellKind kind_under);
  // Gives the cell the selected tool's kind and tile and re-tiles the paper around it.
  void SetCell(int column, int row);
  // The kind of the cell under a play-field point; kNone outside the map or while nothing is loaded.
  CellKind KindAt(int x, int y) const;
  // One undo request; granted at most once every 0.15 s, also when there is nothing to undo.
  void Undo();
  // A new edit phase: every tool's uses full, no undo steps, no last placed cell.
  void Start();
  // The level's cells as loaded.
  void ResetLayers();
  // Re-tiles the edges around a changed cell, unless it is the last placed one.
  void UpdateEdges(int column, int row);
  // Advances the world's clocks by one frame of `delta` seconds: the worm-hole animation and the undo timer.
  bool FrameMove(float delta);
  // Draws one tile of the current texture at a cell, in the current colour.
  void DrawCell(int tile, int column, int row);

  // Sets a cell's kind and tile during the run; the edges stay as they are.
  void SetCellKind(int column, int row, CellKind kind);

  // Moves the view by (dx, dy) pixels when it stays within the map on both axes; an axis on which the map
  // fits the field stays at 0. False, with nothing moved, otherwise.
  bool Scroll(float dx, float dy);
  plat::PointF GetScroll() const { return scroll_; }

  int GetWidth() const { return map_.width; }
  int GetHeight() const { return map_.height; }
  int GetMarginX() const { return margin_x_; }
  int GetMarginY() const { return margin_y_; }
  // The worm hole's picture, 0 to kWormHoleFrames - 1; it runs as long as the program, whatever is loaded.
  int GetAnimationFrame() const { return animation_frame_; }
  IntPoint GetStartCell() const { return map_.start; }
  IntPoint GetEndCell() const { return map_.end; }
  const LowerLayer& GetLowerLayer() const { return map_.lower; }
  const EdgeLayer& GetEdgeLayer() const { return map_.edges; }
  const CoverLayer& GetCovers() const { return map_.covers; }
  const std::array<MatterRecord, kMatterSlots>& GetMatters() const { return map_.matters; }
  const GateLayer& GetGates() const { return map_.gates; }
  const std::string& GetLowerAtlas() const { return map_.lower_atlas; }
  MaxUseTable GetToolUses() const { return map_.tool_uses; }

  // The tool chosen on the panel, by the kind it puts; kNone for none. A new play field starts with kNone.
  void SetSelectedKind(CellKind kind) { selected_kind_ = kind; }
  CellKind GetSelectedKind() const { return selected_kind_; }
  // The direction chosen for one-way passages, as the tile a placed one takes (13, 33, 53 or 73).
  void SetOneWayCode(int code) { one_way_code_ = code; }
  void SetLastPlacedX(int column) { last_placed_.x = column; }
  void SetLastPlacedY(int row) { last_placed_.y = row; }

  void SetStage(int stage) { stage_ = stage; }
  int GetStage() const { return stage_; }
  void SetPickedMapPath(std::string path) { picked_map_path_ = std::move(path); }
  const std::string& GetPickedMapPath() const { return picked_map_path_; }
  void SetJustCleared(bool cleared) { just_cleared_ = cleared; }
  bool IsJustCleared() const { return just_cleared_; }
  void SetLoaded(bool loaded) { loaded_ = loaded; }
  bool IsLoaded() const { return loaded_; }
  void SetHideCentre(bool hide) { hide_centre_ = hide; }
  bool IsCentreHidden() const { return hide_centre_; }

 private:
  // Leaves no edit state of the last level: no margins, no undo steps, not loaded.
  void ForgetLevel();
  IntPoint CellUnder(int x, int y) const;
  bool PointerOnField() const;
  void ReportOpenError(std::string_view path, OpenFailure failure);
  // Calls draw(column, row) for every cell of the window the scroll shows, rows first, leaving out the
  // middle while the result panel covers it.
  template <typename DrawAt>
  void ForEachShownCell(DrawAt draw);
  void DrawGround(int column, int row);
  void DrawEdges(int column, int row);
  void DrawObjects();

  plat::Random& random_;
  const plat::Files& files_;
  plat::Dialogs& dialogs_;
  plat::Window& window_;
  plat::Trace& trace_;
  FieldCursor& cursor_;
  const FrameTimer& timer_;

  StageMap map_;
  LowerLayer initial_lower_;
  EdgeLayer initial_edges_;
  int margin_x_ = 0;
  int margin_y_ = 0;
  bool loaded_ = false;
  UndoHistory history_{kUndoSteps};
  float undo_timer_ = 0;
  int animation_frame_ = 0;
  float animation_clock_ = 0;
  float animation_last_step_ = 0;
  IntPoint last_placed_{-1, -1};
  plat::PointF scroll_;
  CellKind selected_kind_ = CellKind::kNone;
  int one_way_code_ = 13;
  int stage_ = kNoStage;
  bool just_cleared_ = false;
  std::string picked_map_path_;
  bool hide_centre_ = false;
};

inline StageWorld* GetWorld() { return StageWorld::Instance(); }
