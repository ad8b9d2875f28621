# What an installed editor brings along on Linux (the desktop entry, the model file type, the
# icon, AppStream metadata, manual pages, the Debian copyright and changelog) and the .deb that
# CPack makes of it. Sources in packaging/; what is made from them lands in the build tree.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

include(GNUInstallDirs)

set(KVN_APP_ID org.kvn.ModelEditor)
set(KVN_PACKAGE_NAME kvn-model-editor)
# Bump with the project's VERSION: the release's date in the AppStream data and the changelog.
set(KVN_RELEASE_DATE 2026-12-22)
set(KVN_PACKAGE_MAINTAINER "The KVN Model Editor developers <developers@kvn-model-editor.invalid>"
    CACHE STRING "The .deb's maintainer, name and address")

set(kvn_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(kvn_made ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${kvn_made})

# Manual pages, from the very texts that --help prints.
add_executable(write_man_pages
  ${kvn_packaging}/write_man_pages.cpp ${kvn_packaging}/man_page.cpp
  ${PROJECT_SOURCE_DIR}/app/help/editor_manual.cpp ${PROJECT_SOURCE_DIR}/app/help/help_text.cpp
  ${PROJECT_SOURCE_DIR}/resources/menu_1.cpp ${PROJECT_SOURCE_DIR}/resources/accelerators_1.cpp
  ${PROJECT_SOURCE_DIR}/tools/help_text.cpp)
target_include_directories(write_man_pages PRIVATE ${PROJECT_SOURCE_DIR})
set(kvn_man_dir ${kvn_made}/man)
add_custom_command(
  OUTPUT ${kvn_man_dir}/kvn-model-editor.1.gz ${kvn_man_dir}/fmdtool.1.gz
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${kvn_man_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${kvn_man_dir}
  COMMAND write_man_pages ${kvn_man_dir} ${PROJECT_VERSION}
  COMMAND sh -c "gzip -9nf ${kvn_man_dir}/*.1"
  DEPENDS write_man_pages
  COMMENT "Writing the manual pages")
set(kvn_made_files ${kvn_man_dir}/kvn-model-editor.1.gz ${kvn_man_dir}/fmdtool.1.gz)
install(DIRECTORY ${kvn_man_dir}/ DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        FILES_MATCHING PATTERN "*.1.gz")

# The icon: the SVG is the source, the PNGs are rendered from it.
set(kvn_icon_svg ${kvn_packaging}/${KVN_APP_ID}.svg)
install(FILES ${kvn_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(KVN_RSVG_CONVERT rsvg-convert)
if(KVN_RSVG_CONVERT)
  foreach(size 16 22 24 32 48 64 128 256)
    set(png ${kvn_made}/icons/${size}x${size}/${KVN_APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${kvn_made}/icons/${size}x${size}
      COMMAND ${KVN_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${kvn_icon_svg}
      DEPENDS ${kvn_icon_svg})
    list(APPEND kvn_made_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert (Debian: librsvg2-bin) was not found: the install carries the "
                  "scalable icon only, without its PNG sizes")
endif()
add_custom_target(kvn_install_files ALL DEPENDS ${kvn_made_files})

# Desktop entry, model file type, AppStream metadata.
install(FILES ${kvn_packaging}/${KVN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${kvn_packaging}/kvn-model-editor.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
configure_file(${kvn_packaging}/${KVN_APP_ID}.metainfo.xml.in
               ${kvn_made}/${KVN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${kvn_made}/${KVN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian's copyright file (the licence of LICENSE, in Debian's form) and changelog.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE kvn_license)
string(FIND "${kvn_license}" "Permission is hereby granted" kvn_permission)
string(SUBSTRING "${kvn_license}" ${kvn_permission} -1 kvn_license)
string(STRIP "${kvn_license}" kvn_license)
string(REGEX REPLACE "\n\n" "\n.\n" kvn_license "${kvn_license}")
string(REGEX REPLACE "\n" "\n " KVN_LICENSE_TEXT " ${kvn_license}")
configure_file(${kvn_packaging}/copyright.in ${kvn_made}/copyright @ONLY)
execute_process(COMMAND date -u -R -d "${KVN_RELEASE_DATE}"
                OUTPUT_VARIABLE KVN_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${kvn_packaging}/changelog.in ${kvn_made}/changelog @ONLY)
add_custom_command(
  OUTPUT ${kvn_made}/changelog.gz
  COMMAND gzip -9nc ${kvn_made}/changelog > ${kvn_made}/changelog.gz
  DEPENDS ${kvn_made}/changelog)
# The README is the user's guide: installed beside them, compressed as Debian's documents are.
add_custom_command(
  OUTPUT ${kvn_made}/README.md.gz
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/README.md > ${kvn_made}/README.md.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
add_custom_target(kvn_changelog ALL DEPENDS ${kvn_made}/changelog.gz ${kvn_made}/README.md.gz)
set(kvn_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${KVN_PACKAGE_NAME})
install(FILES ${kvn_made}/copyright ${kvn_made}/changelog.gz ${kvn_made}/README.md.gz
        DESTINATION ${kvn_doc_dir})

# The example aircraft: the editor copies them into the user's models folder on its first start
# from the menu, so they are the program's data (a package may not need /usr/share/doc, which an
# administrator may leave out), and the documentation's examples folder links to them, where
# Debian's users look for examples. The editor finds them beside its own program
# (platform/qt/qt_user_folders.cpp).
file(GLOB kvn_examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.fmd)
install(FILES ${kvn_examples} DESTINATION ${CMAKE_INSTALL_DATADIR}/${KVN_PACKAGE_NAME}/examples)
file(CREATE_LINK ../../${KVN_PACKAGE_NAME}/examples ${kvn_made}/examples SYMBOLIC)
install(FILES ${kvn_made}/examples DESTINATION ${kvn_doc_dir})

# The .deb: `cpack -G DEB` in the build tree (scripts/package does it all).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KVN_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The KVN Model Editor developers")
set(CPACK_PACKAGE_CONTACT "${KVN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opening a model file by its type from a file manager or a browser goes through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KVN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the flight-model files of a flight simulator")
# CPack puts the summary first and indents the rest; an empty line becomes " .".
set(CPACK_PACKAGE_DESCRIPTION
    "The KVN Model Editor edits the flight-model files (.fmd) from which a flight
simulator builds its aircraft. It shows the airframe outline as a plan view on
a metric or imperial grid, where its points are dragged with the mouse and
fixed rules keep it symmetric; it edits the aircraft's 32 physical parameters
in two dialogs with fixed limits and shows two estimated speeds.

The command-line companion fmdtool reports, checks, converts, clamps and draws
whole collections of model files by the editor's own rules.")
include(CPack)

# Tests: the manual pages' roff; the package as Debian's tools see it, unpacked and started.
find_package(GTest)
if(GTest_FOUND)
  add_executable(man_page_tests ${PROJECT_SOURCE_DIR}/tests/packaging/man_page_test.cpp
                                ${kvn_packaging}/man_page.cpp)
  target_include_directories(man_page_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(man_page_tests PRIVATE GTest::gtest GTest::gtest_main)
  gtest_discover_tests(man_page_tests DISCOVERY_TIMEOUT 60)
endif()

# The package's tests make the .deb first (CPack, a few seconds). The sanitizer build is not
# packaged: its binaries are not what a user installs.
if(NOT KVN_SANITIZE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(kvn_package_test ${PROJECT_SOURCE_DIR}/tests/packaging/package_test.py)
  foreach(group Build Lintian DesktopEntry AppStream MimeType Manual Title ModelsFolder)
    add_test(NAME package_${group}
             COMMAND Python3::Interpreter ${kvn_package_test} ${PROJECT_BINARY_DIR}
                     ${PROJECT_SOURCE_DIR}/tests/data ${group})
    set_tests_properties(package_${group} PROPERTIES TIMEOUT 300)
    if(group STREQUAL "Build")
      set_tests_properties(package_Build PROPERTIES FIXTURES_SETUP kvn_deb)
    else()
      set_tests_properties(package_${group} PROPERTIES FIXTURES_REQUIRED kvn_deb)
    endif()
  endforeach()
endif()
