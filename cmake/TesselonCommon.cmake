# Project-wide compile settings, carried by one interface target that every
# library, executable and test links.
add_library(tesselon_common INTERFACE)

target_compile_definitions(tesselon_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_STRICT_ITERATORS
    QT_DISABLE_DEPRECATED_BEFORE=0x050C00
    # Keep Q_ASSERT active in every build type but Release.
    $<$<NOT:$<CONFIG:Release>>:QT_FORCE_ASSERTS>
)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(tesselon_common INTERFACE
        -Wall -Wextra -Wpedantic -Wno-unused-parameter
        $<$<BOOL:${TESSELON_WERROR}>:-Werror>)
elseif(MSVC)
    target_compile_options(tesselon_common INTERFACE /W4 /utf-8
        $<$<BOOL:${TESSELON_WERROR}>:/WX>)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer on everything built here
# (Qt itself stays as installed). Any report ends the process, so a test
# that meets one fails. -O1 keeps the checked tests quick while leaving the
# stacks readable.
option(TESSELON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TESSELON_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "TESSELON_SANITIZE needs GCC or Clang")
    endif()
    set(TESSELON_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(tesselon_common INTERFACE ${TESSELON_SANITIZE_FLAGS}
        -fno-omit-frame-pointer -O1)
    target_link_options(tesselon_common INTERFACE ${TESSELON_SANITIZE_FLAGS})
    # A report fails the process with a status no test expects of
    # tesselon-cli (0 to 3), with the stack of the fault.
    set(TESSELON_SANITIZER_ENVIRONMENT
        ASAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86
        LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt)
endif()

# tesselon_add_test(<name> SOURCES <files...> LIBS <targets...>)
# Builds one Qt Test executable and registers it with CTest. Every test sees
# the generated header "testconfig.h" with the source and build folders and
# links the embedded resources. Each test has a cache folder of its own, so
# the tile cache of one never serves another or the user's, and a
# single-instance key of its own, so that the program it starts never meets
# a copy the user (or another test or build) runs at the same time. Each
# test carries the CTest label of its area, the first folder under tests/
# ("engine", "cli", "pages", ...), so `ctest -L engine` runs one area; the
# global property TESSELON_TESTS_<area> lists the tests of each area.
function(tesselon_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tesselon_common tesselon_resources
        tesselon_testconfig Qt5::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    file(RELATIVE_PATH area ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" area "${area}")
    set_property(GLOBAL APPEND PROPERTY TESSELON_TESTS_${area} ${name})
    # GUI tests use the real X server (Xvfb where there is no display).
    set(environment QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANG=en_US.UTF-8 LANGUAGE=en
        XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache/${name}
        TESSELON_INSTANCE_NAMESPACE=${CMAKE_BINARY_DIR}/tests/${name})
    if(TESSELON_SANITIZE)
        # Processes the tests start (tesselon-cli) inherit these too.
        list(APPEND environment ${TESSELON_SANITIZER_ENVIRONMENT})
        # Instrumented code runs about twice as slowly; on a busy machine
        # more.
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 3")
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS ${area}
        ENVIRONMENT "${environment}")
endfunction()
