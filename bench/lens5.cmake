# Every handler of the candle, the segment and the diverging bench's objects, with pauses off:
# the handler alone and with the clears and repaints that follow it.
add_executable(bench_lens_objects ${CMAKE_CURRENT_LIST_DIR}/lens_optics_objects.cpp)
target_link_libraries(bench_lens_objects PRIVATE lens_optics_lib benchmark::benchmark)
