include_guard()

# quorrix_patched_copy(<source> <copy> <old> <new> [<old> <new>]...)
#
# Corrects a dependency's file on a copy in the build folder. Fails if a text to replace is not there, and
# leaves the copy alone if it is already right, so that nothing is rebuilt.
function(quorrix_patched_copy source copy)
    file(READ "${source}" text)
    math(EXPR last "${ARGC} - 1")

    foreach(new RANGE 3 ${last} 2)
        math(EXPR old "${new} - 1")
        string(FIND "${text}" "${ARGV${old}}" position)

        if(position EQUAL -1)
            message(FATAL_ERROR "${source} no longer contains \"${ARGV${old}}\"")
        endif()

        string(REPLACE "${ARGV${old}}" "${ARGV${new}}" text "${text}")
    endforeach()

    file(WRITE "${copy}.new" "${text}")
    file(COPY_FILE "${copy}.new" "${copy}" ONLY_IF_DIFFERENT)
    file(REMOVE "${copy}.new")
endfunction()
