/*
 * Runs the registered benchmarks while JUCE is initialised, unless the command line holds an
 * unrecognised argument.
 */
#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    const juce::ScopedJuceInitialiser_GUI initialiser;
    benchmark::RunSpecifiedBenchmarks();
}
