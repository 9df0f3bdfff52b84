#pragma once

/** What a spectrum view reads while it paints. No answer waits for the audio thread. */
struct SpectrumSource
{
    virtual ~SpectrumSource() = default;

    virtual int getFFTSize (int band) const = 0;

    /** In Hz, truncated. */
    virtual int getSamplerate (int band) const = 0;

    /** The bin lies below the FFT size. */
    virtual float getMagnitudeInDecibel (int bin, int band) const = 0;
};
