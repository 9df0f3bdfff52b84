#include "processor/TextConversions.h"

#include <array>

namespace TextConversions
{
namespace
{
constexpr std::array onOffTexts { "off", "on" };
constexpr std::array noteValueTexts { "1/1", "1/2", "1/4", "1/8", "1/16" };
constexpr std::array ratioTexts { "1", "2", "4", "8", "16" };

// The spelling of the first text is part of what hosts see and send back, so it stays.
constexpr std::array feelTexts { "STAIGHT", "TRIPLET", "DOTTED" };

/** The framework counts an exponent's digits into an int, and lets it overflow. */
juce::String withBoundedExponent (const juce::String& text)
{
    const juce::String largest ("9999");
    const auto marker = text.indexOfAnyOf ("eE");

    if (marker < 0)
        return text;

    const auto start = marker + (text[marker + 1] == '-' || text[marker + 1] == '+' ? 2 : 1);
    const auto digits = text.substring (start).initialSectionContainingOnly ("0123456789").trimCharactersAtStart ("0");

    return digits.length() > largest.length() ? text.substring (0, start) + largest : text;
}

float readNumber (const juce::String& text) { return (float) readLeadingNumber (text).value_or (0.0); }

juce::String wholeNumberToText (float value) { return juce::String (juce::roundToInt (value)); }

template <int numDecimals>
juce::String decimalsToText (float value)
{
    return juce::String (value, numDecimals);
}

/** The nearest entry; nothing for a value beyond the last. */
template <const auto& texts>
juce::String choiceToText (float value)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (value < (float) i + 0.5f)
            return texts[i];

    return {};
}

/** Anything but an exact match reads as the first entry. */
template <const auto& texts>
float textToChoice (const juce::String& text)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (text == texts[i])
            return (float) i;

    return 0.0f;
}

juce::String onOffToText (float value) { return onOffTexts[value < 0.5f ? 0 : 1]; }

juce::String sideToText (float value)
{
    const auto* suffix = value < 0.0f ? "L" : value > 0.0f ? "R" : "";
    return wholeNumberToText (std::abs (value)) + suffix;
}

float textToSide (const juce::String& text)
{
    const auto number = readNumber (text);
    return text.trimEnd().endsWithChar ('L') ? -std::abs (number) : number;
}

juce::String frequencyToText (float hertz)
{
    if (hertz < 1000.0f)
        return wholeNumberToText (hertz);

    const auto kilohertz = hertz * 0.001;
    return (hertz < 20000.0f ? juce::String (kilohertz, 1) : juce::String (juce::roundToInt (kilohertz))) + "k";
}

float textToFrequency (const juce::String& text)
{
    // Reading stops at the first k of either case, but only a lower-case one means kilohertz.
    const auto hertz = readNumber (text) * (text.containsChar ('k') ? 1000.0f : 1.0f);
    return (float) juce::roundToInt (juce::jlimit (20.0f, 20000.0f, hertz));
}
} // namespace

const Conversion onOff { onOffToText, textToChoice<onOffTexts> };
const Conversion wholeNumber { wholeNumberToText, readNumber };
const Conversion oneDecimal { decimalsToText<1>, readNumber };
const Conversion twoDecimals { decimalsToText<2>, readNumber };
const Conversion side { sideToText, textToSide };
const Conversion noteValue { choiceToText<noteValueTexts>, textToChoice<noteValueTexts> };
const Conversion feel { choiceToText<feelTexts>, textToChoice<feelTexts> };
const Conversion ratio { choiceToText<ratioTexts>, textToChoice<ratioTexts> };
const Conversion frequency { frequencyToText, textToFrequency };

std::optional<double> readLeadingNumber (const juce::String& text)
{
    const auto boundedText = withBoundedExponent (text);
    const auto start = boundedText.getCharPointer().findEndOfWhitespace();
    auto end = start;
    const auto number = juce::CharacterFunctions::readDoubleValue (end);

    if (end == start || std::isnan (number))
        return std::nullopt;

    return number;
}

} // namespace TextConversions
