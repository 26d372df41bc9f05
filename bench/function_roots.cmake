# The function-roots window: plotting sin(x) with event processing, and the search of y = 0.
add_executable(bench_function_roots ${CMAKE_CURRENT_LIST_DIR}/function_roots_window.cpp)
target_link_libraries(bench_function_roots PRIVATE function_roots_lib benchmark::benchmark)
