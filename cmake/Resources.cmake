# Defines quorrix_binary_data: the three fonts and the emblem, under the names of their roles.

set(resource_dir "${PROJECT_BINARY_DIR}/resources")

# Takes the font from `own_file` if that is set, and otherwise from a pinned npm package.
function(quorrix_font role own_file package member sha256)
    set(font "${own_file}")

    if(NOT font)
        string(MAKE_C_IDENTIFIER "${package}" folder)
        set(folder "${QUORRIX_CACHE_DIR}/fonts/${folder}")
        set(font "${folder}/package/${member}")
    endif()

    if(NOT own_file AND NOT EXISTS "${font}")
        find_program(NPM NAMES npm.cmd npm REQUIRED)
        file(MAKE_DIRECTORY "${folder}")
        execute_process(COMMAND "${NPM}" pack --loglevel=error "${package}" WORKING_DIRECTORY "${folder}"
            OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        file(SHA256 "${folder}/${archive}" actual_sha256)

        if(NOT actual_sha256 STREQUAL sha256)
            message(FATAL_ERROR "${package} does not have the expected checksum")
        endif()

        file(ARCHIVE_EXTRACT INPUT "${folder}/${archive}" DESTINATION "${folder}")
    endif()

    configure_file("${font}" "${resource_dir}/${role}.ttf" COPYONLY)
endfunction()

quorrix_font(control "${QUORRIX_CONTROL_FONT}" @expo-google-fonts/archivo@0.4.2 400Regular/Archivo_400Regular.ttf
    156a6a6b32734b5a3c54e64faead7a525812faf8da88cf94e6958c2e4ed926ba)
quorrix_font(logo "${QUORRIX_LOGO_FONT}" @expo-google-fonts/league-gothic@0.4.2 400Regular/LeagueGothic_400Regular.ttf
    50a0066df6706ff9cc812accdc5d19abd03e726ab5267ec2fc66cb936c848cc2)
quorrix_font(title "${QUORRIX_TITLE_FONT}" dejavu-fonts-ttf@2.37.3 ttf/DejaVuSans-Bold.ttf
    b7013ac58f9225250619db82cfb72e99c37ca8195f2b5a06a9e6a95bc5e1c84a)

# Copied too, so that a change makes CMake run again: that is what makes JUCE embed the files anew.
configure_file(resources/emblem.png "${resource_dir}/emblem.png" COPYONLY)

juce_add_binary_data(quorrix_binary_data SOURCES
    "${resource_dir}/control.ttf" "${resource_dir}/logo.ttf" "${resource_dir}/title.ttf" "${resource_dir}/emblem.png")
