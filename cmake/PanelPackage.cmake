# Installing the programs, and their Debian package.
#
# One package holds the panel of every door build and the chooser: they share
# every library, and the chooser reports a pick among the panels on the
# machine.  The programs go to <prefix>/lib/kelvaron-panel, a folder of the
# package's own that keeps their short names off the PATH; the package's
# prefix is /usr.  Each opens kelvaron.ini and logo.png in the folder it is
# started in.
#
# The package is made from a Release build without the tests (README,
# "Installing").  Its programs are stripped, whatever the build type: their
# symbol tables would name the passcodes.  A Release build carries no debug
# information, so there is none to keep apart.  Stripping takes, as
# Debian's dh_strip does, the notes that name the compiler (.comment, .note)
# too.
list(TRANSFORM PANEL_BUILDS PREPEND panel- OUTPUT_VARIABLE panel_programs)
set(PANEL_PROGRAM_DIR lib/kelvaron-panel)
install(TARGETS ${panel_programs} chooser RUNTIME DESTINATION ${PANEL_PROGRAM_DIR})
set(installed_programs ${panel_programs} chooser)
string(CONFIGURE [[
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program IN ITEMS @installed_programs@)
            set(program "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@PANEL_PROGRAM_DIR@/${program}")
            execute_process(COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note "${program}"
                            RESULT_VARIABLE failed)
            if(failed)
                message(FATAL_ERROR "${program} cannot be stripped")
            endif()
        endforeach()
    endif()
]] strip_notes @ONLY)
install(CODE "${strip_notes}")

set(CPACK_PACKAGE_NAME kelvaron-panel)
list(JOIN panel_programs ", " panel_program_names)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Operator panel of a powered sliding door: ${panel_program_names}, chooser")
set(CPACK_PACKAGE_DESCRIPTION [[
The operator panel of a ship's powered sliding door, for a 240 x 320
portrait touch screen beside the door controller, to which a serial line
(/dev/COM1, 57600 baud) wires it. It shows what the controller reports (door
state, faults, warnings, events, inputs and outputs, counters), lets the crew
pick the operating mode, and lets service staff log in, edit the
controller's parameters and set the panel's clock.
.
The programs, in /usr/lib/kelvaron-panel/, are:
 - panel-a, the panel of door build A: seven operating modes, a sensors
   screen;
 - panel-b, the panel of door build B: four operating modes on three
   buttons, Open held to open, sealing, fire, security-system and locked
   states;
 - panel-c, the panel of door build C: six operating modes without mode
   buttons, Open held to open;
 - chooser, which asks which of three panel variants is wanted and reports
   the pick by its exit code (0, 1 or 2); it installs and starts nothing.
.
Each panel keeps its settings (kelvaron.ini) and shows its logo (logo.png)
in the folder it is started in. The systemd unit kelvaron-panel@.service,
not enabled, starts one at boot as the user kelvaron-panel:
kelvaron-panel@a starts panel-a in /var/lib/kelvaron-panel/a/.]])
# The project's own address; .invalid, as it takes no mail.
set(CPACK_PACKAGE_CONTACT "Door panel developers <door-panel@kelvaron.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(${CMAKE_CURRENT_LIST_DIR}/PanelPackageVersion.cmake)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PANEL_PACKAGE_REVISION})

# Beside the changelog, the copyright file (all rights reserved, no licence
# granted) and the README, which says how a panel PC runs the panels.
set(PANEL_DOC_DIR share/doc/${CPACK_PACKAGE_NAME})
configure_file(cmake/package/copyright.in package/copyright @ONLY)
configure_file(README.md package/README.md COPYONLY)
execute_process(COMMAND ${GZIP_EXECUTABLE} -9nf ${CMAKE_CURRENT_BINARY_DIR}/package/README.md)
install(FILES ${PANEL_CHANGELOG} ${CMAKE_CURRENT_BINARY_DIR}/package/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/package/README.md.gz
        DESTINATION ${PANEL_DOC_DIR})

# The unit that starts a panel at boot, for the programs installed with it:
# it is written as it is installed, with the prefix of that install.  CPack
# too installs with the package's prefix (into its staging folder through
# DESTDIR), so the package's unit names /usr/lib/kelvaron-panel.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
set(unit_template ${PROJECT_SOURCE_DIR}/cmake/package/kelvaron-panel@.service.in)
set(unit ${CMAKE_CURRENT_BINARY_DIR}/package/kelvaron-panel@.service)
string(CONFIGURE [[
    set(PANEL_PROGRAM_PATH "${CMAKE_INSTALL_PREFIX}/@PANEL_PROGRAM_DIR@")
    set(PANEL_README "${CMAKE_INSTALL_PREFIX}/@PANEL_DOC_DIR@/README.md.gz")
    set(PANEL_FONT_DPI @PANEL_FONT_DPI@)
    configure_file("@unit_template@" "@unit@" @ONLY)
]] write_unit @ONLY)
install(CODE "${write_unit}")
install(FILES ${unit} DESTINATION lib/systemd/system)
# The user it runs the panels as, which the package makes (systemd-sysusers,
# which works on $DPKG_ROOT too); the instances stopped on removal and
# restarted on upgrade; on purge, the panels' folders and the unit's enable
# links gone.
install(FILES cmake/package/kelvaron-panel.sysusers DESTINATION lib/sysusers.d RENAME kelvaron-panel.conf)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/package/postinst
                                       ${PROJECT_SOURCE_DIR}/cmake/package/prerm
                                       ${PROJECT_SOURCE_DIR}/cmake/package/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The rights the unit's panel needs of the machine.  The date-and-time
# screen sets the clock through systemd-timedated and "Reboot" restarts the
# machine through systemd-logind, which both ask polkit: these rules let the
# unit's user, and no other, set the time and restart the machine.
# "Brightness" writes the backlight: the udev rule lets the unit's group
# video write it.  A package's rules go to /usr; the administrator's to /etc.
install(FILES cmake/package/kelvaron-panel-set-time.rules cmake/package/kelvaron-panel-reboot.rules
        DESTINATION share/polkit-1/rules.d)
install(FILES cmake/package/kelvaron-panel-backlight.udev DESTINATION lib/udev/rules.d
        RENAME 60-kelvaron-panel-backlight.rules)

# What lintian cannot see: the programs are built fortified, but every call
# to a function with a checked variant has its size settled at compile time.
install(FILES cmake/package/lintian-overrides DESTINATION share/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})

set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Depends: from the libraries the programs link (dpkg-shlibdeps); the font
# the forms are drawn with: they ask for Arial, which fontconfig answers with
# Liberation Sans, a font of the same metrics (without it another font takes
# its place and cuts the labels' texts); systemd-sysusers for the unit's
# user; udev, which makes the group input the unit puts its user in and
# gives that group the touch screen (without the group the unit cannot
# start), and gives the group video the backlight; the system bus and
# polkit, through which the unit's panel sets the clock and restarts the
# machine (systemd-timedated and systemd-logind ask polkit; without it only
# root may).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, systemd | systemd-sysusers, udev, default-dbus-system-bus | dbus-system-bus, polkitd")
include(CPack)
