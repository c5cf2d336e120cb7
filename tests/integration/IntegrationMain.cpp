#include "HostedKit.h"

#include <gtest/gtest.h>

// JUCE's message machinery must exist for the whole run: plug-in instances are
// created and destroyed on this thread, as a host's message thread would.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    kithost::HostSession session;
    return RUN_ALL_TESTS();
}
