# Checks on the source itself. The layer check is part of every build; the others are targets of their own.

get_property(table GLOBAL PROPERTY LAYER_TABLE)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers.txt CONTENT "${table}")
add_custom_target(check-layers ALL
    COMMAND tools/check-layers ${PROJECT_BINARY_DIR}/layers.txt
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_dependencies(precompiled check-layers)

add_custom_target(format COMMAND tools/format WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_custom_target(tidy COMMAND tools/tidy WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} USES_TERMINAL)
