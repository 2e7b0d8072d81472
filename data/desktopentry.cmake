# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# Runs at install time: writes the desktop entry with the full path of the installed
# executable. Needs QUILLET_LIBDIR, QUILLET_ENTRY_IN, QUILLET_ENTRY_OUT and
# QUILLET_APPLICATIONS_DIR.
set(program "${CMAKE_INSTALL_PREFIX}/${QUILLET_LIBDIR}/quillet/quillet")
# In a quoted argument '"', '`', '$' and '\' take a backslash before them; then, as
# in every string value of the entry, each backslash is written twice.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
configure_file("${QUILLET_ENTRY_IN}" "${QUILLET_ENTRY_OUT}" @ONLY)
file(INSTALL "${QUILLET_ENTRY_OUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUILLET_APPLICATIONS_DIR}")
