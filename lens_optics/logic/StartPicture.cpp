/*
 * Finds the start picture by trying the candidate paths in order and returning the first that is a
 * regular file.
 */
#include "lens_optics/logic/StartPicture.h"

#include <filesystem>
#include <system_error>

namespace lens_optics {

std::vector<std::string> startPictureCandidates(const std::string& programFolder) {
    const std::string name = StartPictureName;
    return {name, programFolder + "/../share/lesson-suite/lens_optics/" + name,
            programFolder + "/" + name};
}

std::string startPicturePath(const std::string& programFolder) {
    for (const std::string& c : startPictureCandidates(programFolder)) {
        std::error_code ec;
        // The error_code overload does not throw on a file system error; such a candidate simply
        // counts as absent.
        if (std::filesystem::is_regular_file(c, ec)) return c;
    }
    return StartPictureName;
}

} // namespace lens_optics
