#include "tests/support/Audio.h"
#include "tests/support/DirectHost.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr int sampleRate = 48000;

enum class Setting
{
    defaults,
    everythingOn
};

enum class Input
{
    noise,
    silence,
    tail ///< the silence after noise, for as long as it takes the echoes to sink below the smallest double
};

double nanosecondsFor (auto&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::nano> (std::chrono::steady_clock::now() - start).count();
}

/** One std::sin of a slowly advancing phase. It is timed between the blocks, so it shares their disturbances. */
class Yardstick
{
public:
    void measure()
    {
        constexpr int callsAtOnce = 256;

        totalNs += nanosecondsFor (
            [this]
            {
                for (int i = 0; i < callsAtOnce; ++i)
                    benchmark::DoNotOptimize (std::sin (phase += 1e-4));
            });

        numCalls += callsAtOnce;
        phase = std::fmod (phase, juce::MathConstants<double>::twoPi);
    }

    double getNanoseconds() const { return totalNs / numCalls; }

private:
    double phase = 0.0, totalNs = 0.0, numCalls = 0.0;
};

class Player
{
public:
    Player (Setting setting, int blockSize) : block (2, blockSize)
    {
        if (setting == Setting::everythingOn)
        {
            host.setRawValue ("duckerThresholdId", -30.0f);

            for (const auto& band : host.processor.parameterSet.bands)
            {
                host.setRawValue (band.saturation.paramID, 60.0f);
                host.setRawValue (band.bitcrush.paramID, 50.0f);
                host.setRawValue (band.detune.paramID, 70.0f);
            }
        }

        host.prepare (sampleRate);
    }

    /** Returns the nanoseconds spent in processBlock. */
    double playBlock (bool isNoise)
    {
        for (int i = 0; i < block.getNumSamples(); ++i)
            for (const auto channel : { 0, 1 })
                block.setSample (channel, i, isNoise ? noise.next() : 0.0f);

        return nanosecondsFor ([this] { host.process (block); });
    }

    /** Until the smoothers have settled and the delays are full. */
    void warmUp (bool isNoise)
    {
        for (int frame = 0; frame < 3 * sampleRate; frame += block.getNumSamples())
            playBlock (isNoise);
    }

    DirectHost host;

private:
    Buffer block;
    Noise noise;
};

void processBlock (benchmark::State& state, Setting setting, Input input)
{
    constexpr int blockSize = 256;
    Player player (setting, blockSize);

    // Short delays, so that the whole decay falls within the measurement.
    if (input == Input::tail)
        player.host.tempo = 1200.0;

    player.warmUp (input != Input::silence);

    Yardstick yardstick;
    double totalNs = 0.0;

    for (auto _ : state)
    {
        const auto ns = player.playBlock (input == Input::noise);
        state.SetIterationTime (ns * 1e-9);
        totalNs += ns;
        yardstick.measure();
    }

    const auto frameNs = totalNs / (double) (state.iterations() * blockSize);
    state.counters["frame_ns"] = frameNs;
    state.counters["yardstick_ns"] = yardstick.getNanoseconds();
    state.counters["yardsticks"] = frameNs / yardstick.getNanoseconds();
}

/** Every sixteenth block of 64 holds the three FFTs. The worst place in that cycle is reported by its median,
    since the very slowest block only shows when the machine was busy with something else.
*/
void worstBlockOf64 (benchmark::State& state, Setting setting)
{
    Player player (setting, 64);
    player.warmUp (true);

    std::array<std::vector<double>, 16> timesByPlace;

    for (auto _ : state)
        for (auto& times : timesByPlace)
            times.push_back (player.playBlock (true));

    std::vector<double> medians;

    for (auto& times : timesByPlace)
    {
        std::sort (times.begin(), times.end());
        medians.push_back (times[times.size() / 2]);
    }

    state.counters["usual_us"] = *std::min_element (medians.begin(), medians.end()) / 1000.0;
    state.counters["worst_us"] = *std::max_element (medians.begin(), medians.end()) / 1000.0;
}

void oneMinute (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations (60 * sampleRate / 256)->UseManualTime()->Unit (benchmark::kMicrosecond);
}
} // namespace

BENCHMARK_CAPTURE (processBlock, defaults, Setting::defaults, Input::noise)->Apply (oneMinute);
BENCHMARK_CAPTURE (processBlock, defaultsSilence, Setting::defaults, Input::silence)->Apply (oneMinute);
BENCHMARK_CAPTURE (processBlock, defaultsTail, Setting::defaults, Input::tail)->Apply (oneMinute);
BENCHMARK_CAPTURE (processBlock, everythingOn, Setting::everythingOn, Input::noise)->Apply (oneMinute);
BENCHMARK_CAPTURE (processBlock, everythingOnSilence, Setting::everythingOn, Input::silence)->Apply (oneMinute);
BENCHMARK_CAPTURE (processBlock, everythingOnTail, Setting::everythingOn, Input::tail)->Apply (oneMinute);
BENCHMARK_CAPTURE (worstBlockOf64, defaults, Setting::defaults)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (worstBlockOf64, everythingOn, Setting::everythingOn)->Unit (benchmark::kMicrosecond);
