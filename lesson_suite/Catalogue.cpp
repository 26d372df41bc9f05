#include "lesson_suite/Catalogue.h"

namespace lesson_suite {

const std::vector<LessonProgram>& catalogue() {
    static const std::vector<LessonProgram> all = {
        {"lens_optics", "Линзы",
         "Собирающая и рассеивающая линзы, построение изображений лучами, лабораторная работа."},
        {"figure_area", "Площадь фигуры",
         "Площадь между двумя графиками методом Монте-Карло и заливкой, фигура от руки."},
        {"graph_intersections", "Точки пересечения графиков",
         "Решение уравнения f1(x) = f2(x) с помощью таблиц, графиков и точек пересечения."},
        {"function_roots", "Корни функции", "Вид функции из школьного курса, её график и корни."},
        {"oscilloscope_sim", "Осциллограф",
         "Стенд с осциллографом: цепь с лампой, генератор, диоды и мост, осциллограммы."},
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
