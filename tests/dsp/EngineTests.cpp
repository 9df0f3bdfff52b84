/*
 * Runs the whole engine with its stages active and checks what a host depends on: silence before a
 * usable init, exact bypass, tolerance of bad input, bounded memory and spectra that can be read
 * from another thread. Several tests play the same noise through two engines and demand identical
 * output, so one wrong bit of state shows up. That works only while both engines have drawn
 * equally many noise samples. Two further tests check the transform and the spectrum on their own.
 */
#include "dsp/AudioDevEffect.h"
#include "tests/support/HeapWatch.h"
#include "tests/support/Measure.h"
#include "tests/support/Noise.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

using AudioDev::Stereo;

namespace
{
constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<double>::infinity();

/** All bands on, with every stage at work and the first echo after 6000 frames. */
struct BusyEngine
{
    // Passing std::nullopt leaves the engine set up but without init(), for tests that watch
    // init() itself.
    explicit BusyEngine (std::optional<double> sampleRate = testRate)
    {
        effect.setDuckerThreshold (-30.0);
        effect.setDuckerRatio (4.0);

        for (std::size_t band = 0; band < AudioDevEffect::numBands; ++band)
        {
            effect.setBandPower (true, band);
            effect.setBandDelayTime (4, band);
            effect.setBandDelayFeedback (50.0, band);
            effect.setBandDetune (70.0, band);
            effect.setBandSaturation (60.0, band);
            effect.setBandBitcrush (50.0, band);
        }

        if (sampleRate)
            effect.init (*sampleRate);
    }

    void process (Stereo& frame) { effect.process (frame.left, frame.right); }

    std::vector<double> playNoise (std::size_t length = 10000)
    {
        // The impulse is overwritten with noise before the engine sees it, so impulseResponse
        // serves only as the recorder. The noise runs on from one call to the next.
        return impulseResponse ([&] (Stereo& frame) { process (frame = { noise.next(), noise.next() }); }, length);
    }

    AudioDevEffect effect;
    Noise noise;
};

double peakOf (const std::vector<double>& signal) { return std::abs (signal[indexOfPeak (signal)]); }
} // namespace

TEST (Engine, IsSilentUntilABandIsSwitchedOn)
{
    AudioDevEffect effect;
    effect.init (testRate);
    // The impulse itself must not come through either: with power on and the bands off, the engine
    // adds no dry signal.
    EXPECT_EQ (peakOf (impulseResponse ([&] (Stereo& f) { effect.process (f.left, f.right); }, 30000)), 0.0);
}

TEST (Engine, IsSilentUntilAUsableInit)
{
    BusyEngine engine (std::nullopt);
    EXPECT_EQ (engine.playNoise(), std::vector<double> (10000));

    for (const auto unusableRate : { notANumber, infinity, -48000.0, 0.0, 249.9 })
    {
        // From the second pass on, the engine was running at 250 Hz just before, so an unusable
        // rate must also silence an engine that works. 250 is accepted and 249.9 is not.
        engine.effect.init (unusableRate);
        EXPECT_EQ (engine.playNoise(), std::vector<double> (10000)) << unusableRate;

        engine.effect.init (250.0);
        EXPECT_GT (peakOf (engine.playNoise()), 1e-3);
    }
}

TEST (Engine, PowerOffPassesEveryBitAndFreezesTheEngine)
{
    BusyEngine paused, reference;
    paused.playNoise();
    reference.playNoise();

    paused.effect.setPower (false);

    for (const auto sample : { 0.25, -0.0, 1e-320, notANumber, -infinity })
    {
        const Stereo input { sample, 7.0 }, output = feed (stepOf (paused), input, 100);
        // Compared as bytes, because NaN is unequal to itself and -0.0 equals 0.0.
        EXPECT_EQ (std::memcmp (&input, &output, sizeof input), 0) << sample;
    }

    paused.effect.setPower (true);
    // The reference never had the bypassed frames. Equal output means that delays, glides and
    // filters all stood still meanwhile.
    EXPECT_EQ (paused.playNoise(), reference.playNoise());
}

TEST (Engine, ASampleThatIsNotFiniteCountsAsZero)
{
    BusyEngine hit, reference;

    for (const auto sample : { notANumber, infinity, -infinity })
    {
        feed (stepOf (hit), { sample, 0.5 }, 1);
        feed (stepOf (hit), { 0.5, sample }, 1);
        feed (stepOf (reference), { 0.0, 0.5 }, 1);
        feed (stepOf (reference), { 0.5, 0.0 }, 1);

        // The run is longer than the 6000 frames to the first echo, so a bad value kept in a delay
        // line would come back within it. The good sample in the other channel must still count.
        EXPECT_EQ (hit.playNoise(), reference.playNoise());
    }
}

TEST (Engine, KeepsItsTempoWhenGivenNonsense)
{
    BusyEngine hit, reference;
    // A tempo other than the default, so that falling back to the default would be noticed as
    // well. At 150 bpm the echo comes after 4800 frames, inside each run.
    hit.effect.setBpm (150.0);
    reference.effect.setBpm (150.0);

    for (const auto bpm : { 0.0, -120.0, notANumber, infinity })
    {
        hit.effect.setBpm (bpm);
        EXPECT_EQ (hit.playNoise(), reference.playNoise()) << bpm;
    }
}

