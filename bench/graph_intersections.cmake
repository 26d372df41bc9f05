# The equations window: tables, plotting and search for sin(x)=x/2 over -5 … 5, against the
# bare evaluation and number formatting of the same samples; and resident memory at start.
add_executable(bench_graph_intersections ${CMAKE_CURRENT_LIST_DIR}/graph_intersections_window.cpp)
target_link_libraries(bench_graph_intersections PRIVATE graph_intersections_lib benchmark::benchmark)
add_executable(bench_graph_intersections_memory ${CMAKE_CURRENT_LIST_DIR}/graph_intersections_memory.cpp)
target_link_libraries(bench_graph_intersections_memory PRIVATE graph_intersections_lib)
