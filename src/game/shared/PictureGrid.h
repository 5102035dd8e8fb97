// Where the matching games find their pictures: the grid that
// tools/gen_picturegrid.cpp draws, 13 rows of things (apple, fish, car ...) by
// 12 colourings (a hue and a pattern each). A picture is addressed by its row
// and column; picture number n stands for row n / 12 and column n % 12.
#pragma once

#include <string>

namespace shared::PictureGrid {

inline constexpr int kRows = 13;
inline constexpr int kColumns = 12;
inline constexpr int kCount = kRows * kColumns;

/// Resource path of the picture at `red`, `kolona`: the folder, the row, "/", the column.
inline std::string Path(int red, int kolona) {
    return "pictures/grid/" + std::to_string(red) + "/" + std::to_string(kolona);
}

}  // namespace shared::PictureGrid