TEST (Engine, InitEmptiesTheDelays)
{
    BusyEngine engine;
    engine.playNoise();
    engine.effect.init (testRate);

    // Silence replaces the impulse. 20000 frames cover three echo times, so leftovers in the delay
    // lines would be heard.
    EXPECT_EQ (peakOf (impulseResponse ([&] (Stereo& frame) { engine.process (frame = {}); }, 20000)), 0.0);
}

TEST (Engine, HoldsAtMost20MegabytesAndAllocatesOnlyInInit)
{
    BusyEngine engine (std::nullopt);

    {
        const HeapWatch heap;
        engine.effect.init (testRate);
        // The lower bound shows that the delay memory really is allocated in here, where the watch
        // can count it. The engine object is not on the heap, so its size is added by hand.
        EXPECT_GT (heap.bytesAllocated, 10'000'000u);
        EXPECT_LE (heap.bytesAllocated + sizeof engine.effect, 20'000'000u);
        RecordProperty ("bytes", (int) (heap.bytesAllocated + sizeof engine.effect));
    }

    const HeapWatch heap;
    // feed() is used instead of playNoise(), whose result vector would itself allocate while the
    // watch is counting.
    feed (stepOf (engine), { 0.5, -0.25 }, 10000);
    EXPECT_EQ (heap.numCalls, 0);
}

TEST (FFT, AgreesWithADirectTransform)
{
    constexpr std::size_t size = 1024;
    // The imaginary part starts out as 99 to show that the transform overwrites it and does not
    // take it as input.
    std::vector<double> signal (size), im (size, 99.0);
    std::generate (signal.begin(), signal.end(), [noise = Noise()]() mutable { return noise.next(); });

    auto re = signal;
    AudioDev::FFT::FFTReal<size, true>().process (re.data(), im.data());

    for (std::size_t bin = 0; bin < size; ++bin)
    {
        const auto expected = transformAt (signal, (double) bin, size) * (2.0 / size);
        ASSERT_LT (std::abs (std::complex (re[bin], im[bin]) - expected), 1e-12) << bin;
    }
}

TEST (BandSpectrum, PublishesOncePerFrameAndGlides)
{
    AudioDev::BandSpectrum spectrum;
    spectrum.init (44100.0);
    const auto push = [&] (Stereo& frame) { spectrum.pushSample (frame.left); };

    // One sample short of a frame, the spectrum is still at its floor of -96 dB; the next sample
    // completes the frame and publishes it.
    feed (push, { 1.0, 0.0 }, 1023);
    EXPECT_EQ (spectrum.getMagnitudeDb (0), -96.0);

    feed (push, { 1.0, 0.0 }, 1);
    EXPECT_NEAR (spectrum.getMagnitudeDb (0), -13.86, 0.01);

    // 64 whole turns per 1024 samples put the sine exactly on bin 64, mirrored at 1024 - 64 = 960.
    // The 200 frames give the glide time to finish, including bin 0 on its way back to the floor.
    for (std::size_t i = 0; i < 200 * 1024; ++i)
        spectrum.pushSample (std::sin (phaseAt (64.0, i, 1024.0)));

    EXPECT_NEAR (spectrum.getMagnitudeDb (64), 0.0, 1e-6);
    EXPECT_NEAR (spectrum.getMagnitudeDb (960), 0.0, 1e-6);
    EXPECT_EQ (spectrum.getMagnitudeDb (0), -96.0);
}

TEST (EngineThreads, SpectraAreReadWhileAudioRuns)
{
    BusyEngine engine;
    const SpectrumSource& source = engine.effect;
    std::atomic<bool> isPlaying = true;

    // Declared after the engine and the flag, so it is destroyed, and thereby joined, before the
    // objects it uses.
    const std::jthread audio (
        [&]
        {
            engine.effect.init (44100.9);
            engine.playNoise (100000);
            isPlaying = false;
        });

    while (isPlaying)
    {
        // The reader may see the earlier rate of the engine or the new one, and both pass. The
        // fraction of 44100.9 is cut off.
        EXPECT_GE (source.getSamplerate (0), 44100);

        for (int bin = 0; bin < source.getFFTSize (0); ++bin)
            EXPECT_GE (source.getMagnitudeInDecibel (bin, bin % 3), -96.0f);
    }

    EXPECT_EQ (source.getSamplerate (0), 44100);
    // Band 0 must be stronger at the low bin and band 2 at the high one. A band index outside 0 to
    // 2 gives 0 dB, not the floor.
    EXPECT_GT (source.getMagnitudeInDecibel (2, 0), source.getMagnitudeInDecibel (300, 0) + 12.0f);
    EXPECT_LT (source.getMagnitudeInDecibel (2, 2), source.getMagnitudeInDecibel (300, 2) - 6.0f);
    EXPECT_EQ (source.getMagnitudeInDecibel (2, 3), 0.0f);
    EXPECT_EQ (source.getMagnitudeInDecibel (2, -1), 0.0f);
}
