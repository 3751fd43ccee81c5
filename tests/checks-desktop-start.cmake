# SPDX-License-Identifier: GPL-3.0-or-later
# The messages at start (a second copy, a missing data database) on a
# virtual desktop with a window manager. Skipped where the X tools are not
# installed.
foreach(wm openbox metacity)
  add_test(NAME desktop_start_${wm}
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desk/run-on-desk.sh ${wm}
            bash ${CMAKE_CURRENT_SOURCE_DIR}/desk/start-messages.sh ${QUORVIA_BIN_DIR})
  set_tests_properties(desktop_start_${wm} PROPERTIES
    TIMEOUT 600
    SKIP_RETURN_CODE 77
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endforeach()
