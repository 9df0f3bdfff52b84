# Finds JUCE, and defines:
#   quorrix_juce_config    our options for it, and the libraries that it needs linked
#   quorrix_juce_headers   its headers without its sources

add_library(quorrix_juce_config INTERFACE)
target_compile_definitions(quorrix_juce_config INTERFACE
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

if(QUORRIX_JUCE_DIR)
    add_subdirectory("${QUORRIX_JUCE_DIR}" JUCE EXCLUDE_FROM_ALL)
elseif(MINGW AND CMAKE_CROSSCOMPILING)
    include(cmake/JuceForMinGW.cmake)
else()
    find_package(JUCE 7.0.5 CONFIG REQUIRED)
endif()

# Debian takes the bundled zlib, libpng and libjpeg out of JUCE, and names the system's in this target.
if(TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_link_libraries(quorrix_juce_config INTERFACE juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()

add_library(quorrix_juce_headers INTERFACE)
target_link_libraries(quorrix_juce_headers INTERFACE quorrix_juce_config)
target_include_directories(quorrix_juce_headers SYSTEM INTERFACE
    $<TARGET_PROPERTY:juce_audio_processors,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(quorrix_juce_headers INTERFACE
    $<TARGET_PROPERTY:juce_audio_processors,INTERFACE_COMPILE_DEFINITIONS>)
