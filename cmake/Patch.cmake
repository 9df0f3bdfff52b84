include_guard()

# quorrix_patched_copy(<source> <copy> [IF_POSSIBLE] <old> <new> [<old> <new>]...)
#
# Corrects a dependency's file on a copy in the build folder. Fails if a text to replace is not there, and
# leaves the copy alone if it is already right, so that nothing is rebuilt.
#
# With IF_POSSIBLE a missing text is a warning, and the copy has only the replacements that came before it.
function(quorrix_patched_copy source copy)
    file(READ "${source}" text)
    math(EXPR last "${ARGC} - 1")

    if(ARGV2 STREQUAL "IF_POSSIBLE")
        set(first 4)
        set(severity WARNING)
    else()
        set(first 3)
        set(severity FATAL_ERROR)
    endif()

    foreach(new RANGE ${first} ${last} 2)
        math(EXPR old "${new} - 1")
        string(FIND "${text}" "${ARGV${old}}" position)

        if(position EQUAL -1)
            message(${severity} "${source} no longer contains \"${ARGV${old}}\"")
            break()
        endif()

        string(REPLACE "${ARGV${old}}" "${ARGV${new}}" text "${text}")
    endforeach()

    file(WRITE "${copy}.new" "${text}")
    file(COPY_FILE "${copy}.new" "${copy}" ONLY_IF_DIFFERENT)
    file(REMOVE "${copy}.new")
endfunction()
