#pragma once

#include "tools/assetgen/characters/figure.h"

namespace assetgen {

// The looks of the walking figures: the four people of the six-part sheets (in sheet order: the lead, the
// lady, the elite, the tall one) and the five spare heads.
enum class Person { kLead, kLady, kElite, kTall };

const FigureDesign& DesignOf(Person person);
// Row 0 to 4 of the spare-head sheet; rows 0 to 2 sit on the lead's body, row 3 on the elite's, row 4 on the
// tall one's.
const HeadDesign& SpareHead(int row);

}  // namespace assetgen
