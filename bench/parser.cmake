# Formula evaluation: the compiled parser program against muparser and hand-written C++,
# and compile time.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(MUPARSER QUIET IMPORTED_TARGET muparser)
endif()
if(TARGET PkgConfig::MUPARSER)
  add_executable(bench_parser_eval ${CMAKE_CURRENT_LIST_DIR}/parser_eval.cpp)
  target_link_libraries(bench_parser_eval PRIVATE expr_parser benchmark::benchmark PkgConfig::MUPARSER)
else()
  message(STATUS "muparser not found: bench_parser_eval is not built")
endif()
