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

# tesselon_add_test(<name> SOURCES <files...> LIBS <targets...>)
# Builds one Qt Test executable and registers it with CTest. Every test sees
# the generated header "testconfig.h" with the source and build folders and
# links the embedded resources. Each test has a cache folder of its own, so
# the tile cache of one never serves another or the user's, and a
# single-instance key of its own, so that the program it starts never meets
# a copy the user (or another test or build) runs at the same time.
function(tesselon_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tesselon_common tesselon_resources
        tesselon_testconfig Qt5::Test ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    # GUI tests use the real X server (Xvfb where there is no display).
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;LC_ALL=C.UTF-8;LANG=en_US.UTF-8;LANGUAGE=en;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache/${name};TESSELON_INSTANCE_NAMESPACE=${CMAKE_BINARY_DIR}/tests/${name}")
endfunction()
