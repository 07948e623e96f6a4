# What the game loads at run time is made from assets/ and content/ into RESOURCE_DIR.

# Every preset shares one copy of the emoji drawings.
set(EMOJI_DIR ${PROJECT_SOURCE_DIR}/build/emoji)
add_custom_command(OUTPUT ${EMOJI_DIR}/installed.json
    COMMAND ${PROJECT_SOURCE_DIR}/tools/install-emoji ${EMOJI_DIR}
    DEPENDS content/emoji/package-lock.json
    COMMENT "Looking for the emoji drawings")
add_custom_target(emoji DEPENDS ${EMOJI_DIR}/installed.json)

find_path(FLAGS_DIR fr.svg PATH_SUFFIXES share/iso-flags-svg/country-4x3 REQUIRED)

add_program(brindlemoor-pack content content CLI11::CLI11)
target_compile_definitions(brindlemoor-pack PRIVATE
    BRINDLEMOOR_EMOJI_FILE="${EMOJI_DIR}/node_modules/@iconify-json/noto/icons.json"
    BRINDLEMOOR_FLAGS_DIR="${FLAGS_DIR}"
    BRINDLEMOOR_TEXTS_DIR="${PROJECT_SOURCE_DIR}/assets/texts")
add_dependencies(brindlemoor-pack emoji)

add_custom_target(resources ALL)

# add_resource(<name> <source folder> [<other folder that it reads>])
# Makes RESOURCE_DIR/<name> with the packer's command of that name, whenever a file of the folders changes.
function(add_resource name source)
    list(TRANSFORM ARGN APPEND /* OUTPUT_VARIABLE others)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${source}/* ${others})
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    # For an SVG with text in it, fontconfig keeps caches until exit that LeakSanitizer would report.
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:brindlemoor-pack> ${name} ${source} ${RESOURCE_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS brindlemoor-pack ${inputs} ${EMOJI_DIR}/installed.json
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Making the ${name}")
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(resources ${name})
endfunction()

add_resource(icons assets/icons)
add_resource(pack content/starter assets/texts)
# The packer asks the game's fonts which characters they draw.
add_dependencies(pack fonts)
add_resource(sounds assets/sounds)
add_resource(texts assets/texts)
