# The plug-in's identity, its format wrappers, and the copies in QUORRIX_DIST_DIR.

juce_add_plugin(QuorrixZK
    FORMATS ${plugin_formats}
    PRODUCT_NAME QuorrixZK
    PLUGIN_NAME "Quorrix ZK"
    DESCRIPTION QuorrixZK
    COMPANY_NAME Korvane
    COMPANY_WEBSITE "${QUORRIX_HOME_PAGE}"
    COMPANY_EMAIL "${QUORRIX_EMAIL}"
    PLUGIN_MANUFACTURER_CODE Krv4
    PLUGIN_CODE Qrx2
    BUNDLE_ID com.Korvane.QuorrixZK
    AAX_IDENTIFIER com.Korvane.QuorrixZK
    VST3_CATEGORIES Fx Delay
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE)

# Our code and JUCE's call each other, so they go into one archive.
target_sources(QuorrixZK PRIVATE $<TARGET_OBJECTS:quorrix_core>)
target_link_libraries(QuorrixZK
    PUBLIC quorrix_juce_config
    PRIVATE juce::juce_audio_processors quorrix_dsp quorrix_binary_data)

# JUCE ties the AAX product ID to the plug-in code; on macOS it is "Qrx9".
if(TARGET QuorrixZK_AAX AND APPLE)
    target_compile_options(QuorrixZK_AAX PRIVATE -UJucePlugin_AAXProductId -DJucePlugin_AAXProductId=0x51727839)
endif()

# JUCE exports the entry point's older name only under MSVC.
if(TARGET QuorrixZK_VST AND MINGW)
    target_sources(QuorrixZK_VST PRIVATE cmake/vst2-exports.def)
endif()

foreach(format IN LISTS plugin_formats)
    set(target QuorrixZK_${format})
    set_target_properties(${target} PROPERTIES PREFIX "")

    # Hidden visibility alone would still export the standard library's templates.
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        target_link_options(${target} PRIVATE "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/linux-exports.map")
    endif()

    if(MINGW OR CMAKE_SYSTEM_NAME STREQUAL "Linux")
        target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-s>)
    endif()

    # A bundle, except where a single file is the form that every host loads.
    if(APPLE OR format STREQUAL "AAX" OR (format STREQUAL "VST3" AND NOT WIN32))
        set(source "$<GENEX_EVAL:$<TARGET_PROPERTY:${target},JUCE_PLUGIN_ARTEFACT_FILE>>")
        set(copy copy_directory)
    else()
        set(source "$<TARGET_FILE:${target}>")
        set(copy copy_if_different)
    endif()

    get_target_property(extension ${target} BUNDLE_EXTENSION)

    if(format STREQUAL "VST" AND NOT APPLE)
        string(SUBSTRING "${CMAKE_SHARED_MODULE_SUFFIX}" 1 -1 extension)
    endif()

    set(deliverable_${format} "${QUORRIX_DIST_DIR}/QuorrixZK.${extension}")
    add_custom_target(dist_${format} ALL
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${QUORRIX_DIST_DIR}"
        COMMAND "${CMAKE_COMMAND}" -E ${copy} "${source}" "${deliverable_${format}}"
        VERBATIM)
    add_dependencies(dist_${format} ${target})
endforeach()
