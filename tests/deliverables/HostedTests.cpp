/*
 * Checks the built plug-ins through JUCE's hosting classes: identity, parameters, sound, tempo,
 * automation, bypass and saved states. The tests take their host from the Hosted fixture, and the
 * suite is instantiated here for each format that was built. Sound is compared with reference
 * renders, with the input itself or by the frame of the first echo. The Linux run writes its saved
 * states to a folder from which the Windows run restores them, so the Linux run has to come first.
 */
#include "tests/deliverables/Hosted.h"
#include "tests/support/ReferenceRender.h"

namespace
{
/** ID, name and unit; then the texts of the default, the lowest and the highest value. */
juce::StringArray getExpectedParameters()
{
    // These 13 rows, ten for each of three bands and eight at the end make the 51. Their order is
    // the host's, and they are compared letter for letter, down to db, dB, hz and Hz.
    juce::StringArray rows { "powerId|Power||on|off|on",
                             "inputGainId|Input Gain|dB|0.0|-24.0|24.0",
                             "outputGainId|Output Gain|dB|0.0|-24.0|24.0",
                             "mixId|Mix|%|50|0|100",
                             "haasId|Haas||0|50L|50R",
                             "delayPowerId|Power Main||on|off|on",
                             "delayPredelayMainId|Pre Delay Main|ms|0|0|200",
                             "delayTimeMainId|Time Main||1/16|1/1|1/16",
                             "delayFeelMainId|Feel Main||STAIGHT|STAIGHT|DOTTED",
                             "delayFeedbackMainId|Feedback Main|%|39|0|100",
                             "loCutId|Low Cut|hz|20|20|20k",
                             "hiCutId|High Cut|hz|20k|20|20k",
                             "filterModeId|Filter Mode||0.00|0.00|1.00" };

    // Fills in the placeholders, so that the time row of band 2 becomes delayTimeBand_2Id|Time
    // Band 2||1/8|1/1|1/16.
    for (const auto& [band, time, feel, feedback] :
         { std::array { "1", "1/4", "DOTTED", "14" }, { "2", "1/8", "DOTTED", "33" }, { "3", "1/2", "STAIGHT", "26" } })
        for (const juce::String row :
             { "delayPowerBand_#Id|Power Band #||on|off|on", "gainBand_#Id|Gain Band #|dB|0.0|-48.0|48.0",
               "delayTimeBand_#Id|Time Band #||$time|1/1|1/16", "delayFeelBand_#Id|Feel Band #||$feel|STAIGHT|DOTTED",
               "delayFeedbackBand_#Id|Feedback Band #|%|$back|0|100",
               "delayAdvancedBand_#Id|Advanced Band #||0.00|0.00|1.00", "saturationBand_#Id|Sat Band #|%|0|0|100",
               "bitcrushBand_#Id|Bitcrush Band #|%|0|0|100", "detuneBand_#Id|Detune Band #|%|0|0|100",
               "panningBand_#Id|Panning Band #|%|0|-100|100" })
            rows.add (
                row.replace ("#", band).replace ("$time", time).replace ("$feel", feel).replace ("$back", feedback));

    rows.addArray (
        { "duckerAdvancedId|Show Ducking||0.00|0.00|1.00", "duckerThresholdId|Ducker Threshold|db|0.00|-48.00|0.00",
          "duckerRatioId|Ducker Ratio||4|1|16", "duckerAttackId|Ducker Attack|ms|0.00|0.00|1000.00",
          "duckerHoldId|Ducker Hold|ms|10.00|0.00|100.00", "duckerReleaseId|Ducker Release|ms|2000.00|0.00|10000.00",
          "splitterFrequency1Id|Splitter Frequency 1|Hz|200.0|20.0|20000.0",
          "splitterFrequency2Id|Splitter Frequency 2|Hz|4000.0|20.0|20000.0" });
    return rows;
}

/** The frame at which an impulse first comes back, once the delay times have settled. */
int findFirstEcho (PluginHost& host)
{
    play (host, makeSilence (48000));

    auto impulse = makeSilence (48000);
    impulse.setSample (0, 0, 0.5f);

    const auto output = samplesOf (play (host, impulse), 0);
    // Without a sample above 0.01 this gives 48000, the length of the output. An impulse passed
    // straight through would give 0.
    return (int) (std::find_if (output.begin(), output.end(), [] (float x) { return std::abs (x) > 0.01f; })
                  - output.begin());
}

/** The settings of this render are the ones that get saved. */
const auto savedScene = "limited";

void expectSoundOfSavedScene (PluginHost& host)
{
    ReferenceRender scene (savedScene);
    // Only the tempo stays, because it comes from the host and is not saved; the other opening
    // settings must come from the restored state.
    std::erase_if (scene.changes[0], [] (const auto& change) { return change.first != "tempo"; });
    scene.check (host);
}
} // namespace

// Serves the Hosted tests in HostedEditorTests.cpp as well, so the two have to be linked together.
INSTANTIATE_TEST_SUITE_P (File, Hosted, testing::ValuesIn (Hosted::getFormats()),
                          [] (auto& test) { return test.param; });

