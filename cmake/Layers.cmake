# dravinote_add_layer(<name> FOLDERS <folder>... USES <library>... PRECOMPILE <header>...)
#
# Makes the library dravinote_<name> of every source file below the folders. A layer links only what it uses, so a
# call into a layer above it does not link.
function(dravinote_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;PRECOMPILE")
    list(TRANSFORM layer_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(dravinote_${name} STATIC ${sources})
    target_include_directories(dravinote_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(dravinote_${name} PUBLIC ${layer_USES})
    target_precompile_headers(dravinote_${name} PRIVATE ${layer_PRECOMPILE})

    # CMake reruns moc only for the files that it knew last time, so it would miss one that is new in the folders.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/dravinote_${name}_autogen/timestamp)
endfunction()
