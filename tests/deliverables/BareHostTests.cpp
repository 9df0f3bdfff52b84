// The built files behind their own binary interfaces. JUCE's hosting classes are too polite to show these faults:
// they activate every bus and keep to the block size that they announce.

#include "tests/support/Audio.h"
#include "tests/support/DirectHost.h"
#include "tests/support/HeapWatch.h"

#include <gtest/gtest.h>

namespace
{
constexpr double sampleRate = 48000.0;
// Both bare hosts announce this as the longest block; the tests then exceed it with 4099 and 9001
// frames.
constexpr int announcedLength = 256;

/** Noise in blocks of these lengths, in turn, must come out as it does from the processor without a wrapper. */
void expectTheProcessorsOwnSound (auto& host, const std::vector<int>& blockLengths, int numOutputs = 2)
{
    DirectHost reference;
    // The bare hosts report no tempo, so the reference must not have one either, or its echoes
    // could fall on other frames.
    reference.tempo = std::nullopt;
    reference.prepare (sampleRate);

    auto audio = makeNoise (50000);
    // Has to come before the loop, which overwrites the noise in place.
    const auto expected = play (reference, audio);
    // Two silent renders would compare equal, so the reference must be audible.
    ASSERT_GT (expected.getMagnitude (0, expected.getNumSamples()), 0.1f);

    for (int start = 0, turn = 0; start < audio.getNumSamples(); ++turn)
    {
        // The lengths go round in turn, and the last block is cut to what is left. With 256, 4099,
        // 1 and 9001 a round takes 13357 frames, so the fourth round ends with 5573 frames instead
        // of 9001.
        const auto length = blockLengths[(std::size_t) turn % blockLengths.size()];
        Buffer block (audio.getArrayOfWritePointers(), 2, start, std::min (length, audio.getNumSamples() - start));
        host.process (block);
        start += length;
    }

    for (int channel = 0; channel < numOutputs; ++channel)
        EXPECT_TRUE (samplesOf (audio, channel) == samplesOf (expected, channel)) << "channel " << channel;
}

void expectLongBlocksToPlay (auto& host, int numOutputs = 2)
{
    expectTheProcessorsOwnSound (host, { announcedLength, 4099, 1, 9001 }, numOutputs);

#if JUCE_LINUX
    auto block = makeNoise (announcedLength);
    // Starts after the block is made, so that the block's own memory is not counted.
    const HeapWatch heap;
    host.process (block);
    EXPECT_EQ (heap.bytesAllocated, 0u) << "only a long block may allocate";
#endif
}
} // namespace

#ifdef QUORRIX_VST3_FILE
    #include <pluginterfaces/vst/ivstaudioprocessor.h>
    #include <pluginterfaces/vst/ivstcomponent.h>

namespace
{
using namespace Steinberg;

/** Activates only the buses that ask for it. */
class BareVst3Host
{
public:
    // Keeps to the order of the VST3 protocol: module entry, factory, initialize, buses, setup,
    // active, processing. The destructor goes back the same way.
    BareVst3Host()
    {
    #if JUCE_WINDOWS
        library.open (QUORRIX_VST3_FILE);
        call<bool> ("InitDll");
    #else
        // Here the path is a bundle folder, so the library is searched for inside it.
        library.open (
            juce::File (QUORRIX_VST3_FILE).findChildFiles (juce::File::findFiles, true, "*.so")[0].getFullPathName());
        call<bool> ("ModuleEntry", library.getNativeHandle());
    #endif

        auto* factory = call<IPluginFactory*> ("GetPluginFactory");
        PClassInfo effectClass;
        // Takes the factory's first class for the component, so the audio effect has to be
        // registered ahead of any other class.
        factory->getClassInfo (0, &effectClass);
        factory->createInstance (effectClass.cid, Vst::IComponent_iid, (void**) &component);
        factory->release();

        component->initialize (nullptr);
        component->queryInterface (Vst::IAudioProcessor_iid, (void**) &processor);

        // A bus without the default flag stays inactive, so the sound tests show what a plug-in
        // does on the buses it asked for itself.
        for (const auto direction : { Vst::kInput, Vst::kOutput })
            if (getBus (direction).flags & Vst::BusInfo::kDefaultActive)
                component->activateBus (Vst::kAudio, direction, 0, true);

        Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, announcedLength, sampleRate };
        processor->setupProcessing (setup);
        component->setActive (true);
        processor->setProcessing (true);
    }

