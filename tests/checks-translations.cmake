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
