/*
 * Measures one editor tick, update plus redraw, at single and double editor size. The host first
 * plays three seconds of noise, then each iteration feeds it one more block off the clock before
 * the timed work.
 */
#include "editor/PluginEditor.h"
#include "tests/support/Audio.h"
#include "tests/support/DirectHost.h"
#include "tests/support/Picture.h"

#include <benchmark/benchmark.h>

namespace
{
/** One poll, and the painting of all that it asks to have repainted, with 20 ms of noise between two ticks. */
void editorTick (benchmark::State& state)
{
    const juce::File dataHome = juce::File::createTempFile ("data");
    // Set before the host and editor exist, so that a lookup of this variable by them finds the
    // temporary path.
    setenv ("XDG_DATA_HOME", dataHome.getFullPathName().toRawUTF8(), 1);

    DirectHost host;
    host.prepare (48000.0);
    play (host, makeNoise (3 * 48000));

    const auto scale = (int) state.range (0);
    TemplateEffectAudioProcessorEditor editor (host.processor);
    editor.setSize (750 * scale, 575 * scale);

    auto& content = dynamic_cast<GrovemontEditorComponent&> (*editor.getChildComponent (0));
    auto& repaints = RepaintLog::attachTo (editor);
    Picture screen (editor);

    auto noise = makeNoise (48000);
    int position = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        Buffer block;
        // Starts run from 0 to 47040 and wrap after 50 blocks; the copy keeps processing from
        // overwriting the noise.
        block.makeCopyOf (Buffer (noise.getArrayOfWritePointers(), 2, 960 * (position++ % 50), 960));
        host.process (block);
        state.ResumeTiming();

        content.updateGuiFromProcessor();
        screen.redraw (editor, repaints.take());
    }

    dataHome.deleteRecursively();
}
} // namespace

BENCHMARK (editorTick)->ArgName ("scale")->Arg (1)->Arg (2)->Unit (benchmark::kMillisecond);
