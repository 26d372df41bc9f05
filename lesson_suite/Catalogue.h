#pragma once
// The lesson programs the launcher offers (the suite's list, in its order), and where their
// executables lie.
#include <string>
#include <vector>

namespace lesson_suite {

struct LessonProgram {
    std::string id;          // executable and icon name
    std::string title;       // Russian title
    std::string description; // one line: what the lesson does
};

const std::vector<LessonProgram>& catalogue();

// Places to look for a program's executable, most likely first: beside the launcher (an
// installed suite), then in the program's own build folder (a build tree).
std::vector<std::string> executableCandidates(const std::string& launcherDir,
                                              const std::string& id);

// Folders a program may be started in, most likely first: the lens program reads its start
// picture from its working directory.
std::vector<std::string> workingDirCandidates(const std::string& launcherDir,
                                              const std::string& id);

} // namespace lesson_suite
