# What `cmake --install` puts under the prefix: the program, its assets, and the desktop's entry and icon, which
# list it among the desktop's games with its own picture.

if(TARGET playhouse)
    install(TARGETS playhouse DESTINATION bin)
endif()
# The program finds its assets here, from its own folder.
install(DIRECTORY ${assets_dir} DESTINATION share/quorvane-playhouse PATTERN "*.png" EXCLUDE)

set(desktop_name quorvane-playhouse)
set(desktop_dir ${PROJECT_BINARY_DIR}/desktop)
set(icon_drawing ${content_dir}/hub/art/icon.svg)
# Sharp in the largest of the desktop's menus; other sizes scale the drawing.
set(icon_size 256)
set(icon_picture ${desktop_dir}/${desktop_name}.png)
add_custom_command(OUTPUT ${icon_picture}
    COMMAND mkdir -p ${desktop_dir}
    COMMAND ${RSVG_CONVERT} --width ${icon_size} --height ${icon_size} --output ${icon_picture} ${icon_drawing}
    DEPENDS ${icon_drawing}
    COMMENT "Baking the desktop icon" VERBATIM)
add_custom_target(desktop_icon ALL DEPENDS ${icon_picture})

set(icons_dir share/icons/hicolor)
install(FILES ${icon_picture} DESTINATION ${icons_dir}/${icon_size}x${icon_size}/apps)
install(FILES ${icon_drawing} DESTINATION ${icons_dir}/scalable/apps RENAME ${desktop_name}.svg)

install(CODE "
    set(entry_template \"${CMAKE_CURRENT_LIST_DIR}/${desktop_name}.desktop.in\")
    set(entry_file \"${desktop_dir}/${desktop_name}.desktop\")
    set(icon ${desktop_name})
    include(\"${CMAKE_CURRENT_LIST_DIR}/desktop_entry.cmake\")")
