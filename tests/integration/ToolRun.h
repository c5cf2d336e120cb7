#pragma once

#include <juce_core/juce_core.h>

// Runs the command-line host as a user would, with its exit code and
// everything it printed.
struct ToolRun
{
    int exitCode = -1;
    juce::String output;
};

inline ToolRun runTool (const juce::StringArray& args)
{
    juce::StringArray command { KIT_RENDER_TOOL };
    command.addArray (args);
    juce::ChildProcess process;
    ToolRun run;
    if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return run;
    run.output = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    run.exitCode = static_cast<int> (process.getExitCode());
    return run;
}
