/*
 * Builds the table that carries a parameter's raw value to the engine: the key is the parameter's
 * ID, the value a function that calls one setter. Where the setter needs it, the function first
 * converts the number to a switch state, an index or a ratio. The functions refer to the engine
 * but not to the parameter set, so the engine must outlive the table, while the set is needed only
 * during this call.
 */
#include "processor/EngineRoutes.h"

EngineRoutes makeEngineRoutes (const ParameterSet& p, AudioDevEffect& engine)
{
    EngineRoutes routes;
    // emplace keeps the first entry for an ID, so a second route for the same ID would be dropped
    // silently.
    const auto route = [&] (const ParameterManager::ParamData& from, auto to) { routes.emplace (from.paramID, to); };

    // clang-format off
    route (p.power,              [&] (double v) { engine.setPower (isSwitchOn (v)); });
    route (p.inputGain,          [&] (double v) { engine.setInputGain (v); });
    route (p.outputGain,         [&] (double v) { engine.setOutputGain (v); });
    route (p.mix,                [&] (double v) { engine.setMix (v); });
    route (p.haas,               [&] (double v) { engine.setHaas (v); });
    route (p.delayPower,         [&] (double v) { engine.setMainDelayPower (isSwitchOn (v)); });
    route (p.delayPredelayMain,  [&] (double v) { engine.setMainPreDelay (v); });
    // The range steps by 1 from 0 to 4, so the cast only changes the type.
    route (p.delayTimeMain,      [&] (double v) { engine.setMainDelayTime ((int) v); });
    route (p.delayFeelMain,      [&] (double v) { engine.setMainDelayFeel ((int) v); });
    route (p.delayFeedbackMain,  [&] (double v) { engine.setMainDelayFeedback (v); });
    route (p.loCut,              [&] (double v) { engine.setLowCut (v); });
    route (p.hiCut,              [&] (double v) { engine.setHighCut (v); });
    route (p.duckerThreshold,    [&] (double v) { engine.setDuckerThreshold (v); });
    // The parameter holds an exponent: 0 to 4 become the ratios 1, 2, 4, 8 and 16, and the default
    // of 2 gives 4.
    route (p.duckerRatio,        [&] (double v) { engine.setDuckerRatio (std::exp2 (v)); });
    route (p.duckerAttack,       [&] (double v) { engine.setDuckerAttack (v); });
    route (p.duckerHold,         [&] (double v) { engine.setDuckerHold (v); });
    route (p.duckerRelease,      [&] (double v) { engine.setDuckerRelease (v); });
    route (p.splitterFrequency1, [&] (double v) { engine.setSplitterFrequency (v, 0); });
    route (p.splitterFrequency2, [&] (double v) { engine.setSplitterFrequency (v, 1); });

    for (std::size_t i = 0; i < p.bands.size(); ++i)
    {
        const auto& band = p.bands[i];

        // The index is copied because the functions run after the loop has ended, when a reference
        // to it would dangle.
        route (band.delayPower,    [&engine, i] (double v) { engine.setBandPower (isSwitchOn (v), i); });
        route (band.gain,          [&engine, i] (double v) { engine.setBandGain (v, i); });
        route (band.delayTime,     [&engine, i] (double v) { engine.setBandDelayTime ((int) v, i); });
        route (band.delayFeel,     [&engine, i] (double v) { engine.setBandDelayFeel ((int) v, i); });
        route (band.delayFeedback, [&engine, i] (double v) { engine.setBandDelayFeedback (v, i); });
        route (band.saturation,    [&engine, i] (double v) { engine.setBandSaturation (v, i); });
        route (band.bitcrush,      [&engine, i] (double v) { engine.setBandBitcrush (v, i); });
        route (band.detune,        [&engine, i] (double v) { engine.setBandDetune (v, i); });
        route (band.panning,       [&engine, i] (double v) { engine.setBandPanning (v, i); });
    }
    // clang-format on

    return routes;
}
