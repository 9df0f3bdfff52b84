#pragma once

#include "editor/GrovemontEditorComponent.h"

/** The window. It scales its content as a whole, keeps that scale in the saved state, and drives the poll. */
class TemplateEffectAudioProcessorEditor final : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    explicit TemplateEffectAudioProcessorEditor (TemplateEffectAudioProcessor&);

    /** The content covers the window. The format wrappers make it opaque, and then expect this override. */
    void paint (juce::Graphics&) override {}
    void resized() override;

private:
    void timerCallback() override { editorComponent.updateGuiFromProcessor(); }
    float getStoredScale() const;

    static constexpr int baseWidth = 750, baseHeight = 575;

    const juce::Identifier scaleFactorId { "scale_fac_id" };
    TemplateEffectAudioProcessor& processor;
    GrovemontEditorComponent editorComponent { processor };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateEffectAudioProcessorEditor)
};
