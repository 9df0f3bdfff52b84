#include "dsp/AudioDevEffect.h"

using AudioDev::Stereo;

namespace
{
/** Below this the flutter's 4 ms lines would not hold a single sample. */
constexpr double lowestSampleRate = 250.0;

constexpr double detuneDepthScale = 0.15;
constexpr double wowRateScale = 3.4460950649911055;     // 3 x 4^0.1
constexpr double flutterRateScale = 3.2153203876088794; // 3 x 2^0.1

/** Percent to 0..1 along a cube, which spends most of a control's travel on the subtle settings. */
double cubicAmount (double percent) noexcept { return (percent / 100.0) * (percent / 100.0) * percent / 100.0; }

/** One NaN or infinity would stay in the filters and feedback loops for ever. */
double finiteOrZero (double sample) noexcept { return std::isfinite (sample) ? sample : 0.0; }
} // namespace

AudioDevEffect::AudioDevEffect()
{
    for (std::size_t band = 0; band < numBands; ++band)
    {
        wow[band].depthScale = flutter[band].depthScale = detuneDepthScale;
        wow[band].setRateScale (wowRateScale);
        flutter[band].setRateScale (flutterRateScale);
    }
}

void AudioDevEffect::init (double sampleRate)
{
    isPrepared = false;

    if (! std::isfinite (sampleRate) || sampleRate < lowestSampleRate)
        return;

    const auto initAll = [sampleRate] (auto&... block) { (block.init (sampleRate), ...); };

    initAll (splitter, ducker, limiter, outputGain, inputGain, mainDelay, lowCut, highCut);

    for (std::size_t band = 0; band < numBands; ++band)
        initAll (wow[band], flutter[band], bandDelay[band], tube[band], bandGain[band], bandSpectrum[band]);

    isPrepared = true;
}

void AudioDevEffect::process (double& left, double& right) noexcept
{
    if (! powerOn)
        return;

    const Stereo dry { finiteOrZero (left), finiteOrZero (right) };
    auto bands = splitter.process (dry);
    processBands (bands);

    Stereo sum;

    for (std::size_t band = 0; band < numBands; ++band)
    {
        bandSpectrum[band].pushSample (bands[band].mean());
        sum = sum + bands[band];
    }

    ducker.process (sum, dry.mean());
    limiter.process (sum);
    outputGain.process (sum);

    left = sum.left;
    right = sum.right;
}

void AudioDevEffect::processBands (PerBand<Stereo>& frames) noexcept
{
    // A band that is off stands still, and later resumes with the echoes it held.
    const auto runStage = [&] (auto& blocks)
    {
        for (std::size_t band = 0; band < numBands; ++band)
            if (isPrepared && bandPowerOn[band])
                blocks[band].process (frames[band]);
            else
                frames[band] = {};
    };

    // Stage by stage rather than band by band: the bands are independent, and the CPU overlaps neighbours.
    runStage (wow);
    runStage (flutter);
    runStage (bandDelay);
    runStage (bitcrush);
    runStage (tube);
    runStage (bandGain);
}

int AudioDevEffect::getSamplerate (int) const { return (int) bandSpectrum[0].getSampleRate(); }

int AudioDevEffect::getFFTSize (int) const { return (int) AudioDev::BandSpectrum::fftSize; }

float AudioDevEffect::getMagnitudeInDecibel (int bin, int band) const
{
    if ((std::size_t) band >= numBands)
        return 0.0f;

    return (float) bandSpectrum[(std::size_t) band].getMagnitudeDb ((std::size_t) bin);
}

void AudioDevEffect::setSplitterFrequency (double frequencyHz, std::size_t index) noexcept
{
    splitter.setFrequency (frequencyHz, index);
}

void AudioDevEffect::setBpm (double bpm) noexcept
{
    if (! std::isfinite (bpm) || bpm <= 0.0)
        return;

    mainDelay.setBpm (bpm);

    for (auto& delay : bandDelay)
        delay.setBpm (bpm);
}

void AudioDevEffect::setBandDelayFeedback (double percent, std::size_t band) noexcept
{
    bandDelay[band].setFeedback (percent / 100.0);
}

void AudioDevEffect::setBandBitcrush (double percent, std::size_t band) noexcept
{
    bitcrush[band].setAmount (cubicAmount (percent));
}

void AudioDevEffect::setBandDetune (double percent, std::size_t band) noexcept
{
    wow[band].amount = flutter[band].amount = cubicAmount (percent);
}

void AudioDevEffect::setBandPanning (double percent, std::size_t band) noexcept
{
    panning[band].angle = percent / 100.0 * BandPanning::scale;
}
