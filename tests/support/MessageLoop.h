#pragma once

#include <juce_events/juce_events.h>

inline void runMessageLoop (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Runs the message loop until the condition holds. Gives up after a time that only a fault would take. */
[[nodiscard]] inline bool waitUntil (const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 2000 && ! condition(); ++attempt)
        runMessageLoop (10);

    return condition();
}

/** Runs the message loop until every message posted so far has arrived, however slow the machine is. */
inline void deliverPostedMessages()
{
    auto hasArrived = false;
    juce::MessageManager::callAsync ([&] { hasArrived = true; });

    while (! hasArrived)
        runMessageLoop (1);
}
