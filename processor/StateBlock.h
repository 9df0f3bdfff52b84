#pragma once

#include <juce_core/juce_core.h>

/** Reads a block in the layout of juce::AudioProcessor::copyXmlToBinary; null for anything else.

    Stands in for getXmlFromBinary, whose parser trusts its input: deep nesting or a recursive entity overflows
    the host's stack, a broken character reference reads past the end, and a processing instruction between
    texts never returns. Such blocks are turned away before the parser sees them.
*/
std::unique_ptr<juce::XmlElement> parseStateBlock (const void* data, int sizeInBytes);
