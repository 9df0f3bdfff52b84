# JUCE's format wrappers size their scratch buffers for the block that the host announces, and overrun them when it
# sends a longer one. In these copies the buffers grow instead. Another version of JUCE may read differently; it then
# builds uncorrected, with a warning.

include(cmake/Patch.cmake)

get_target_property(modules juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
set(copies "${PROJECT_BINARY_DIR}/wrappers")

if(TARGET QuorrixZK_VST3)
    set(file juce_audio_processors/format_types/juce_VST3Common.h)
    quorrix_patched_copy("${modules}/${file}" "${copies}/${file}" IF_POSSIBLE
        "void clear() { channelCounter = 0; }"
        "void clear() { channelCounter = 0; }
    void growTo (int size) { if (size > buffer.getNumSamples()) buffer.setSize (buffer.getNumChannels(), size); }"
        "scratchBuffer.clear();" "scratchBuffer.clear(); scratchBuffer.growTo ((int) data.numSamples);"
        # This copy allocates in every block, whatever its length.
        "const auto mapping = map[busIndex];" "const auto& mapping = map[busIndex];")

    target_include_directories(QuorrixZK_VST3 BEFORE PRIVATE "${copies}")
endif()

# VST 2.4 has scratch buffers only for outputs that the host passes as null, or as one buffer for several.
if(TARGET QuorrixZK_VST)
    set(client "${modules}/juce_audio_plugin_client")
    set(wrapper "${client}/VST/juce_VST_Wrapper.cpp")

    if(EXISTS "${wrapper}")
        quorrix_patched_copy("${wrapper}" "${copies}/juce_VST_Wrapper.cpp" IF_POSSIBLE
            "const bool isMidiEffect = processor->isMidiEffect();"
            "const bool isMidiEffect = processor->isMidiEffect();
        if (numSamples > blockSize) { blockSize = numSamples; deleteTempChannels(); }")

        # The original is included by a relative path, so the copy is compiled in place of the file that includes it.
        set_source_files_properties("${client}/juce_audio_plugin_client_VST2.cpp" PROPERTIES HEADER_FILE_ONLY ON)
        target_sources(QuorrixZK_VST PRIVATE "${copies}/juce_VST_Wrapper.cpp")
        target_include_directories(QuorrixZK_VST PRIVATE "${client}/VST")
    else()
        message(WARNING "There is no ${wrapper} to correct")
    endif()
endif()