TEST_P (Hosted, CarriesItsIdentity)
{
    const auto description = plugin.getPluginDescription();

    EXPECT_EQ (description.descriptiveName, "Quorrix ZK");
    EXPECT_EQ (description.manufacturerName, "Korvane");
    EXPECT_TRUE (description.version.startsWith ("1.0.0")) << description.version;
    EXPECT_TRUE (isVst3() || description.uniqueId == (int) juce::ByteOrder::bigEndianInt ("Qrx2"));
    EXPECT_FALSE (description.isInstrument || plugin.acceptsMidi() || plugin.producesMidi());
    EXPECT_EQ (plugin.getTailLengthSeconds(), 0.0);
}

TEST_P (Hosted, ListsThe51Parameters)
{
    auto parameters = plugin.getParameters();
    // getHostedParameter still counts the bypass, so it must come after the 51 for the index i to
    // fit both lists.
    parameters.removeFirstMatchingValue (plugin.getBypassParameter());

    const auto expected = getExpectedParameters();
    ASSERT_EQ (parameters.size(), 51);

    for (int i = 0; i < parameters.size(); ++i)
    {
        auto& parameter = *plugin.getHostedParameter (i);
        const auto id = expected[i].upToFirstOccurrenceOf ("|", false, false);
        juce::StringArray row { id, parameter.getName (100), parameter.getLabel() };

        // VST 2.4 has no notion of a default other than the value at the start.
        const auto defaultValue = isVst3() ? parameter.getDefaultValue() : parameter.getValue();

        // Values are normalised, so 0 and 1 are the ends of the range: -24.0 and 24.0 for the
        // input gain.
        for (const auto value : { defaultValue, 0.0f, 1.0f })
        {
            parameter.setValue (value);
            row.add (parameter.getCurrentValueAsText());
        }

        EXPECT_EQ (row.joinIntoString ("|"), expected[i]);
        EXPECT_TRUE (parameter.isAutomatable());

        // What a project's automation lanes refer to.
        EXPECT_EQ (parameter.getParameterID(), juce::String (isVst3() ? id.hashCode() & 0x7fffffff : i));
    }
}

TEST_P (Hosted, RendersTheReferenceScene) { ReferenceRender ("everything-on").check (host); }

TEST_P (Hosted, EchoesFollowTheHostsTempoAndKeepItWhenThereIsNone)
{
    // Leaves only band 3, which gives a single echo without feedback.
    for (const auto* id : { "delayPowerBand_1Id", "delayPowerBand_2Id", "delayFeedbackBand_3Id" })
        host.setRawValue (id, 0.0f);

    host.prepare (48000.0);

    // Band 3 is at a half note.
    for (const auto& [tempo, frame] :
         { std::pair<std::optional<double>, int> { 160.0, 36000 }, { 240.0, 24000 }, { {}, 24000 } })
    {
        // A half note is two beats: 2 x 60 / 160 = 0.75 s, or 36000 frames at 48 kHz, and 0.5 s or
        // 24000 frames at 240. Without a tempo the processor does not call setBpm, so the last one
        // stays in force.
        host.tempo = tempo;
        EXPECT_EQ (findFirstEcho (host), frame);
    }
}

TEST_P (Hosted, AutomationIsHeardInTheNextBlock)
{
    const auto block = makeNoise (PluginHost::blockSize);
    host.prepare (48000.0);

    EXPECT_LT (play (host, block).getMagnitude (0, block.getNumSamples()), 1e-6f);
    host.setRawValue ("powerId", 0.0f);
    // With the power off the block must equal the input from its first sample, which leaves no
    // room for a fade or a late change.
    EXPECT_EQ (play (host, block), block);
}

TEST_P (Hosted, TheHostsBypassPassesAudioUnchanged)
{
    const auto input = makeNoise (30000);
    host.prepare (48000.0);

    for (const auto isBypassed : { true, false })
    {
        // The protocol's own number for effSetBypass, which our host and our plug-in could otherwise both get wrong.
#if JUCE_PLUGINHOST_VST
        if (! isVst3())
            juce::VSTPluginFormat::dispatcher (&plugin, 44, 0, isBypassed, nullptr, 0.0f);
#endif

        if (isVst3())
            plugin.getBypassParameter()->setValue (isBypassed);

        // Output equals input under bypass and differs once bypass ends, so a switch that did
        // nothing would fail one of the two passes.
        EXPECT_EQ (play (host, input) == input, isBypassed);
    }
}

TEST_P (Hosted, AStateSavedInOneInstanceSoundsTheSameInAnother)
{
    // Rendering leaves the scene's settings in the plug-in, ready to be saved.
    ReferenceRender (savedScene).render (host);
    const auto state = saveState (plugin);

    PluginHost other (getFile());
    restoreState (other.getPlugin(), state);
    expectSoundOfSavedScene (other);
    // The default is 4000 Hz, so this cannot pass on defaults alone.
    EXPECT_EQ (other.getRawValue ("splitterFrequency2Id"), 9000.0f);

#if JUCE_LINUX
    juce::File (QUORRIX_SAVED_STATES)
        .getChildFile (GetParam() + ".state")
        .replaceWithData (state.getData(), state.getSize());
#endif
}

#if JUCE_WINDOWS
TEST_P (Hosted, RestoresAStateSavedOnLinux)
{
    juce::MemoryBlock state;
    ASSERT_TRUE (juce::File (QUORRIX_SAVED_STATES).getChildFile (GetParam() + ".state").loadFileAsData (state));

    restoreState (plugin, state);
    expectSoundOfSavedScene (host);
}
#endif
