# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Runs at install time: writes the desktop entry with the full path of the installed
# program, which is known only then (cmake --install may be given another prefix).
# Needs QUILLET_BINDIR, QUILLET_ENTRY_IN and QUILLET_APPLICATIONS_DIR. Nothing is
# written into the build tree, which the installing user may not be able to write.
set(program "${CMAKE_INSTALL_PREFIX}/${QUILLET_BINDIR}/quillet")
# In a quoted argument '"', '`', '$' and '\' take a backslash before them; then, as
# in every string value of the entry, each backslash is written twice.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")

set(temporary "$ENV{TMPDIR}")
if(NOT temporary)
  set(temporary "/tmp")
endif()
string(RANDOM LENGTH 12 run)
get_filename_component(name "${QUILLET_ENTRY_IN}" NAME_WLE)
set(entry "${temporary}/quillet-entry-${run}/${name}")
configure_file("${QUILLET_ENTRY_IN}" "${entry}" @ONLY)
file(INSTALL "${entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUILLET_APPLICATIONS_DIR}")
file(REMOVE_RECURSE "${temporary}/quillet-entry-${run}")
