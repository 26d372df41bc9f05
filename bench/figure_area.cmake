# The figure area window: plotting two graphs, a Monte Carlo run of 20000 points and the area
# by filling, offscreen with pauses off.
add_executable(bench_figure_area ${CMAKE_CURRENT_LIST_DIR}/figure_area_window.cpp)
target_link_libraries(bench_figure_area PRIVATE figure_area_lib benchmark::benchmark)
