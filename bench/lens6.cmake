# The laboratory's drags: one move of the lamp or of the screen with the lens body redrawn,
# with and without the clears and repaints the move causes.
add_executable(bench_lens_laboratory ${CMAKE_CURRENT_LIST_DIR}/lens_optics_laboratory.cpp)
target_link_libraries(bench_lens_laboratory PRIVATE lens_optics_lib benchmark::benchmark)
