#include "tests/processor/StateInvariants.h"

#include <iostream>

namespace
{
void require (bool holds, const juce::String& complaint)
{
    if (! holds)
    {
        std::cerr << complaint << '\n';
        std::abort();
    }
}
} // namespace

/** For libFuzzer: the input is tried as a block, as a block's text, and as a typed value of every parameter. */
extern "C" int LLVMFuzzerTestOneInput (const char* data, std::size_t size)
{
    // Never destroyed: at exit JUCE's own statics would be gone first.
    static auto& host = *new DirectHost();
    static auto& other = *new DirectHost();
    static const auto initialState = host.save();

    const std::string bytes (data, size);
    host.restore (initialState);

    for (const auto& block : { juce::MemoryBlock (data, size), makeStateBlock (bytes) })
    {
        const auto damage = restoreAndFindDamage (host, other, block);
        require (damage.empty(), damage);
    }

    if (size > 64 || ! juce::CharPointer_UTF8::isValidString (bytes.c_str(), (int) size))
        return 0;

    for (const auto* parameter : host.processor.getParameters())
    {
        const auto value = parameter->getValueForText (bytes);
        require (value >= 0.0f && value <= 1.0f, parameter->getName (100) + " reads a value outside its range");
        require (parameter->getText (value, 100).isNotEmpty(), parameter->getName (100) + " has no text");
    }

    return 0;
}
