# The resources every Windows executable of the project carries: the program's icon (drawn in
# app/, target ege_program_icon), its manifest and its version with its own name and description.
#
#   ege_windows_resources(TARGET PROGRAM DESCRIPTION)
#
# makes the object library TARGET, which the executable PROGRAM.exe links as $<TARGET_OBJECTS:...>.
function(ege_windows_resources target program description)
    set(EGE_PROGRAM ${program})
    set(EGE_DESCRIPTION ${description})
    set(EGE_ICON_FILE ${PROJECT_BINARY_DIR}/app/icon/ege-physics.ico)
    set(EGE_VERSION_QUAD "${PROJECT_VERSION}.0")
    string(REPLACE "." "," EGE_VERSION_COMMAS "${EGE_VERSION_QUAD}")
    # A resource script's strings double their quotes.
    string(REPLACE "\"" "\"\"" EGE_COPYRIGHT "${EGE_COPYRIGHT}")
    set(EGE_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/${program}.exe.manifest)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.exe.manifest.in ${EGE_MANIFEST_FILE}
                   @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${script} @ONLY)
    add_library(${target} OBJECT ${script})
    set_source_files_properties(${script} PROPERTIES
                                OBJECT_DEPENDS "${EGE_ICON_FILE};${EGE_MANIFEST_FILE}")
    add_dependencies(${target} ege_program_icon)
endfunction()
