# The program installed as a desktop program (bin, its private lib folder, a menu entry, an icon) and the
# Debian package of that.
include(GNUInstallDirs)

install(TARGETS dxfcut RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# What only `dxfcut` starts or loads (the windows' program, the serial line and job sheet modules) is no
# command of its own:
# it goes to the package's private folder, which `dxfcut` finds as ../lib/dxfcut from its own folder.
install(TARGETS dxfcut-windows RUNTIME DESTINATION lib/dxfcut)
install(TARGETS dxfcut_serial LIBRARY DESTINATION lib/dxfcut)
install(TARGETS dxfcut_sheet LIBRARY DESTINATION lib/dxfcut)
install(FILES packaging/dxfcut.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/dxfcut.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(DXFCUT_PACKAGE_MAINTAINER "dxfcut maintainers <maintainers@users.noreply.c-seed-ac9795ae.example>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_PACKAGE_NAME dxfcut)
set(CPACK_PACKAGE_CONTACT "${DXFCUT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DXF drawings to cutting programs for a two-axis motion controller")
set(CPACK_PACKAGE_DESCRIPTION
    "dxfcut reads the lines, arcs and circles of a DXF drawing, joins them layer by layer into chains, and
writes the cutting program and a drill block for a two-axis motion controller. It previews the plan and
uploads the program over an RS-232 line. The windows speak Traditional Chinese; the command line converts
and uploads without a screen.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; the font is for the windows' Chinese labels,
# the translations for the buttons of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-arphic-uming, qt6-translations-l10n")
set(CPACK_GENERATOR DEB)
include(CPack)
