# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Read by cpack before it builds each package: the Debian package's Depends, from
# the libraries the program and its sound plugin link, found by dpkg-shlibdeps as
# CPACK_DEBIAN_PACKAGE_SHLIBDEPS would. That setting is off because it also has
# CPack write a postinst and a postrm that run ldconfig whenever a shared object is
# in /usr/lib or a folder just below it, as the sound plugin is (/usr/lib/quillet).
# ldconfig never looks in that folder, and the package needs no maintainer scripts.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CPACK_QUILLET_BINARIES_FILE}) # sets quillet_binaries
# dpkg-shlibdeps wants the debian/control of a source tree; an empty one will do.
set(scratch ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
file(REMOVE_RECURSE ${scratch})
file(WRITE ${scratch}/debian/control "")
execute_process(
  COMMAND dpkg-shlibdeps -O ${quillet_binaries}
  WORKING_DIRECTORY ${scratch}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE found
  ERROR_VARIABLE errors
  OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${scratch})
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies for ${quillet_binaries}: ${errors}")
endif()
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
endif()
