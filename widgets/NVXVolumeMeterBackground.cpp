/*
 * Paints tick marks and dB labels at fixed heights, mirrored at the left and right sides.
 */
#include "widgets/NVXVolumeMeterBackground.h"

void NVXVolumeMeterBackground::paint (juce::Graphics& g)
{
    const auto drawTicks = [&] (int y, int length)
    {
        g.fillRect (45 - length, y, length, 1);
        g.fillRect (getWidth() - 50, y, length, 1);
    };

    g.setColour (juce::Colours::grey);
    g.setFont (11.0f);

    // The labelled ticks lie 41 pixels apart for 24 dB, so these fall about halfway, near 12 and
    // -12 dB.
    for (const auto y : { 31, 72 })
        drawTicks (y, 7);

    for (const auto& [y, label] : { std::pair { 11, "24" }, { 52, "0" }, { 93, "-24" } })
    {
        drawTicks (y, 15);
        g.drawText (label, 5, y - 11, 20, 20, juce::Justification::centredRight);
        g.drawText (label, getWidth() - 28, y - 11, 20, 20, juce::Justification::centredLeft);
    }
}
