# Renders the icons and compiles them into the toolkit. Whatever links the toolkit has them, without registering them.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_folder ${PROJECT_SOURCE_DIR}/resources/icons)

# Adds to icon_files the PNG file that the program sees as ":/<alias>".
function(dravinote_render_icon name size alias)
    set(source ${icon_folder}/${name}.svg)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/resources/${alias})
    get_filename_component(directory ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${output} ${source}
        DEPENDS ${source}
        COMMENT "Rendering ${alias}"
        VERBATIM)
    set_source_files_properties(${output} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    set(icon_files ${icon_files} ${output} PARENT_SCOPE)
endfunction()

file(GLOB icons_32 CONFIGURE_DEPENDS RELATIVE ${icon_folder} ${icon_folder}/*.svg)
list(TRANSFORM icons_32 REPLACE "\\.svg$" "")
list(REMOVE_ITEM icons_32 dravinote qt-logo)
set(icons_64 qt-logo)
set(icons_128 dialog-information dialog-warning edit-find)

foreach(size 32 64 128)
    foreach(name IN LISTS icons_${size})
        dravinote_render_icon(${name} ${size} icons/${size}x${size}/${name}.png)
    endforeach()
endforeach()
dravinote_render_icon(dravinote 128 dravinote.png)

qt_add_resources(dravinote_toolkit icons PREFIX / FILES ${icon_files})
