#include "editor/PluginEditor.h"

// The format wrapper owns and deletes both objects, the editor always first.

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new TemplateEffectAudioProcessor(); }

juce::AudioProcessorEditor* TemplateEffectAudioProcessor::createEditor()
{
    return new TemplateEffectAudioProcessorEditor (*this);
}
