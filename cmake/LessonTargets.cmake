# One way to declare a program and a benchmark, so every program folder reads the same.

# lesson_add_resources(<target> <name> qt_add_resources arguments...): embedded files without
# their file times (rcc's first format), so two builds of one commit embed the same bytes
# whenever and wherever the sources were checked out.
function(lesson_add_resources target name)
  qt_add_resources(${target} "${name}" ${ARGN} OPTIONS --format-version 1)
endfunction()

# lesson_add_program(<program>
#     [LOGIC_LIBS libs...]       what the pure logic links besides runtime
#     [LIBS libs...]             what the windows link besides their logic and ui_kit
#     [LOGIC_TESTS stems...]     tests/<stem>.cpp that test the pure logic alone
#     [TEST_DEPENDS targets...]  targets every test of the program needs built
#     [ASSETS_AT_ROOT])
#
# From the program's folder, by pattern, so a module is added by creating its files:
#   logic/*.cpp|h                        <program>_logic (Qt-free apart from Qt Gui types)
#   *.cpp|h, windows/*.cpp|h             <program>_lib, the windows and Program
#   main.cpp                             the executable <program>
#   screenshots.cpp, *Screenshots.cpp|h  the tool <program>_screenshots (not in the library)
#   assets/*.svg, icons/*.svg            resources at :/<program>/<folder>/<file>; with
#                                        ASSETS_AT_ROOT the assets sit at :/<program>/<file>
#   guide/guide.html                     the F1 guide (lesson_add_guide)
#   tests/*Tests.cpp                     the test <program>_<stem>; AccessibilityTests runs
#                                        inside scripts/a11y-session
function(lesson_add_program program)
  cmake_parse_arguments(P "ASSETS_AT_ROOT" "" "LOGIC_LIBS;LIBS;LOGIC_TESTS;TEST_DEPENDS" ${ARGN})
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

  foreach(folder assets icons)
    file(GLOB pictures CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/${folder}/*.svg)
    if(NOT pictures)
      continue()
    endif()
    if(P_ASSETS_AT_ROOT AND folder STREQUAL "assets")
      lesson_add_resources(${program}_lib "${program}_${folder}" PREFIX "/${program}" BASE ${folder}
        FILES ${pictures})
    else()
      lesson_add_resources(${program}_lib "${program}_${folder}" PREFIX "/${program}" FILES ${pictures})
    endif()
  endforeach()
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

# lesson_add_benchmark(<name> SOURCES files... LIBS libs... [PLAIN | OWN_MAIN])
# The program bench_<name>. By default its cases run on windows without a screen, through the
# shared main (bench/BenchMain.h); PLAIN cases need no window (Google Benchmark's own main);
# OWN_MAIN programs measure something else and bring their main. A benchmark whose libraries
# are not built (their folder left out of LESSON_FOLDERS) is left out.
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
