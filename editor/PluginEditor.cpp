/*
 * Opens the window at the scale kept in the processor's state and writes the scale back on each
 * resize. The content keeps its base size throughout; resizing changes only the transform that
 * enlarges or shrinks it.
 */
#include "editor/PluginEditor.h"

#include "processor/TextConversions.h"

namespace
{
constexpr int pollIntervalMs = 20;
constexpr float minScale = 0.5f, maxScale = 2.0f;

int scaled (int pixels, float scale) { return (int) ((float) pixels * scale); }
} // namespace

TemplateEffectAudioProcessorEditor::TemplateEffectAudioProcessorEditor (TemplateEffectAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      processor (owner)
{
    editorComponent.setSize (baseWidth, baseHeight);
    addAndMakeVisible (editorComponent);
    startTimer (pollIntervalMs);

    // Must be read before setSize, because that calls resized, which overwrites the stored scale.
    const auto scale = getStoredScale();
    setResizable (true, true);
    setSize (scaled (baseWidth, scale), scaled (baseHeight, scale));

    getConstrainer()->setFixedAspectRatio ((float) baseWidth / (float) baseHeight);
    getConstrainer()->setSizeLimits (scaled (baseWidth, minScale), scaled (baseHeight, minScale),
                                     scaled (baseWidth, maxScale), scaled (baseHeight, maxScale));
}

/** A restored project may hold anything here, as text. */
float TemplateEffectAudioProcessorEditor::getStoredScale() const
{
    const auto stored = TextConversions::readLeadingNumber (processor.getStateProperty (scaleFactorId).toString());
    return (float) std::clamp<double> (stored.value_or (1.0), minScale, maxScale);
}

void TemplateEffectAudioProcessorEditor::resized()
{
    // Height alone decides, as the aspect ratio is fixed. The smallest window is 287 high, cut
    // from 287.5, which gives 0.499; the clamp makes it 0.5 again.
    const auto scale = std::clamp ((float) getHeight() / (float) baseHeight, minScale, maxScale);

    processor.setStateProperty (scaleFactorId, (double) scale);
    editorComponent.setTransform (juce::AffineTransform::scale (scale));
}
