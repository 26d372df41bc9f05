# The lens construction of both benches and the point on the converging bench, every handler
# with pauses off: the handler alone and with the clears and repaints that follow it.
add_executable(bench_lens_construction ${CMAKE_CURRENT_LIST_DIR}/lens_optics_construction.cpp)
target_link_libraries(bench_lens_construction PRIVATE lens_optics_lib benchmark::benchmark)
