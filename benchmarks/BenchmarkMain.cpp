#include <juce_gui_basics/juce_gui_basics.h>

#include <benchmark/benchmark.h>

// The editor benchmarks paint real components, which need the framework's
// GUI machinery for the whole run; the others don't mind it.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
