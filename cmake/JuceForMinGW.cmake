# Debian's JUCE in a MinGW cross build. Its CMake files and its native helper program serve as they are, but
# find_package refuses a 32-bit target, and two sources need correcting, so the modules are copied.

include(cmake/Patch.cmake)

set(installed_modules /usr/share/juce/modules)
set(modules "${PROJECT_BINARY_DIR}/juce/modules")
file(COPY "${installed_modules}/" DESTINATION "${modules}"
    PATTERN juce_win32_ComSmartPtr.h EXCLUDE PATTERN juce_JPEGLoader.cpp EXCLUDE)

# A workaround for old 32-bit MinGW that no longer compiles.
set(file juce_core/native/juce_win32_ComSmartPtr.h)
quorrix_patched_copy("${installed_modules}/${file}" "${modules}/${file}" "(JUCE_MINGW && JUCE_32BIT) || " "")

# On Windows libjpeg expects this type from a system header, but JUCE includes it inside a namespace.
set(file juce_graphics/image_formats/juce_JPEGLoader.cpp)
quorrix_patched_copy("${installed_modules}/${file}" "${modules}/${file}"
    "#include <jpeglib.h>" "typedef unsigned char boolean;\n#include <jpeglib.h>")

file(GLOB installed_config /usr/lib/*/cmake/JUCE-7.0.5)
quorrix_patched_copy("${installed_config}/JUCEConfig.cmake" "${PROJECT_BINARY_DIR}/juce/JUCEConfig.cmake"
    "${installed_modules}" "${modules}"
    [[${CMAKE_CURRENT_LIST_DIR}]] "${installed_config}")
include("${PROJECT_BINARY_DIR}/juce/JUCEConfig.cmake")

# Built by tools/windows/build-image-libraries.
set(image_libraries "${QUORRIX_CACHE_DIR}/mingw-${CMAKE_SYSTEM_PROCESSOR}")
target_include_directories(quorrix_juce_config SYSTEM INTERFACE "${image_libraries}/include")
target_link_libraries(quorrix_juce_config INTERFACE
    "${image_libraries}/lib/libpng16.a" "${image_libraries}/lib/libjpeg.a" z)
