# The largest window (the oscilloscope bench) shown as it is and scaled to 0.8 in its host:
# a full repaint and the flush of one stroke on the window canvas.
add_executable(bench_oscilloscope_sim_fit_host ${CMAKE_CURRENT_LIST_DIR}/oscilloscope_sim_fit_host.cpp)
target_link_libraries(bench_oscilloscope_sim_fit_host PRIVATE oscilloscope_sim_lib benchmark::benchmark)
