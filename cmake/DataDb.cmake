# SPDX-License-Identifier: GPL-3.0-or-later
# Fills bin/Daredo.sq from data/ReadOnly plus the generated files, and the
# test fixture database bin/Fixture.sq from tests/data/ReadOnly. Both rerun
# whenever a source file changes.

function(quorvia_fill_db target out_db src_dir gen_dir)
  file(GLOB_RECURSE src_files CONFIGURE_DEPENDS ${src_dir}/*)
  get_property(gen_files GLOBAL PROPERTY QUORVIA_GENERATED_DATA)
  if(NOT gen_dir)
    set(gen_files "")
  endif()
  set(stage ${CMAKE_BINARY_DIR}/stage/${target}/ReadOnly)
  add_custom_command(
    OUTPUT ${out_db}
    COMMAND ${CMAKE_COMMAND} -DSRC=${src_dir} -DGEN=${gen_dir} -DSTAGE=${stage}
            -P ${CMAKE_SOURCE_DIR}/cmake/StageData.cmake
    COMMAND ${CMAKE_COMMAND} -E rm -f ${out_db}
    COMMAND $<TARGET_FILE:quorvia-datadb> import ${stage} ${out_db}
    DEPENDS quorvia-datadb ${src_files} ${gen_files} ${CMAKE_SOURCE_DIR}/cmake/StageData.cmake
    COMMENT "Filling ${out_db}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${out_db})
endfunction()

quorvia_fill_db(datadb ${QUORVIA_BIN_DIR}/Daredo.sq ${CMAKE_SOURCE_DIR}/data/ReadOnly ${QUORVIA_GEN_DIR})
