/*
 * Renders an audio file or the demo loop through the plug-in. The two entry points differ in their
 * source: each hands render() a sample rate, a length and a callback that fills a block from a
 * given position. render() prepares the host, processes the source block by block, and then lets
 * renderTail() feed silence until the plug-in has gone quiet. The result collects in a temporary
 * file, which takes the output's place as the last step.
 */
#include "tools/host/FileRenderer.h"

#include "dsp/Utility.h"
#include "tools/host/DemoLoop.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace
{
constexpr int maxTailSeconds = 60;

/** More than the longest delay, so that no further echo can be on its way. */
constexpr int quietSecondsAtEnd = 6;

using ReadInput = std::function<void (juce::AudioBuffer<float>& block, juce::int64 position)>;

// Feeds in silence a second at a time until six in a row stay at or below the threshold. If
// seconds 0 and 2 are the audible ones, audibleSeconds ends at 3, the loop stops after second 8,
// and 3 seconds are returned. If none is audible, the result is empty.
juce::AudioBuffer<float> renderTail (PluginHost& host, int samplesPerSecond)
{
    juce::AudioBuffer<float> tail (2, maxTailSeconds * samplesPerSecond);
    tail.clear();
    int audibleSeconds = 0;

    for (int second = 0; second < std::min (maxTailSeconds, audibleSeconds + quietSecondsAtEnd); ++second)
    {
        // Refers to the tail's own memory, so the host writes straight into the tail.
        juce::AudioBuffer<float> block (tail.getArrayOfWritePointers(), 2, second * samplesPerSecond, samplesPerSecond);
        host.process (block);

        if (block.getMagnitude (0, samplesPerSecond) > AudioDev::Utility::AMP_96_DB)
            audibleSeconds = second + 1;
    }

    // The last argument keeps the samples while the quiet end is cut off.
    tail.setSize (2, audibleSeconds * samplesPerSecond, true);
    return tail;
}

/** Renaming over a folder, a device or a write-protected file would do harm. */
bool isReplaceable (const juce::File& file)
{
    const std::filesystem::path path (file.getFullPathName().toWideCharPointer());
    std::error_code error;
    return ! file.exists() || (std::filesystem::is_regular_file (path, error) && file.hasWriteAccess());
}

void render (PluginHost& host, double sampleRate, juce::int64 length, const ReadInput& read, const juce::File& output)
{
    const auto require = [&] (bool succeeded)
    {
        if (! succeeded)
            throw HostError ("cannot write " + output.getFullPathName());
    };

    require (isReplaceable (output));

    // Its destructor deletes the temporary file if anything below throws.
    const juce::TemporaryFile temporary (output);
    auto stream = temporary.getFile().createOutputStream();
    require (stream != nullptr);

    // The writer takes over the stream, so this reference serves to ask for its status, and only
    // until writer.reset().
    const auto& file = *stream;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (stream.release(), sampleRate, 2, 32, {}, 0));

    const auto write = [&] (const juce::AudioBuffer<float>& block)
    { require (writer->writeFromAudioSampleBuffer (block, 0, block.getNumSamples())); };

    host.prepare (sampleRate);

    for (juce::int64 position = 0; position < length; position += PluginHost::blockSize)
    {
        // The last block may be shorter: a length of 600 gives 256, 256 and 88.
        juce::AudioBuffer<float> block (2, (int) std::min<juce::int64> (PluginHost::blockSize, length - position));
        read (block, position);
        host.process (block);
        write (block);
    }

    write (renderTail (host, (int) sampleRate));
    require (writer->flush() && file.getStatus().wasOk());
    // Deleting the writer closes the file, which has to happen before it can replace the output.
    writer.reset();
    require (temporary.overwriteTargetFileWithTemporary());
}
} // namespace

void renderFile (PluginHost& host, const juce::File& input, const juce::File& output)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (input.createInputStream()));

    // The upper limit also keeps the tail within an int: 60 * 768000 = 46080000 samples per
    // channel.
    if (reader == nullptr || reader->sampleRate < 1000.0 || reader->sampleRate > 768000.0)
        throw HostError ("cannot read " + input.getFullPathName() + " as audio");

    if (input == output)
        throw HostError ("the output would replace the input");

    // With both flags set, a mono file fills both channels.
    const auto read = [&] (juce::AudioBuffer<float>& block, juce::int64 position)
    { reader->read (&block, 0, block.getNumSamples(), position, true, true); };

    render (host, reader->sampleRate, reader->lengthInSamples, read, output);
}

void renderDemoLoop (PluginHost& host, const juce::File& output)
{
    constexpr auto sampleRate = 48000.0;
    const auto loop = synthesiseDemoLoop (sampleRate, host.tempo.value_or (120.0));

    const auto read = [&] (juce::AudioBuffer<float>& block, juce::int64 position)
    {
        for (const auto channel : { 0, 1 })
            block.copyFrom (channel, 0, loop, channel, (int) position, block.getNumSamples());
    };

    render (host, sampleRate, loop.getNumSamples(), read, output);
}
