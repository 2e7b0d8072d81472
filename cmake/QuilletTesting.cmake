# SPDX-FileCopyrightText: 2026 Quillet developers
# SPDX-License-Identifier: MIT
# What every test shares: the helpers in tests/, sanitizer settings, and a home of
# its own.

# Sanitizer settings every test passes on, to the program too. Leaks inside the
# system's libraries that the program cannot free are listed in lsan.supp.
set(QUILLET_SANITIZER_ENV "")
if(QUILLET_SANITIZE)
  set(QUILLET_SANITIZER_ENV
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:exitcode=86"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# Every test runs with HOME and the XDG folders in a temporary folder of its own.
set(QUILLET_ISOLATED bash ${PROJECT_SOURCE_DIR}/tests/isolated.sh)

# The seams, recorders and fixture helpers the tests and the benchmark share.
add_library(quillet_testsupport INTERFACE)
target_include_directories(quillet_testsupport INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(quillet_testsupport INTERFACE Qt6::Test)

# quillet_add_test(NAME LINK library...): the QtTest program NAME.cpp, run on Qt's
# offscreen platform and linked with the given libraries only.
function(quillet_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE ${arg_LINK} quillet_testsupport)
  add_test(NAME ${name} COMMAND ${QUILLET_ISOLATED} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_FONT_DPI=96;${QUILLET_SANITIZER_ENV}"
    TIMEOUT 300)
endfunction()
