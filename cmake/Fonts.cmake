# The programs carry their own copy of the system's fonts, so that they need not search for them.

set(copies "")
foreach(font Quicksand-Regular Quicksand-Medium Quicksand-Bold DejaVuSans DejaVuSans-Bold)
    find_file(FONT_${font} ${font}.ttf REQUIRED
        PATH_SUFFIXES share/fonts/truetype/quicksand share/fonts/truetype/dejavu)
    set(copy ${RESOURCE_DIR}/fonts/${font}.ttf)
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${FONT_${font}} ${copy}
        DEPENDS ${FONT_${font}}
        COMMENT "Copying ${font}")
    list(APPEND copies ${copy})
endforeach()

add_custom_target(fonts DEPENDS ${copies})
add_dependencies(resources fonts)
# Whatever lays out a label needs them.
add_dependencies(engine_ui fonts)
