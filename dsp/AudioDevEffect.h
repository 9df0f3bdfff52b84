#pragma once

#include "dsp/BandBitcrush.h"
#include "dsp/BandSpectrum.h"
#include "dsp/BandSplitter.h"
#include "dsp/BasicTubeStereoBas.h"
#include "dsp/DelayStereoWithPreDelaySynced.h"
#include "dsp/DuckerStereo.h"
#include "dsp/Effect.h"
#include "dsp/FilterCascadedRBJStereo.h"
#include "dsp/PeakLimiter.h"
#include "dsp/SmoothedGain.h"
#include "dsp/SpectrumSource.h"
#include "dsp/WowAndFlutter.h"

/** The three-band delay engine.

        input -> splitter -> 3 x (wow, flutter, delay, bitcrush, tube, gain) -> sum -> ducker -> limiter -> gain
          `------------------------------------------------------------------- key ---^

    No dry signal reaches the output. One thread at a time calls everything but the SpectrumSource operations,
    which any thread may call at any time. Bands are numbered 0 to 2, and all are off after construction.
*/
class AudioDevEffect final : public Effect, public SpectrumSource
{
public:
    static constexpr std::size_t numBands = AudioDev::BandSplitter::numBands;

    AudioDevEffect();

    /** Empties the delays and keeps every setting. The bands are silent until this has been called with a
        finite rate of 250 Hz or more.
    */
    void init (double sampleRate) override;

    /** With the power off nothing advances and both samples stay as they are. With it on, a sample that is
        not finite counts as 0.
    */
    void process (double& left, double& right) noexcept override;

    int getSamplerate (int band) const override;
    int getFFTSize (int band) const override;
    float getMagnitudeInDecibel (int bin, int band) const override;

    void setPower (bool on) noexcept { powerOn = on; }
    void setOutputGain (double gainDb) noexcept { outputGain.setDecibels (gainDb); }
    void setSplitterFrequency (double frequencyHz, std::size_t index) noexcept;

    /** A tempo that is not finite and positive is ignored. */
    void setBpm (double bpm) noexcept;

    void setBandPower (bool on, std::size_t band) noexcept { bandPowerOn[band] = on; }
    void setBandGain (double gainDb, std::size_t band) noexcept { bandGain[band].setDecibels (gainDb); }
    void setBandDelayTime (int noteIndex, std::size_t band) noexcept { bandDelay[band].setSyncTime (noteIndex); }
    void setBandDelayFeel (int feelIndex, std::size_t band) noexcept { bandDelay[band].setSyncFeel (feelIndex); }
    void setBandDelayFeedback (double percent, std::size_t band) noexcept;
    void setBandSaturation (double percent, std::size_t band) noexcept { tube[band].drive = percent; }
    void setBandBitcrush (double percent, std::size_t band) noexcept;
    void setBandDetune (double percent, std::size_t band) noexcept;

    void setDuckerThreshold (double thresholdDb) noexcept { ducker.setThreshold (thresholdDb); }
    void setDuckerRatio (double ratio) noexcept { ducker.setRatio (ratio); }
    void setDuckerAttack (double timeMs) noexcept { ducker.setAttack (timeMs); }
    void setDuckerHold (double timeMs) noexcept { ducker.setHold (timeMs); }
    void setDuckerRelease (double timeMs) noexcept { ducker.setRelease (timeMs); }

    // The settings below are stored and never heard.
    void setInputGain (double gainDb) noexcept { inputGain.setDecibels (gainDb); }
    void setMix (double percent) noexcept { mix = percent / 100.0; }
    void setHaas (double value) noexcept { haas = value; }
    void setMainDelayPower (bool on) noexcept { delayPowerOn = on; }
    void setMainPreDelay (double timeMs) noexcept { mainDelay.setPreDelay (timeMs); }
    void setMainDelayTime (int noteIndex) noexcept { mainDelay.setSyncTime (noteIndex); }
    void setMainDelayFeel (int feelIndex) noexcept { mainDelay.setSyncFeel (feelIndex); }
    void setMainDelayFeedback (double percent) noexcept { mainDelay.setFeedback (percent / 100.0); }
    void setLowCut (double frequencyHz) noexcept { lowCut.setFrequency (frequencyHz); }
    void setHighCut (double frequencyHz) noexcept { highCut.setFrequency (frequencyHz); }
    void setBandPanning (double percent, std::size_t band) noexcept;

private:
    template <typename Block>
    using PerBand = std::array<Block, numBands>;

    struct BandPanning
    {
        static constexpr double scale = 0.78539816339;
        double angle = scale / 2.0;
    };

    void processBands (PerBand<AudioDev::Stereo>& frames) noexcept;

    bool isPrepared = false;
    bool powerOn = true;
    AudioDev::BandSplitter splitter;
    PerBand<bool> bandPowerOn {};
    PerBand<Wow> wow;
    PerBand<Flutter> flutter;
    PerBand<DelayStereoWithPreDelaySynced<2500>> bandDelay;
    PerBand<AudioDev::BandBitcrush> bitcrush;
    PerBand<BasicTubeStereoBas<48, -36, 4>> tube;
    PerBand<AudioDev::SmoothedGain> bandGain;
    AudioDev::Compression::DuckerStereo ducker;
    AudioDev::Compression::PeakLimiter limiter;
    AudioDev::SmoothedGain outputGain;
    PerBand<AudioDev::BandSpectrum> bandSpectrum;

    // Kept up to date, but no audio runs through these.
    AudioDev::SmoothedGain inputGain;
    double mix = 1.0, haas = 0.0;
    bool delayPowerOn = true;
    DelayStereoWithPreDelaySynced<2500> mainDelay;
    AudioDev::FilterIIR::FilterCascadedRBJStereo lowCut { AudioDev::FilterIIR::highPass };
    AudioDev::FilterIIR::FilterCascadedRBJStereo highCut { AudioDev::FilterIIR::lowPass };
    PerBand<BandPanning> panning;
};
