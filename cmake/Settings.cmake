# Everything that a build may choose.

set(QUORRIX_HOME_PAGE "https://www.korvane.example/" CACHE STRING "The maker's home page")
set(QUORRIX_PRODUCT_PAGE "https://www.korvane.example/plugins/view/quorrix" CACHE STRING "The product page")
set(QUORRIX_EMAIL "support@korvane.example" CACHE STRING "The maker's e-mail address")

set(QUORRIX_CONTROL_FONT "" CACHE FILEPATH "A TrueType file in place of the downloaded Archivo Regular")
set(QUORRIX_LOGO_FONT "" CACHE FILEPATH "A licensed Haettenschweiler in place of League Gothic")
set(QUORRIX_TITLE_FONT "" CACHE FILEPATH "A licensed Verdana Pro Black in place of DejaVu Sans Bold")

set(QUORRIX_FORMATS "VST3;VST" CACHE STRING "VST3, VST or both; AAX is added by naming its SDK")
set(QUORRIX_JUCE_DIR "" CACHE PATH "A JUCE 7 source folder in place of the installed JUCE")
set(QUORRIX_VST2_SDK_DIR "" CACHE PATH "The official VST 2.4 SDK in place of the free headers")
set(QUORRIX_AAX_SDK_DIR "" CACHE PATH "The AAX SDK; adds the AAX format on Windows and macOS")

set(QUORRIX_DIST_DIR "${PROJECT_BINARY_DIR}/dist" CACHE PATH "Where the finished plug-ins are put")
set(QUORRIX_SANITIZERS "" CACHE STRING "The argument of -fsanitize=")
option(QUORRIX_BUILD_TOOLS "Build the small host, the tests and the benchmarks" OFF)
option(QUORRIX_WARNINGS_AS_ERRORS "Fail on a warning in our own code" OFF)

# The scripts share one download folder between all clones and builds.
if(DEFINED ENV{QUORRIX_CACHE_DIR})
    set(default_cache_dir "$ENV{QUORRIX_CACHE_DIR}")
else()
    set(default_cache_dir "${PROJECT_BINARY_DIR}/downloads")
endif()
set(QUORRIX_CACHE_DIR "${default_cache_dir}" CACHE PATH "Where downloads and dependency builds are kept")
