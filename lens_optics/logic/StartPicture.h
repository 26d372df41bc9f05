#pragma once
// Where the main menu's start picture is read from. The working directory comes first, so a
// picture put there still wins; then the installed data folder beside the executable's
// folder; then the executable's own folder, where the build puts the picture.
#include <string>
#include <vector>

namespace lens_optics {

inline constexpr const char* StartPictureName = "menu-button.bmp";

// The places looked at, in order: the bare name (working directory) first.
std::vector<std::string> startPictureCandidates(const std::string& programFolder);
// The first candidate that is a file, or the bare name when none is, so that the file error
// names the working directory as it always did.
std::string startPicturePath(const std::string& programFolder);

} // namespace lens_optics