    // The module's exit function must run while the library is still loaded; the member unloads it
    // only after this body.
    ~BareVst3Host()
    {
        processor->setProcessing (false);
        component->setActive (false);
        component->terminate();
        processor->release();
        component->release();

    #if JUCE_WINDOWS
        call<bool> ("ExitDll");
    #else
        call<bool> ("ModuleExit");
    #endif
    }

    Vst::BusInfo getBus (Vst::BusDirection direction) const
    {
        Vst::BusInfo bus {};
        component->getBusInfo (Vst::kAudio, direction, 0, bus);
        return bus;
    }

    void process (Buffer& block)
    {
        std::array channels { block.getWritePointer (0), block.getWritePointer (1) };

        Vst::AudioBusBuffers bus;
        bus.numChannels = 2;
        bus.channelBuffers32 = channels.data();

        Vst::ProcessData data;
        data.numSamples = block.getNumSamples();
        data.numInputs = data.numOutputs = 1;
        // Input and output are the same bus, so the plug-in works in place. No process context is
        // set, so it learns no tempo.
        data.inputs = data.outputs = &bus;
        processor->process (data);
    }

private:
    template <typename Result, typename... Arguments>
    Result call (const char* name, Arguments... arguments)
    {
        // The result and argument types form the signature of the cast, so a call must spell them
        // just as the export declares them.
        return reinterpret_cast<Result (PLUGIN_API*) (Arguments...)> (library.getFunction (name)) (arguments...);
    }

    juce::DynamicLibrary library;
    Vst::IComponent* component = nullptr;
    Vst::IAudioProcessor* processor = nullptr;
};
} // namespace

TEST (BareVst3, SoundsOnTheBusesThatAreActiveByDefault)
{
    BareVst3Host host;

    for (const auto& [direction, name] : { std::pair { Vst::kInput, "Input" }, { Vst::kOutput, "Output" } })
    {
        const auto bus = host.getBus (direction);
        EXPECT_EQ (juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) bus.name)), name);
        EXPECT_EQ (bus.channelCount, 2);
    }

    expectTheProcessorsOwnSound (host, { announcedLength });
}

TEST (BareVst3, PlaysBlocksLongerThanAnnounced)
{
    BareVst3Host host;
    expectLongBlocksToPlay (host);
}
#endif

#ifdef QUORRIX_VST_FILE
    #include <pluginterfaces/vst2.x/aeffectx.h>

namespace
{
/** Passes a null pointer for each output that it has no use for, as some hosts do on a mono track. */
class BareVst2Host
{
public:
    explicit BareVst2Host (int outputsInUse) : numOutputs (outputsInUse)
    {
        // Answers the version query with 2400, for VST 2.4, and anything else with 0. That
        // includes the request for the time, so no tempo reaches the plug-in. The plug-in may call
        // this from within VSTPluginMain, before effect is set, so it relies on no member.
        const audioMasterCallback answer = [] (AEffect*, int opcode, int, auto value, void*, float) -> decltype (value)
        { return opcode == audioMasterVersion ? 2400 : 0; };

        effect = reinterpret_cast<AEffect* (*) (audioMasterCallback)> (library.getFunction ("VSTPluginMain")) (answer);

        dispatch (effOpen);
        dispatch (effSetSampleRate, 0, (float) sampleRate);
        dispatch (effSetBlockSize, announcedLength);
        dispatch (effMainsChanged, 1);
    }

    ~BareVst2Host()
    {
        dispatch (effMainsChanged, 0);
        dispatch (effClose);
    }

    void process (Buffer& block)
    {
        // Unused entries stay null. With one output in use, outputs[0] is the left channel and
        // outputs[1] is null, while both inputs are still there. The outputs share the inputs'
        // memory, so this works in place too.
        std::array<float*, 64> inputs { block.getWritePointer (0), block.getWritePointer (1) }, outputs {};
        std::copy_n (inputs.begin(), numOutputs, outputs.begin());
        effect->processReplacing (effect, inputs.data(), outputs.data(), block.getNumSamples());
    }

private:
    void dispatch (int opcode, int value = 0, float option = 0.0f)
    {
        effect->dispatcher (effect, opcode, 0, value, nullptr, option);
    }

    const int numOutputs;
    juce::DynamicLibrary library { QUORRIX_VST_FILE };
    AEffect* effect = nullptr;
};
} // namespace

TEST (BareVst2, PlaysBlocksLongerThanAnnounced)
{
    for (const auto numOutputs : { 2, 1 })
    {
        SCOPED_TRACE (numOutputs);
        BareVst2Host host (numOutputs);
        expectLongBlocksToPlay (host, numOutputs);
    }
}
#endif
