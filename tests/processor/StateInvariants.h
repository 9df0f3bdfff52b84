#pragma once

#include "tests/support/DirectHost.h"

/** Restores any bytes, and says what has gone wrong; nothing if the processor is still sound: every parameter
    in its range, and a state that another instance takes over completely.
*/
inline std::string restoreAndFindDamage (DirectHost& host, DirectHost& other, const juce::MemoryBlock& block)
{
    const juce::Identifier marker ("notRestored");

    host.restore (block);
    other.processor.setStateProperty (marker, true);
    other.restore (host.save());

    if (! other.processor.getStateProperty (marker).isVoid() && host.processor.getStateProperty (marker).isVoid())
        return "its own state is refused";

    for (const auto* record : host.processor.parameterSet.inHostOrder)
    {
        const auto value = host.getRawValue (record->paramID);

        if (! (value >= record->range.start && value <= record->range.end))
            return record->paramID.toStdString() + " is out of range";

        if (other.getRawValue (record->paramID) != value)
            return record->paramID.toStdString() + " does not survive saving";
    }

    return {};
}
