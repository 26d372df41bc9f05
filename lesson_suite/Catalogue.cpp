/*
 * Supplies the suite's program list and joins strings into candidate paths. Nothing here checks
 * the disk; callers try the candidates in the order given.
 */
#include "lesson_suite/Catalogue.h"

namespace lesson_suite {

const std::vector<LessonProgram>& catalogue() {
    // Built on the first call and then shared, so references to its entries stay valid between
    // calls.
    static const std::vector<LessonProgram> all = {
#include "lesson_suite/CatalogueEntries.inc"
    };
    return all;
}

std::vector<std::string> executableCandidates(const std::string& launcherDir,
                                              const std::string& id) {
    return {launcherDir + "/" + id, launcherDir + "/../" + id + "/" + id};
}

std::vector<std::string> workingDirCandidates(const std::string& launcherDir,
                                              const std::string& id) {
    return {launcherDir + "/../share/lesson-suite/" + id, launcherDir + "/../" + id, launcherDir};
}

} // namespace lesson_suite
