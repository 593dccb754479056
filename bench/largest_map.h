#pragma once

#include <functional>
#include <string>

// The text of the largest map the game takes: 100 by 100 cells of every kind, 32 gate pairs on the first
// row, 50 objects of 100 pieces each (object i over row i + 1, showing the image object_image(i)), written
// with CR LF line ends.
std::string LargestMapText(const std::function<std::string(int slot)>& object_image);
