// Names of the objects of the menu scene, shared by its builder and its tests.
#pragma once

namespace menu::names {

inline constexpr char kCanvas[] = "Canvas";
inline constexpr char kEntryDialog[] = "EntryDialog";
inline constexpr char kOptionsDialog[] = "OptionsDialog";

inline constexpr char kPlayButton[] = "DugmePlay";
inline constexpr char kTutorialButton[] = "DugmeTutorijal";
inline constexpr char kMoreGamesButton[] = "DugmeViseIgara";
inline constexpr char kPrivacyButton[] = "DugmePrivatnost";
inline constexpr char kConsentButton[] = "DugmeSaglasnost";
inline constexpr char kSoundOnButton[] = "ZvukUkljucen";
inline constexpr char kSoundOffButton[] = "ZvukIskljucen";

/// Selected and unselected looks of the difficulty buttons, by difficulty value.
inline constexpr const char* kDifficultySelected[4] = {"TezinaIzabrana0", "TezinaIzabrana1",
                                                       "TezinaIzabrana2", "TezinaIzabrana3"};
inline constexpr const char* kDifficultyUnselected[4] = {"TezinaNeizabrana0", "TezinaNeizabrana1",
                                                         "TezinaNeizabrana2", "TezinaNeizabrana3"};
/// Operation buttons and their check marks: addition, subtraction, multiplication, division.
inline constexpr const char* kOperationButtons[4] = {"DugmeSabiranje", "DugmeOduzimanje", "DugmeMnozenje",
                                                     "DugmeDeljenje"};
inline constexpr const char* kCheckMarks[4] = {"KvacicaSabiranje", "KvacicaOduzimanje", "KvacicaMnozenje",
                                               "KvacicaDeljenje"};
inline constexpr char kOptionsPlayButton[] = "DugmePlayOpcije";

/// Who plays the top seat, two players first: the selected and the unselected look of each choice.
inline constexpr const char* kModeSelected[2] = {"ModeTwoPlayersSelected", "ModeComputerSelected"};
inline constexpr const char* kModeUnselected[2] = {"ModeTwoPlayers", "ModeComputer"};
/// Each seat's points to win, the bottom seat first: one fewer, one more, the number,
/// and the pale cover over a step button that has reached its end (3 or 10).
inline constexpr const char* kPointsMinus[2] = {"PointsBottomMinus", "PointsTopMinus"};
inline constexpr const char* kPointsPlus[2] = {"PointsBottomPlus", "PointsTopPlus"};
inline constexpr const char* kPointsValue[2] = {"PointsBottomValue", "PointsTopValue"};
inline constexpr char kBackButton[] = "DugmeNazad";

}  // namespace menu::names
