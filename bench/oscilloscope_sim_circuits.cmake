# The experiments' redraws (knob and slider releases, the live slider and knob) against the
# same segments drawn with QPainter.
add_executable(bench_oscilloscope_circuits ${CMAKE_CURRENT_LIST_DIR}/oscilloscope_sim_circuits.cpp)
target_link_libraries(bench_oscilloscope_circuits PRIVATE oscilloscope_sim_lib benchmark::benchmark)
