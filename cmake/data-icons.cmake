# SPDX-License-Identifier: GPL-3.0-or-later
# The icons of the data database's "Icons" folder: each data/icons/NAME.svg is
# rendered by quorvia-iconrender into gen/ReadOnly/Icons/NAME.<ext>, in the
# format that the file name gives (number 13 is a BMP, 38 an XPM, the rest
# PNG; "Pelq_Splash.png" is the splash picture, drawn at its own 480x300).
add_executable(quorvia-iconrender tools/quorvia-iconrender.cpp)
find_package(ZLIB REQUIRED)
target_link_libraries(quorvia-iconrender PRIVATE Qt6::Svg Qt6::Gui ZLIB::ZLIB)

# In icon-number order, 0 to 39.
set(QUORVIA_ICON_FILES
  Pelq_Ok.png Pelq_Cancel.png Pelq_Add.png Pelq_Remove.png Pelq_Right.png
  Pelq_Wrong.png Pelq_User.png Pelq_System.png Pelq_SystemAll.png Pelq_New.png
  Pelq_Delete.png Pelq_Save.png Pelq_SaveAs.png Pelq_Player.bmp Pelq_Levels.png
  Pelq_Worksheets.png Pelq_Map.png Pelq_Study.png Pelq_Stats.png Pelq_Collapse.png
  Pelq_Expand.png Pelq_Check.png Pelq_UnCheck.png Pelq_ScoreBoard.png Pelq_Styles.png
  Pelq_Lang.png Pelq_FullScreen.png Pelq_Settings.png Pelq_Splash.png Pelq_About.png
  Pelq_Help.png Pelq_WhatsThis.png Pelq_Exit.png Pelq_ZoomIn.png Pelq_ZoomOut.png
  Pelq_HvPrint.png Pelq_HvBack.png Pelq_HvForward.png Pelq_HvHome.xpm Pelq_HvAbout.png)

set(icon_svgs "")
set(icon_outputs "")
set(icon_args "")
foreach(file ${QUORVIA_ICON_FILES})
  get_filename_component(base ${file} NAME_WE)
  set(svg ${CMAKE_SOURCE_DIR}/data/icons/${base}.svg)
  set(out ${QUORVIA_GEN_DIR}/Icons/${file})
  list(APPEND icon_svgs ${svg})
  list(APPEND icon_outputs ${out})
  list(APPEND icon_args ${svg} ${out})
endforeach()

add_custom_command(
  OUTPUT ${icon_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVIA_GEN_DIR}/Icons
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:quorvia-iconrender> --background "#f0f0f0" ${icon_args}
  DEPENDS quorvia-iconrender ${icon_svgs}
  COMMENT "Rendering the icons"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY QUORVIA_GENERATED_DATA ${icon_outputs})
