# One libFuzzer program per reader of outside text: fuzz/fuzz_<name>.cpp becomes fuzz_<name>,
# with its seed files in fuzz/corpus/<name>/. Included only with MORLA_FUZZ.
add_library(morla_fuzz_support STATIC ${CMAKE_SOURCE_DIR}/fuzz/fuzz_support.cpp)
target_link_libraries(morla_fuzz_support PUBLIC morla_rules)

file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/fuzz_*.cpp)
list(REMOVE_ITEM FUZZ_SOURCES ${CMAKE_SOURCE_DIR}/fuzz/fuzz_support.cpp)
set(MORLA_FUZZ_TARGETS "")
foreach(fuzz_source ${FUZZ_SOURCES})
    get_filename_component(fuzz_name ${fuzz_source} NAME_WE)
    add_executable(${fuzz_name} ${fuzz_source})
    target_link_libraries(${fuzz_name} PRIVATE morla_fuzz_support)
    target_link_options(${fuzz_name} PRIVATE -fsanitize=fuzzer)
    list(APPEND MORLA_FUZZ_TARGETS ${fuzz_name})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${MORLA_FUZZ_TARGETS})
