# One way to declare a program and a benchmark, so every program folder reads the same.

# What every test runs with: no screen, the leak suppressions of the system libraries.
set(LESSON_TEST_ENV "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${LESSON_ROOT}/scripts/lsan.supp;ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1;QT_QUICK_BACKEND=software")

# lesson_add_test(name [A11Y_SESSION] SOURCES sources... LIBS libs...): a Qt Test executable run
# offscreen.
function(lesson_add_test name)
  cmake_parse_arguments(T "A11Y_SESSION" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  target_include_directories(${name} PRIVATE ${LESSON_ROOT})
  # A11Y_SESSION: run inside a D-Bus session with the accessibility bus and a virtual screen.
  set(launcher)
  if(T_A11Y_SESSION)
    set(launcher ${LESSON_ROOT}/scripts/a11y-session)
  endif()
  add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${name}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${name}>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${LESSON_TEST_ENV}"
    TIMEOUT 600)
endfunction()

# lesson_add_guide(target program): the program's F1 guide (guide/guide.html) and the
# screenshots it shows (qrc:/<program>/guide/<name>.png, taken from docs/screenshots).
function(lesson_add_guide target program)
  set(page ${LESSON_ROOT}/${program}/guide/guide.html)
  file(READ ${page} html)
  string(REGEX MATCHALL "qrc:/${program}/guide/[A-Za-z0-9_.-]+[.]png" refs "${html}")
  set(shots)
  foreach(ref ${refs})
    string(REPLACE "qrc:/${program}/guide/" "" name ${ref})
    list(APPEND shots ${LESSON_ROOT}/docs/screenshots/${name})
  endforeach()
  list(REMOVE_DUPLICATES shots)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page})
  lesson_add_resources(${target} "${program}_guide_page" PREFIX "/${program}/guide"
    BASE ${LESSON_ROOT}/${program}/guide FILES ${page})
  lesson_add_resources(${target} "${program}_guide_shots" PREFIX "/${program}/guide"
    BASE ${LESSON_ROOT}/docs/screenshots FILES ${shots})
endfunction()

# lesson_add_resources(<target> <name> qt_add_resources arguments...): embedded files without
# their file times (rcc's first format), so two builds of one commit embed the same bytes
# whenever and wherever the sources were checked out.
function(lesson_add_resources target name)
  qt_add_resources(${target} "${name}" ${ARGN} OPTIONS --format-version 1)
endfunction()

# lesson_add_icons(<target> <resource name> <program>...): the programs' icons at
# :/icons/<program>.svg, the window icon kit::startProgram sets and the launcher's pictures.
function(lesson_add_icons target name)
  set(folder ${LESSON_ROOT}/lesson_suite/icons)
  list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE icons)
  list(TRANSFORM icons APPEND .svg)
  lesson_add_resources(${target} "${name}" PREFIX "/icons" BASE ${folder} FILES ${icons})
endfunction()

# lesson_add_scaled_test(<test> [test functions...]): the window test runs a second time with
# every form shown scaled in its host, as on a small screen, where the pointer reaches the
# controls through the scaled view (all its functions, or the ones named).
function(lesson_add_scaled_test target)
  if(TARGET ${target})
    add_test(NAME ${target}_scaled COMMAND ${target} ${ARGN} WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>)
    set_tests_properties(${target}_scaled PROPERTIES ENVIRONMENT "${LESSON_TEST_ENV};LESSON_SCALE=0.8" TIMEOUT 600)
  endif()
endfunction()

