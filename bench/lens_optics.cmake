# Start-up of the lens program against empty windows of the same sizes.
add_executable(bench_lens_startup ${CMAKE_CURRENT_LIST_DIR}/lens_optics_startup.cpp)
target_link_libraries(bench_lens_startup PRIVATE lens_optics_lib benchmark::benchmark)
