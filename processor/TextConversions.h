#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** How parameter values are shown and how typed texts are read. Pure functions, for any thread. */
namespace TextConversions
{

struct Conversion
{
    juce::String (*toText) (float rawValue) = nullptr;
    float (*toValue) (const juce::String& text) = nullptr;
};

extern const Conversion onOff;       ///< "off", "on"
extern const Conversion wholeNumber; ///< "39"
extern const Conversion oneDecimal;  ///< "-24.0"
extern const Conversion twoDecimals; ///< "2000.00"
extern const Conversion side;        ///< "20L", "0", "15R"
extern const Conversion noteValue;   ///< "1/1" to "1/16"
extern const Conversion feel;        ///< straight, triplet, dotted
extern const Conversion ratio;       ///< "1" to "16"
extern const Conversion frequency;   ///< "999", "12.3k", "20k"

/** The number that starts the text, if one does. It may be infinite, but is never NaN. */
std::optional<double> readLeadingNumber (const juce::String& text);

} // namespace TextConversions
