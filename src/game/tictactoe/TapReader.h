// A tap as the tic-tac-toe screens understand it: the name under the pointer
// when it goes down, and the same name under it when it comes up.
#pragma once

#include <string>

namespace tictactoe {

class TapReader {
public:
    /// Call once per frame; returns the tapped object's name on the frame of
    /// the release, or the empty text.
    std::string Released();

private:
    std::string rez;
};

/// The cell number of "Polje0" to "Polje8", or -1 for any other name.
int BrojPolja(const std::string& name);

}  // namespace tictactoe
