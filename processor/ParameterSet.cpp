/*
 * Fills the record of each parameter with its ID, name, unit, range, default and text conversion.
 * The constructor does this through one local helper, which also appends the record's address to
 * inHostOrder, so the order of the calls is the order of the list. The first 13 entries are
 * global, then come 10 for each band, then 8 for the ducker and the splitter; the second band thus
 * starts at entry 23, counted from 0. The addresses point into the object itself, so they hold
 * only while it stays where it is.
 */
#include "processor/ParameterSet.h"

#include "processor/TextConversions.h"

namespace
{
using Range = juce::NormalisableRange<float>;

/** 20 Hz to 20 kHz in whole hertz, with every octave the same length. */
Range makeFrequencyRange()
{
    // Proportion 0.5 gives 20 * sqrt (1000), about 632 Hz, the geometric middle of the range.
    const auto toHertz = [] (float start, float end, float proportion)
    { return (float) (start * std::exp2 ((double) (proportion * std::log2 (end / start)))); };

    // The limit keeps zero and negative input away from the logarithm and the result within 0..1.
    // 200 Hz gives log2 (10) / log2 (1000), which is a third.
    const auto toProportion = [] (float start, float end, float hertz)
    { return std::log2 (juce::jlimit (start, end, hertz) / start) / std::log2 (end / start); };

    Range range { 20.0f, 20000.0f, toHertz, toProportion };
    // Set afterwards because the constructor that takes conversion functions has no argument for
    // it. Snapping then rounds 632.46 to 632.
    range.interval = 1.0f;
    return range;
}

struct BandDefaults
{
    float time, feel, feedback;
};

// Read by band index without a check, so it needs at least as many entries as there are bands.
constexpr std::array bandDefaults { BandDefaults { 2, 2, 14 }, BandDefaults { 3, 2, 33 }, BandDefaults { 1, 0, 26 } };
} // namespace

ParameterSet::ParameterSet()
{
    using namespace TextConversions;

    // Leaving out the conversion leaves the text functions empty, and ParameterManager::addNew
    // then puts in the two-decimal ones.
    const auto add = [this] (ParamData& record, const juce::String& paramID, const juce::String& name,
                             const juce::String& label, const Range& range, float defaultValue,
                             Conversion conversion = {})
    {
        // The values must follow the order of ParamData's members. ID, name and label are all
        // strings, so swapping two of them would still compile.
        record = { paramID, name, label, range, defaultValue, conversion.toText, conversion.toValue };
        inHostOrder.push_back (&record);
    };

    // The third number is the step, so a switch snaps to 0 or 1 and a note to a whole number from
    // 0 to 4.
    const Range twoStates { 0, 1, 1 }, notes { 0, 4, 1 }, feels { 0, 2, 1 }, percent { 0, 100, 1 };
    const auto hertz = makeFrequencyRange();

    // clang-format off
    //   record             ID                     name              unit  range              default  text
    add (power,             "powerId",             "Power",          "",   twoStates,         1,       onOff);
    add (inputGain,         "inputGainId",         "Input Gain",     "dB", { -24, 24, 0.1f }, 0,       oneDecimal);
    add (outputGain,        "outputGainId",        "Output Gain",    "dB", { -24, 24, 0.1f }, 0,       oneDecimal);
    add (mix,               "mixId",               "Mix",            "%",  percent,           50,      wholeNumber);
    add (haas,              "haasId",              "Haas",           "",   { -50, 50, 1 },    0,       side);
    add (delayPower,        "delayPowerId",        "Power Main",     "",   twoStates,         1,       onOff);
    add (delayPredelayMain, "delayPredelayMainId", "Pre Delay Main", "ms", { 0, 200, 1 },     0,       wholeNumber);
    add (delayTimeMain,     "delayTimeMainId",     "Time Main",      "",   notes,             4,       noteValue);
    add (delayFeelMain,     "delayFeelMainId",     "Feel Main",      "",   feels,             0,       feel);
    add (delayFeedbackMain, "delayFeedbackMainId", "Feedback Main",  "%",  percent,           39,      wholeNumber);
    add (loCut,             "loCutId",             "Low Cut",        "hz", hertz,             20,      frequency);
    add (hiCut,             "hiCutId",             "High Cut",       "hz", hertz,             20000,   frequency);
    add (filterMode,        "filterModeId",        "Filter Mode",    "",   twoStates,         0);

    for (std::size_t i = 0; i < bands.size(); ++i)
    {
        auto& band = bands[i];
        const auto& initial = bandDefaults[i];
        // For i = 0 these make the ID delayPowerBand_1Id and the name Power Band 1. The texts
        // count bands from 1, the engine's index from 0.
        const auto id = "Band_" + juce::String (i + 1) + "Id";
        const auto name = " Band " + juce::String (i + 1);

        add (band.delayPower,    "delayPower" + id,    "Power" + name,    "",   twoStates,         1,                onOff);
        add (band.gain,          "gain" + id,          "Gain" + name,     "dB", { -48, 48, 0.1f }, 0,                oneDecimal);
        add (band.delayTime,     "delayTime" + id,     "Time" + name,     "",   notes,             initial.time,     noteValue);
        add (band.delayFeel,     "delayFeel" + id,     "Feel" + name,     "",   feels,             initial.feel,     feel);
        add (band.delayFeedback, "delayFeedback" + id, "Feedback" + name, "%",  percent,           initial.feedback, wholeNumber);
        add (band.delayAdvanced, "delayAdvanced" + id, "Advanced" + name, "",   twoStates,         0);
        add (band.saturation,    "saturation" + id,    "Sat" + name,      "%",  percent,           0,                wholeNumber);
        add (band.bitcrush,      "bitcrush" + id,      "Bitcrush" + name, "%",  percent,           0,                wholeNumber);
        add (band.detune,        "detune" + id,        "Detune" + name,   "%",  percent,           0,                wholeNumber);
        add (band.panning,       "panning" + id,       "Panning" + name,  "%",  { -100, 100, 1 },  0,                wholeNumber);
    }

    add (duckerAdvanced,     "duckerAdvancedId",     "Show Ducking",         "",   twoStates,        0);
    add (duckerThreshold,    "duckerThresholdId",    "Ducker Threshold",     "db", { -48, 0, 0.1f }, 0);
    // The value is the exponent to which makeEngineRoutes raises 2, so this range covers ratios
    // from 1 to 16.
    add (duckerRatio,        "duckerRatioId",        "Ducker Ratio",         "",   { 0, 4, 1 },      2,    ratio);
    add (duckerAttack,       "duckerAttackId",       "Ducker Attack",        "ms", { 0, 1000, 1 },   0);
    add (duckerHold,         "duckerHoldId",         "Ducker Hold",          "ms", { 0, 100, 1 },    10);
    add (duckerRelease,      "duckerReleaseId",      "Ducker Release",       "ms", { 0, 10000, 1 },  2000);
    add (splitterFrequency1, "splitterFrequency1Id", "Splitter Frequency 1", "Hz", hertz,            200,  oneDecimal);
    add (splitterFrequency2, "splitterFrequency2Id", "Splitter Frequency 2", "Hz", hertz,            4000, oneDecimal);
    // clang-format on
}
