#pragma once

#include "platform/random.h"
#include "stagemap/stage_map_types.h"

// Lays the edge pieces over the paper cells of a map around a changed cell: on each paper cell a base piece
// for the sides that border other ground, and inner corner pieces where the paper area turns. The game's
// stage world and the editor run it on their own layers; every piece takes a random one of its five
// pictures.
class EdgeAutoTiling {
 public:
  EdgeAutoTiling(const LowerLayer& lower, EdgeLayer& edges, int width, int height, plat::Random& random);

  // Re-tiles around a cell that has just become `placed_kind`.
  void UpdateEdges(int column, int row, CellKind placed_kind);
  // Tiles the cell and its used paper neighbours.
  void TileEdgesAround(int column, int row);
  // Takes the cell out of the paper area and re-tiles its paper neighbours.
  void ClearEdgesAround(int column, int row);
  // Recomputes the pieces of one cell from its neighbours' kinds and edges.
  void TileEdgeCell(int column, int row);

 private:
  struct OutsideCorners {
    bool north_east, south_east, north_west, south_west;
  };

  void SetEdgeBase(int column, int row, int mask);
  void SetEdgeCorners(int column, int row, OutsideCorners outside);
  bool Inside(int column, int row) const;
  bool IsPaper(int column, int row) const;
  bool IsUsed(int column, int row) const;

  const LowerLayer& lower_;
  EdgeLayer& edges_;
  int width_;
  int height_;
  plat::Random& random_;
};
