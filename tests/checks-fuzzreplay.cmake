# SPDX-License-Identifier: GPL-3.0-or-later
# Every stored fuzzing input (seed corpus, crash regressions, the map
# documents, generated large inputs) replayed through the fuzzers' entry
# points; under the sanitizer build this keeps found crashes fixed.
add_executable(quorvia-fuzz-replay ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/replay.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/FuzzTargets.cpp ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/FuzzTargets.h)
target_compile_definitions(quorvia-fuzz-replay PRIVATE QUORVIA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(quorvia-fuzz-replay PRIVATE quorvia_core)
add_test(NAME fuzzreplay COMMAND quorvia-fuzz-replay)
set_tests_properties(fuzzreplay PROPERTIES
  TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;QUORVIA_SOURCE_DIR=${CMAKE_SOURCE_DIR};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
