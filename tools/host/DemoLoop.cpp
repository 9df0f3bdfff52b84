/*
 * Builds the loop one sample at a time: each eighth restarts the time t and with it the decay of
 * every voice, and the two channels take the voices in different proportions.
 */
#include "tools/host/DemoLoop.h"

juce::AudioBuffer<float> synthesiseDemoLoop (double sampleRate, double bpm)
{
    constexpr auto twoPi = juce::MathConstants<double>::twoPi;

    // One MIDI note or a rest for each eighth.
    constexpr std::array melody { 57, 0, 0, 64, 0, 0, 72, 0, 55, 0, 0, 62, 0, 71, 0, 0 };

    // At 48000 Hz and 120 BPM an eighth is 48000 * 30 / 120 = 12000 samples, so 16 steps make
    // 192000 samples, or four seconds.
    const auto samplesPerEighth = juce::roundToInt (sampleRate * 30.0 / bpm);
    juce::AudioBuffer<float> loop (2, samplesPerEighth * (int) melody.size());
    // The fixed seed gives the same noise on each call.
    juce::Random random (1);
    double previousNoise = 0.0;

    for (int i = 0; i < loop.getNumSamples(); ++i)
    {
        const auto eighth = (std::size_t) (i / samplesPerEighth);
        const auto t = (i % samplesPerEighth) / sampleRate;

        // The slope of the bracket is the pitch: 50 + 3 * 40 = 170 Hz at the start, falling to 50
        // Hz.
        const auto kickPhase = twoPi * (50.0 * t + 3.0 * (1.0 - std::exp (-40.0 * t)));
        const auto kick = eighth % 4 == 0 ? 0.5 * std::sin (kickPhase) * std::exp (-20.0 * t) : 0.0;

        // A rest is note 0, which still has a frequency; the pluck below mutes it.
        const auto notePhase = twoPi * juce::MidiMessage::getMidiNoteInHertz (melody[eighth]) * t;
        const auto tone = std::sin (notePhase + 3.0 * std::exp (-12.0 * t) * std::sin (2.0 * notePhase));
        const auto pluck = melody[eighth] != 0 ? 0.3 * tone * std::exp (-18.0 * t) : 0.0;

        const auto noise = random.nextDouble() - 0.5;
        // The difference between successive noise values weakens the low frequencies.
        const auto hat = 0.4 * (noise - std::exchange (previousNoise, noise)) * std::exp (-40.0 * t);

        loop.setSample (0, i, (float) (kick + pluck + 0.5 * hat));
        loop.setSample (1, i, (float) (kick + 0.6 * pluck + hat));
    }

    return loop;
}
