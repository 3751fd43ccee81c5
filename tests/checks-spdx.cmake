# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file the project tracks carries its SPDX licence line.
add_test(NAME spdx
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/add-spdx.sh --check
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(spdx PROPERTIES TIMEOUT 120)
