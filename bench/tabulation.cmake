# Tabulating a formula as the graphing programs do (graph_common's sampling loop) against
# muparser's and the bare compiled program in the same loop.
if(NOT TARGET PkgConfig::MUPARSER)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(MUPARSER QUIET IMPORTED_TARGET muparser)
  endif()
endif()
if(TARGET graph_common AND TARGET PkgConfig::MUPARSER)
  add_executable(bench_tabulation ${CMAKE_CURRENT_LIST_DIR}/tabulation.cpp)
  target_link_libraries(bench_tabulation PRIVATE graph_common benchmark::benchmark PkgConfig::MUPARSER)
endif()