# lesson_check_programs(): every program of LESSON_PROGRAMS (cmake/Programs.cmake) has what the
# build, the packages and the launcher take from it, and every folder that holds a program is
# in the list. The configure step stops and names what is missing.
function(lesson_check_programs)
  set(missing)
  set(fields NAME_EN NAME_RU SUMMARY_EN SUMMARY_RU ABOUT_EN ABOUT_RU CATEGORY SCREENSHOT
    CAPTION_EN CAPTION_RU)
  foreach(p ${LESSON_PROGRAMS} ${LESSON_LAUNCHER})
    foreach(file ${p}/CMakeLists.txt ${p}/main.cpp lesson_suite/icons/${p}.svg
                 packaging/desktop/${p}.desktop.in)
      if(NOT EXISTS ${LESSON_ROOT}/${file})
        list(APPEND missing "${p}: the file ${file}")
      endif()
    endforeach()
    set(needed ${fields})
    if(p IN_LIST LESSON_PROGRAMS)
      list(APPEND needed LAUNCHER_RU)
    endif()
    foreach(field ${needed})
      if("${${p}_${field}}" STREQUAL "")
        list(APPEND missing "${p}: the text ${p}_${field} in cmake/Programs.cmake")
      endif()
    endforeach()
  endforeach()
  file(GLOB programs RELATIVE ${LESSON_ROOT} ${LESSON_ROOT}/*/Program.h)
  foreach(header ${programs})
    get_filename_component(folder ${header} DIRECTORY)
    if(NOT folder IN_LIST LESSON_PROGRAMS)
      list(APPEND missing "${folder}: its name in LESSON_PROGRAMS (cmake/Programs.cmake)")
    endif()
  endforeach()
  if(missing)
    list(JOIN missing "\n  " text)
    message(FATAL_ERROR "A program of the suite lacks what it needs:\n  ${text}")
  endif()
endfunction()

# lesson_check_program_target(<program>): the folder declared its program.
function(lesson_check_program_target program)
  if(NOT TARGET ${program} OR NOT TARGET ${program}_lib)
    message(FATAL_ERROR "${program}/CMakeLists.txt does not declare the program: lesson_add_program(${program})")
  endif()
endfunction()

# lesson_add_program(<program>
#     [LOGIC_LIBS libs...]       what the pure logic links besides runtime
#     [LIBS libs...]             what the windows link besides their logic and ui_kit
#     [LOGIC_TESTS stems...]     tests/<stem>.cpp that test the pure logic alone
#     [TEST_DEPENDS targets...]  targets every test of the program needs built)
#
# From the program's folder, by pattern, so a module is added by creating its files:
#   logic/*.cpp|h                        <program>_logic (Qt-free apart from Qt Gui types)
#   *.cpp|h, windows/*.cpp|h             <program>_lib, the windows and Program
#   main.cpp                             the executable <program>
#   screenshots.cpp, *Screenshots.cpp|h  the tool <program>_screenshots (not in the library)
#   assets/*.svg                         resources at :/<program>/assets/<file>
#   lesson_suite/icons/<program>.svg     the program's icon at :/icons/<program>.svg
#   guide/guide.html                     the F1 guide (lesson_add_guide)
#   tests/*Tests.cpp                     the test <program>_<stem>; AccessibilityTests runs
#                                        inside scripts/a11y-session
function(lesson_add_program program)
  cmake_parse_arguments(P "" "" "LOGIC_LIBS;LIBS;LOGIC_TESTS;TEST_DEPENDS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})

  file(GLOB logic CONFIGURE_DEPENDS ${dir}/logic/*.cpp ${dir}/logic/*.h)
  set(window_links runtime)
  if(logic)
    add_library(${program}_logic STATIC ${logic})
    target_include_directories(${program}_logic PUBLIC ${LESSON_ROOT})
    target_link_libraries(${program}_logic PUBLIC runtime ${P_LOGIC_LIBS})
    set(window_links ${program}_logic)
  endif()

  file(GLOB windows CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/windows/*.cpp ${dir}/windows/*.h)
  set(shot_sources ${windows})
  list(FILTER shot_sources INCLUDE REGEX "/(screenshots[.]cpp|[^/]*Screenshots[.](cpp|h))$")
  list(FILTER windows EXCLUDE REGEX "/(main[.]cpp|screenshots[.]cpp|[^/]*Screenshots[.](cpp|h))$")
  add_library(${program}_lib STATIC ${windows})
  target_include_directories(${program}_lib PUBLIC ${LESSON_ROOT})
  target_link_libraries(${program}_lib PUBLIC ${window_links} ${P_LIBS} ui_kit)

  file(GLOB pictures CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/assets/*.svg)
  if(pictures)
    lesson_add_resources(${program}_lib "${program}_assets" PREFIX "/${program}" FILES ${pictures})
  endif()
  lesson_add_icons(${program}_lib ${program}_icon ${program})
  if(EXISTS ${dir}/guide/guide.html)
    lesson_add_guide(${program}_lib ${program})
  endif()

  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${program}_lib)
  if(shot_sources)
    add_executable(${program}_screenshots ${shot_sources})
    target_link_libraries(${program}_screenshots PRIVATE ${program}_lib Qt6::Test)
  endif()

  if(NOT LESSON_TESTS)
    return()
  endif()
  if(shot_sources)
    lesson_add_screenshot_test(${program})
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*Tests.cpp)
  foreach(t ${tests})
    get_filename_component(stem ${t} NAME_WE)
    if(stem IN_LIST P_LOGIC_TESTS)
      lesson_add_test(${program}_${stem} SOURCES ${t} LIBS ${program}_logic Qt6::Gui)
    elseif(stem STREQUAL "AccessibilityTests")
      lesson_add_test(${program}_${stem} SOURCES ${t} LIBS ${program}_lib ui_kit_testing
        A11Y_SESSION)
    else()
      lesson_add_test(${program}_${stem} SOURCES ${t} LIBS ${program}_lib ui_kit_testing)
    endif()
    if(P_TEST_DEPENDS)
      add_dependencies(${program}_${stem} ${P_TEST_DEPENDS})
    endif()
  endforeach()
endfunction()

# lesson_add_screenshot_test(<program>): the test <program>_Screenshots renders the pictures of
# <program>_screenshots into the test's folder and compares each with docs/screenshots/<name>,
# pixel for pixel; the rendered pictures and a picture of each difference stay for review.
function(lesson_add_screenshot_test program)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/screenshot_check)
  add_test(NAME ${program}_Screenshots
    COMMAND screenshot_check $<TARGET_FILE:${program}_screenshots> ${LESSON_ROOT}/docs/screenshots ${work})
  set_tests_properties(${program}_Screenshots PROPERTIES ENVIRONMENT "${LESSON_TEST_ENV}" TIMEOUT 600)
endfunction()

# lesson_add_benchmark(<name> SOURCES files... LIBS libs... [PLAIN | OWN_MAIN])
# The program bench_<name>. By default its cases run on windows without a screen, through the
# shared main (bench/BenchMain.h); PLAIN cases need no window (Google Benchmark's own main);
# OWN_MAIN programs measure something else and bring their main. A benchmark whose libraries
# are not built is left out.
function(lesson_add_benchmark name)
  cmake_parse_arguments(B "PLAIN;OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  foreach(lib ${B_LIBS})
    if(NOT TARGET ${lib})
      return()
    endif()
  endforeach()
  add_executable(bench_${name} ${B_SOURCES})
  target_include_directories(bench_${name} PRIVATE ${LESSON_ROOT})
  if(B_OWN_MAIN)
    target_link_libraries(bench_${name} PRIVATE ${B_LIBS})
  elseif(B_PLAIN)
    target_link_libraries(bench_${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
  else()
    target_link_libraries(bench_${name} PRIVATE ${B_LIBS} lesson_bench_main)
  endif()
endfunction()
