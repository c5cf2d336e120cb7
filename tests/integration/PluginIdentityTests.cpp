/*
 * Loads the VST3 and checks what a host reads from it before any audio: its description, that it
 * takes MIDI but sends none, nine enabled output buses and no input bus, its reported tail length,
 * and a parameter list that ends with the wrapper's bypass.
 */
#include "HostedPluginFixture.h"

TEST (PluginIdentity, HostSeesNameVendorCategoryAndNineOutputBuses)
{
    auto kit = loadKit();
    ASSERT_NE (kit, nullptr);
    const auto& desc = kit->description();
    EXPECT_EQ (desc.name, "ZANTORIK-KIT");
    EXPECT_EQ (desc.manufacturerName, "ORVIKSTRAND DSP");
    EXPECT_EQ (desc.category, "Instrument|Drum");
    EXPECT_EQ (desc.version, "1.0");
    EXPECT_TRUE (desc.isInstrument);

    auto& plugin = kit->instance();
    EXPECT_TRUE (plugin.acceptsMidi());
    EXPECT_FALSE (plugin.producesMidi());
    EXPECT_EQ (plugin.getBusCount (true), 0);
    // Nine buses: a stereo main and eight mono direct outputs, 2 + 8 = 10 channels in all.
    ASSERT_EQ (plugin.getBusCount (false), 9);

    const char* expectedNames[] = { "MAIN", "TM 01", "TM 02", "TM 03", "TM 04", "TM 05", "TM 06", "TM 07", "TM 08" };
    for (int b = 0; b < 9; ++b)
    {
        auto* bus = plugin.getBus (false, b);
        ASSERT_NE (bus, nullptr);
        EXPECT_EQ (bus->getName(), expectedNames[b]);
        EXPECT_EQ (bus->getNumberOfChannels(), b == 0 ? 2 : 1) << expectedNames[b];
        EXPECT_TRUE (bus->isEnabled()) << expectedNames[b];
    }
    EXPECT_EQ (plugin.getTotalNumOutputChannels(), 10);
    EXPECT_NEAR (plugin.getTailLengthSeconds(), 18.48068, 1.0e-3);
}

TEST (PluginIdentity, NoMidiControllerStandInParameters)
{
    // The wrapper must not invent 2048 MIDI-CC parameters; the host sees the
    // plug-in's own parameters and the wrapper's bypass only.
    auto kit = loadKit();
    ASSERT_NE (kit, nullptr);
    const auto& params = kit->instance().getParameters();
    for (auto* p : params)
        EXPECT_FALSE (p->getName (64).startsWith ("MIDI CC")) << p->getName (64);
    ASSERT_FALSE (params.isEmpty());
    EXPECT_EQ (params.getLast()->getName (64), "Bypass");
}
