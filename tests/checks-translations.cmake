# SPDX-License-Identifier: GPL-3.0-or-later
# Every translatable text of the sources must have its translation in each
# language's Linguist sources (data/lang/*_xx.ts).
add_test(NAME translations
  COMMAND ${CMAKE_COMMAND}
    -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
    -DLCONVERT=$<TARGET_FILE:Qt6::lconvert>
    -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations
    "-DLANGS=${QUORVIA_LANGS}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/check-translations.cmake)
set_tests_properties(translations PROPERTIES TIMEOUT 300)

# The check itself: a fixture whose German catalogues translate "Feature"
# two ways must be refused, while a mnemonic, a colon, letter case or a
# vanished message make no second translation.
add_test(NAME translations-split-terms-refused
  COMMAND ${CMAKE_COMMAND}
    -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
    -DLCONVERT=$<TARGET_FILE:Qt6::lconvert>
    -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}/data/lang-split
    -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/translations-split
    -DLANGS=de
    -P ${CMAKE_CURRENT_SOURCE_DIR}/check-translations.cmake)
set_tests_properties(translations-split-terms-refused PROPERTIES
  PASS_REGULAR_EXPRESSION "check-translations: 1 source text\\(s\\) translated in more than one way:[ \n]*de: \"Feature:?\" is translated in more than one way")
