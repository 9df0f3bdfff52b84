#pragma once

#include "dsp/SpectrumSource.h"
#include "widgets/DimmableComponent.h"

#include <vector>

/** One band's spectrum as a filled curve: 20 Hz to 20 kHz across, 0 dB at the top and -96 dB at the bottom.
    Every paint reads the source afresh; while disabled the view keeps its last curve.
*/
class NVXSpectrum final : public DimmableComponent
{
public:
    using DataSource = SpectrumSource;

    /** The source outlives the view. */
    NVXSpectrum (const DataSource* dataSource, int band) : bandIndex (band), source (dataSource) {}

    /** There is only one colour, whatever the index. */
    void setColourAt (int /*index*/, juce::Colour newColour) { colour = newColour; }

    void paint (juce::Graphics&) override;

private:
    void updateColumnBins();
    void rebuildCurve();

    const int bandIndex;
    const DataSource* source;
    juce::Path curve;
    juce::Colour colour = juce::Colours::blue;

    /** The fractional bin under each pixel column, and what that was computed for. */
    std::vector<float> columnBins;
    int columnsFftSize = 0, columnsSampleRate = 0;
};
