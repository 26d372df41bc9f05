# The oscilloscope's long sweeps on the window against the same segments drawn with QPainter.
add_executable(bench_oscilloscope_sim ${CMAKE_CURRENT_LIST_DIR}/oscilloscope_sim_sweeps.cpp)
target_link_libraries(bench_oscilloscope_sim PRIVATE oscilloscope_sim_lib benchmark::benchmark)
