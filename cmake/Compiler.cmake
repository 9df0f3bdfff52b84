set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release)
endif()

# Linked by our own targets only, so that the dependencies' sources are not held to it.
add_library(quorrix_warnings INTERFACE)

if(MSVC)
    target_compile_options(quorrix_warnings INTERFACE /W4 $<$<BOOL:${QUORRIX_WARNINGS_AS_ERRORS}>:/WX>)
else()
    target_compile_options(quorrix_warnings INTERFACE -Wall -Wextra $<$<BOOL:${QUORRIX_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections LINKER:--as-needed)
endif()

if(QUORRIX_SANITIZERS)
    add_compile_options(-fsanitize=${QUORRIX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUORRIX_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
