# Tells JUCE where the VST 2.4 and AAX interfaces are, and leaves the formats to build in `plugin_formats`.

include(cmake/Patch.cmake)

set(plugin_formats ${QUORRIX_FORMATS})
set(free_vst2_headers /usr/include/pluginterfaces/fst)

if(NOT VST IN_LIST plugin_formats)
    # Nothing to set up.
elseif(QUORRIX_VST2_SDK_DIR)
    juce_set_vst2_sdk_path("${QUORRIX_VST2_SDK_DIR}")
elseif(EXISTS "${free_vst2_headers}")
    # A private copy, which also keeps the system's include folder off a cross compiler's path.
    set(headers "${PROJECT_BINARY_DIR}/vst2/pluginterfaces/vst2.x")
    file(COPY "${free_vst2_headers}/aeffect.h" "${free_vst2_headers}/aeffectx.h" DESTINATION "${headers}")

    quorrix_patched_copy("${free_vst2_headers}/fst.h" "${headers}/fst.h"
        # These opcodes have placeholder numbers, with which a real host's bypass would never arrive.
        "FST_EFFECT_OPCODE_UNKNOWN(SetBypass)" "FST_EFFECT_OPCODE(SetBypass, 44)"
        "FST_EFFECT_OPCODE_UNKNOWN(GetTailSize)" "FST_EFFECT_OPCODE(GetTailSize, 52)"
        "FST_HOST_OPCODE_UNKNOWN(IOChanged)" "FST_HOST_OPCODE(IOChanged, 13)"
        "FST_HOST_OPCODE_UNKNOWN(UpdateDisplay)" "FST_HOST_OPCODE(UpdateDisplay, 42)"
        # JUCE counts on room for eight speakers, and writes past the end without it.
        "speakers[]" "speakers[8]"
        # The protocol reserves room after a pin's short label, and JUCE puts that label's terminator there.
        "char shortLabel[8];" "char shortLabel[8]; char reserved[48];"
        # Otherwise every use of a guessed name, and each of the header's notes to itself, is a warning.
        "#define FST_fst_h_" "#define FST_fst_h_\n#define FST_DONT_DEPRECATE_UNKNOWN"
        "# warning" "//")

    juce_set_vst2_sdk_path("${PROJECT_BINARY_DIR}/vst2")
else()
    message(STATUS "No VST 2.4 headers: set QUORRIX_VST2_SDK_DIR to build that format")
    list(REMOVE_ITEM plugin_formats VST)
endif()

if(QUORRIX_AAX_SDK_DIR AND (WIN32 OR APPLE))
    juce_set_aax_sdk_path("${QUORRIX_AAX_SDK_DIR}")
    list(APPEND plugin_formats AAX)
endif()
