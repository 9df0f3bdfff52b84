/*
 * Binds a child slider and the inherited text control to the same parameter, polls each
 * separately, and paints the caption and the value around the slider.
 */
#include "widgets/NVXHorizontalSliderWithLabelAndTextEditor.h"

NVXHorizontalSliderWithLabelAndTextEditor::NVXHorizontalSliderWithLabelAndTextEditor (ParameterManager* manager,
                                                                                      const juce::String& id)
    : TypedEntryControl (manager, id, {}),
      slider (manager, id)
{
    // Behind the text editor, which overlaps the slider's lower edge.
    addAndMakeVisible (slider, 0);
}

void NVXHorizontalSliderWithLabelAndTextEditor::setColourAt (std::size_t slot, juce::Colour colour)
{
    slider.setColourAt (slot, colour);

    if (slot == NVXHorizontalSlider::textColour)
        textColour = colour;
}

void NVXHorizontalSliderWithLabelAndTextEditor::updateFromParameter()
{
    slider.checkAndUpdateGui (false);
    checkAndUpdateGui();
}

void NVXHorizontalSliderWithLabelAndTextEditor::mouseDoubleClick (const juce::MouseEvent&)
{
    if (isEnabled())
        openTextEditor();
}

void NVXHorizontalSliderWithLabelAndTextEditor::resized()
{
    // At a height of 60 the caption gets rows 0 to 15, the slider 15 to 45 and the editor 40 to
    // 60, so slider and editor share five rows.
    slider.setBounds (getLocalBounds().reduced (0, getHeight() / 4));
    textEditor.setBounds (getWidth() / 2 - 20, getHeight() - 20, 40, 20);
    // setBounds() calls the slider's own resized() only when its size changes, so the handle is
    // placed here in any case.
    slider.checkAndUpdateGui (true);
}

void NVXHorizontalSliderWithLabelAndTextEditor::drawComponent (juce::Graphics& g, float)
{
    g.setFont (font.withHeight (16.0f));
    g.setColour (textColour);
    g.drawText (controlName, getLocalBounds().withHeight (getHeight() / 4), juce::Justification::centred);
    drawValueText (g, textEditor.getBounds().withTrimmedTop (1));
}
