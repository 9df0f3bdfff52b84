/*
 * Turns one band's FFT magnitudes into a closed, filled curve. rebuildCurve() first has
 * updateColumnBins() map the pixel columns to fractional bins on a logarithmic frequency axis,
 * then interpolates between two neighbouring magnitudes per column. The mapping is kept until the
 * FFT size, sample rate or width changes.
 */
#include "widgets/NVXSpectrum.h"

#include "dsp/Utility.h"

namespace
{
constexpr float lowestHz = 20.0f, frequencySpan = 1000.0f;
constexpr auto floorDb = (float) AudioDev::Utility::floorDb;
} // namespace

void NVXSpectrum::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x08ffffff));

    if (isEnabled())
        rebuildCurve();

    g.setGradientFill (juce::ColourGradient::vertical (colour.withAlpha ((juce::uint8) 0x80), 0.0f,
                                                       colour.withAlpha ((juce::uint8) 0), (float) getHeight()));
    g.fillPath (curve);
}

void NVXSpectrum::updateColumnBins()
{
    const auto fftSize = source->getFFTSize (bandIndex), sampleRate = source->getSamplerate (bandIndex);
    const auto width = (std::size_t) getWidth();

    if (fftSize == columnsFftSize && sampleRate == columnsSampleRate && width == columnBins.size())
        return;

    columnsFftSize = fftSize;
    columnsSampleRate = sampleRate;

    // Columns beyond the last bin stay at bin 0.
    columnBins.assign (width, 0.0f);

    // At 48000 Hz and 2048 points a bin is 23.4375 Hz wide, so the middle column, at about 632 Hz,
    // falls on bin 26.98. With a size of 0 no column passes the test below.
    const auto binWidthHz = (float) sampleRate / (float) std::max (fftSize, 1);
    const auto lastBinHz = (float) (fftSize / 2 - 1) * binWidthHz;

    for (std::size_t x = 0; x < width; ++x)
        if (const auto hertz = lowestHz * std::pow (frequencySpan, (float) x / (float) width); hertz <= lastBinHz)
            columnBins[x] = hertz / binWidthHz;
}

void NVXSpectrum::rebuildCurve()
{
    updateColumnBins();
    curve.clear();

    for (std::size_t x = 0; x < columnBins.size(); ++x)
    {
        const auto bin = (int) columnBins[x];
        const auto levelDb = juce::jmap (columnBins[x] - (float) bin, source->getMagnitudeInDecibel (bin, bandIndex),
                                         source->getMagnitudeInDecibel (bin + 1, bandIndex));
        // Dividing by the negative floor puts 0 dB at the top edge and the floor at height + 1,
        // just out of sight; with a floor of -96, -48 dB lands halfway.
        const auto y = (float) (getHeight() + 1) * (std::max (levelDb, floorDb) / floorDb);

        if (x == 0)
            curve.startNewSubPath (0.0f, y);
        else
            curve.lineTo ((float) x, y);
    }

    // The bottom as the parent sees it, which lies at or below the view's own lower edge.
    curve.lineTo ((float) (getWidth() - 1), (float) getBottom());
    curve.lineTo (0.0f, (float) getBottom());
    curve.closeSubPath();
}
