// The editing commands: what each changes, that one gesture is one undo step
// which restores the kit exactly, and the rules around selection, auditions,
// clipboards and undo.

#include "PatchLine.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace
{
// Looks up a control's index from its token, so the cases below name engine controls instead of
// hard-coding their positions.
int controlIndex (const char* token)
{
    return kit::controls::indexForToken (token);
}

// The kit as undo sees it: the selection and the edit mode belong to the
// editor's context and are never recorded.
std::string recordedContent (const KitProcessor& p)
{
    std::istringstream lines (p.kit().serialize());
    std::string line, kept;
    // rfind at position 0 only matches at the start of a line, so just the lines beginning with
    // SEL or MODE are dropped and the rest keep their order.
    while (std::getline (lines, line))
        if (line.rfind ("SEL ", 0) != 0 && line.rfind ("MODE ", 0) != 0)
            kept += line + "\n";
    return kept;
}

// A kit with something in it, so commands have content to change and undo.
void prepareKit (KitProcessor& p)
{
    // Voice 0 gets trigs on steps 0, 4, 8 and 12 and an accent on step 4; voice 2 gets a trig on
    // step 3.
    for (int step : { 0, 4, 8, 12 })
        p.toggleTrig (0, step);
    p.toggleTrig (2, 3);
    p.toggleAccent (0, 4);
    p.selectEditTool (kit::EditMode::Lock);
    p.selectCell (0, 8);
    // With step 8 of voice 0 selected in lock mode, the cutoff and macro 0 become locks on that
    // step, which the clear-lock cases below then remove.
    p.setEngineControl (0, controlIndex ("vcf_cutoff"), 640.0);
    p.setPerformance (0, 0, 0.7f);
    p.clearSelection();
    p.selectEditTool (kit::EditMode::Lock); // back to trig editing
}

// One editing command under test: its trace name, the call made inside a gesture, and a check that
// the kit shows the change.
struct CommandCase
{
    const char* name;
    std::function<void (KitProcessor&)> command;
    std::function<bool (const KitProcessor&)> applied;
};

const std::vector<CommandCase>& commandCases()
{
    // Each case starts from prepareKit, so its check must differ from that kit. Nudging lane 1 by
    // -3 is expected to give 13, so a prepared lane starts at 16. The chain case expects exactly
    // {3}, so the prepared chain is empty.
    static const std::vector<CommandCase> cases = {
        { "toggle trig", [] (KitProcessor& p) { p.toggleTrig (5, 7); }, [] (const KitProcessor& p) { return p.kit().getTrig (0, 5, 7); } },
        { "toggle accent", [] (KitProcessor& p) { p.toggleAccent (0, 0); }, [] (const KitProcessor& p) { return p.kit().getAccent (0, 0, 0); } },
        { "click a step", [] (KitProcessor& p) { p.cellClicked (6, 2); }, [] (const KitProcessor& p) { return p.kit().getTrig (0, 6, 2); } },
        { "lane length", [] (KitProcessor& p) { p.setLength (1, 12); }, [] (const KitProcessor& p) { return p.kit().getLength (0, 1) == 12; } },
        { "nudge length", [] (KitProcessor& p) { p.nudgeLength (1, -3); }, [] (const KitProcessor& p) { return p.kit().getLength (0, 1) == 13; } },
        { "engine control", [] (KitProcessor& p) { p.setEngineControl (4, controlIndex ("vca_decay"), 1.5); },
          [] (const KitProcessor& p) { return std::abs (p.kit().getEnginePatch (4).vcaDecay - 1.5f) < 1.0e-4f; } },
        { "engine lock", [] (KitProcessor& p) { p.selectEditTool (kit::EditMode::Lock); p.selectCell (0, 4); p.setEngineControl (0, controlIndex ("vco1_level"), 0.3); },
          [] (const KitProcessor& p) { return p.kit().isEngineControlLocked (0, 0, 4, controlIndex ("vco1_level")); } },
        { "macro default", [] (KitProcessor& p) { p.setPerformance (2, 1, 0.1f); }, [] (const KitProcessor& p) { return p.kit().getVoiceDefault (2, 1) == 0.1f; } },
        { "macro lock", [] (KitProcessor& p) { p.selectEditTool (kit::EditMode::Lock); p.selectCell (0, 12); p.setPerformance (0, 2, 0.2f); },
          [] (const KitProcessor& p) { return p.kit().isStepLocked (0, 0, 12, 2); } },
        { "gain", [] (KitProcessor& p) { p.setGain (3, 1.8f); }, [] (const KitProcessor& p) { return std::abs (p.kit().getGain (3) - 1.8f) < 1.0e-4f; } },
        { "volume", [] (KitProcessor& p) { p.setVol (1, 0.4f); }, [] (const KitProcessor& p) { return p.kit().getVol (1) == 0.4f; } },
        { "pan", [] (KitProcessor& p) { p.setPan (1, -0.5f); }, [] (const KitProcessor& p) { return p.kit().getPan (1) == -0.5f; } },
        { "clamp", [] (KitProcessor& p) { p.setClamp (7, true); }, [] (const KitProcessor& p) { return p.kit().getClamp (7); } },
        { "routing", [] (KitProcessor& p) { p.cycleRouting (6); }, [] (const KitProcessor& p) { return p.kit().getRouting (6) == kit::Output::Direct; } },
        { "whole patch", [] (KitProcessor& p) { p.setEnginePatch (5, costliestPatch()); },
          [] (const KitProcessor& p) { return kit::samePatchAsWritten (p.kit().getEnginePatch (5), costliestPatch()); } },
        { "clear step locks", [] (KitProcessor& p) { p.clearStepLocks (0, 8); }, [] (const KitProcessor& p) { return ! p.kit().isStepEdited (0, 0, 8); } },
        { "clear macro lock", [] (KitProcessor& p) { p.clearPerformanceLock (0, 8, 0); }, [] (const KitProcessor& p) { return ! p.kit().isStepLocked (0, 0, 8, 0); } },
        { "clear voice pattern", [] (KitProcessor& p) { p.clearVoicePattern (0); }, [] (const KitProcessor& p) { return ! p.kit().getTrig (0, 0, 0); } },
        { "chain", [] (KitProcessor& p) { p.appendChainPattern (3); }, [] (const KitProcessor& p) { return p.kit().getChain() == std::vector<int> { 3 }; } },
    };
    return cases;
}
} // namespace

TEST (EditingCommands, EachGestureIsOneUndoStepThatRestoresTheKitExactly)
{
    // A fresh harness for each case keeps one command's history and state out of the next.
    for (const auto& c : commandCases())
    {
        SCOPED_TRACE (c.name);
        ProcessorHarness h;
        auto& p = *h.processor;
        prepareKit (p);
        const auto before = recordedContent (p);

        p.beginEditGesture (kit::edit::Reach::CurrentPattern);
        c.command (p);
        p.endEditGesture();
        ASSERT_TRUE (c.applied (p));
        const auto after = recordedContent (p);
        // The content must really change, or a command that did nothing would pass the undo check
        // trivially.
        EXPECT_NE (after, before);
        // Exactly one history entry shows that the whole gesture became a single undo step.
        EXPECT_EQ (p.history().size(), 1u);

        ASSERT_TRUE (p.undo());
        EXPECT_EQ (recordedContent (p), before);
        EXPECT_FALSE (p.pullKnobsIntoState()) << "the parameters follow the undo";

        // Doing it again gives the same kit as the first time.
        p.beginEditGesture (kit::edit::Reach::CurrentPattern);
        c.command (p);
        p.endEditGesture();
        // Repeating the command after the undo must give the content of the first run, so the undo
        // left nothing behind that changes how the command acts.
        EXPECT_EQ (recordedContent (p), after);
    }
}

TEST (EditingCommands, UndoRestoresAGlobalThroughItsParameter)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    p.beginEditGesture (kit::edit::Reach::CurrentPattern);
    // Claiming global 0 for the gesture makes the glue change part of its undo step, so undo
    // writes the old value 0 back through the parameter.
    p.ownGestureGlobal (0);
    p.setGlobalParameter ("glue", 40.0f);
    p.endEditGesture();
    EXPECT_FLOAT_EQ (rawValue (p, "glue"), 40.0f);
    ASSERT_TRUE (p.undo());
    EXPECT_FLOAT_EQ (rawValue (p, "glue"), 0.0f);

    // Without the claim, a global moved during a gesture is the host's doing.
    p.beginEditGesture (kit::edit::Reach::CurrentPattern);
    p.setGlobalParameter ("swing", 0.5f);
    p.endEditGesture();
    // The unclaimed swing change was never recorded, so there is nothing to undo and the value
    // stays.
    EXPECT_FALSE (p.undo());
    EXPECT_FLOAT_EQ (rawValue (p, "swing"), 0.5f);
}

TEST (EditingCommands, UndoClosesAnOpenGestureAndUndoesItAtOnce)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    EXPECT_FALSE (p.undo()) << "nothing to undo";
    const auto before = p.kit().serialize();
    p.beginEditGesture (kit::edit::Reach::CurrentPattern);
    p.setVol (0, 0.5f);
    // The volume change sits in a gesture that is still open; undo closes that gesture and reverts
    // it in one call.
    EXPECT_TRUE (p.undo());
    EXPECT_FALSE (p.hasOpenEditGesture());
    EXPECT_EQ (p.kit().serialize(), before);
    // vol_s1 is the parameter of voice 0; it returns to 1.0 together with the kit.
    EXPECT_FLOAT_EQ (rawValue (p, "vol_s1"), 1.0f);
}

TEST (EditingCommands, ClickingAnotherVoicesStepMovesTheSelectionFirst)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    p.toggleTrig (2, 3);
    p.selectCell (2, 3);
    ASSERT_TRUE (p.kit().hasSelectedStep (2));
    // A click on voice 5 while voice 2 has a selected step first clears that selection and makes 5
    // the selected slot. It then sets the trig, as the tool is still trig editing.
    p.cellClicked (5, 9);
    EXPECT_FALSE (p.kit().hasSelectedStep (2));
    EXPECT_EQ (p.getSelectedSlot(), 5);
    EXPECT_TRUE (p.kit().getTrig (0, 5, 9));
}

TEST (EditingCommands, EditToolsToggleBackToTrigEditing)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    p.toggleTrig (1, 1);
    p.selectCell (1, 1);
    p.selectEditTool (kit::EditMode::Lock);
    EXPECT_EQ (p.kit().editMode, kit::EditMode::Lock);
    EXPECT_TRUE (p.kit().hasSelectedStep (1)) << "choosing lock keeps the selection";
    // Choosing the active tool again switches back to trig mode and drops the selection.
    p.selectEditTool (kit::EditMode::Lock);
    EXPECT_EQ (p.kit().editMode, kit::EditMode::Trig);
    EXPECT_FALSE (p.kit().hasSelectedStep (1));
    p.selectCell (1, 1);
    // Switching to accent mode also drops the selection.
    p.selectEditTool (kit::EditMode::Accent);
    EXPECT_EQ (p.kit().editMode, kit::EditMode::Accent);
    EXPECT_FALSE (p.kit().hasSelectedStep (1));
}

TEST (EditingCommands, SelectedSlotIsClampedAndPatternChoiceIsAlwaysANewRequest)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // Slots are clamped to 0..7: -3 gives 0 and 9 gives 7.
    p.setSelectedSlot (-3);
    EXPECT_EQ (p.getSelectedSlot(), 0);
    p.setSelectedSlot (9);
    EXPECT_EQ (p.getSelectedSlot(), 7);

    p.resumeOrStartChain();
    const int serial = p.getPatternRequestSerial();
    // Choosing the pattern already playing still counts as a new request, and it turns the chain
    // off.
    p.setPattern (p.kit().currentPattern);
    EXPECT_FALSE (p.kit().chainEnabled);
    EXPECT_EQ (p.getPatternRequestSerial(), serial + 1);
    p.setChainEnabled (true);
    // Turning the chain on is not a pattern request, so the serial stays the same.
    EXPECT_EQ (p.getPatternRequestSerial(), serial + 1);
    p.setPattern (12);
    EXPECT_EQ (p.getPatternRequestSerial(), serial + 1) << "an invalid pattern is no request";
}

TEST (EditingCommands, SoloIsExclusiveAndMuteClearsIt)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    p.setMute (3, true);
    p.setSolo (1, true);
    // Soloing voice 3 ends the solo of voice 1 and clears the mute on 3; muting 3 again then ends
    // its solo.
    p.setSolo (3, true);
    EXPECT_FALSE (p.live().solos[1]);
    EXPECT_TRUE (p.live().solos[3]);
    EXPECT_FALSE (p.live().mutes[3]);
    p.setMute (3, true);
    EXPECT_FALSE (p.live().solos[3]);
}

TEST (EditingCommands, MacroKnobEditsTheLockOfASelectedStepAndNoParameter)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    p.toggleTrig (2, 6);
    p.selectEditTool (kit::EditMode::Lock);
    p.selectCell (2, 6);
    p.setPerformance (2, 0, 0.9f);
    EXPECT_TRUE (p.kit().isStepLocked (0, 2, 6, 0));
    // With a step selected in lock mode, the macro only writes the lock; the parameter keeps its
    // 0.5.
    EXPECT_FLOAT_EQ (rawValue (p, "m_s3_0"), 0.5f);
    p.clearSelection();
    p.setPerformance (2, 0, 0.9f);
    // Without a selection the same move goes to the parameter, after which kit and parameters
    // agree and there is nothing to pull.
    EXPECT_FLOAT_EQ (rawValue (p, "m_s3_0"), 0.9f);
    EXPECT_FALSE (p.pullKnobsIntoState());
}

TEST (EditingCommands, StepClicksAuditionOnlyWhenListeningAndStopped)
{
    struct Case
    {
        kit::EditMode mode;
        bool trigFirst;
        bool running;
        bool heard;
    };
    // Each case gives the tool, whether step 6 already has a trig before the click, whether the
    // sequencer runs, and whether the click should be heard.
    const Case cases[] = {
        { kit::EditMode::Trig, false, false, true },   // sets a trig and plays it
        { kit::EditMode::Trig, true, false, false },   // removes the trig: nothing to hear
        { kit::EditMode::Trig, false, true, false },   // the sequencer will play it
        { kit::EditMode::Lock, true, false, true },    // selecting a trigged step plays it
        { kit::EditMode::Lock, false, false, false },  // an empty step cannot be selected
        { kit::EditMode::Accent, true, false, false }, // accents never audition
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "mode " << static_cast<int> (c.mode) << " trig " << c.trigFirst << " running " << c.running);
        ProcessorHarness h;
        auto& p = *h.processor;
        // Voice 0 holds the sounding initial voice; step 6 is far from the
        // sequencer's first step, so only an audition sounds right after the click.
        if (c.trigFirst)
            p.toggleTrig (0, 6);
        // Trig is the starting tool, so only the other tools have to be chosen.
        if (c.mode != kit::EditMode::Trig)
            p.selectEditTool (c.mode);
        if (c.running)
        {
            p.setRunning (true);
            // One block is rendered so the sequencer is already running when the click comes.
            h.renderBlock (64);
        }
        p.cellClicked (0, 6);
        h.renderBlock (256);
        // Heard means a peak above 1e-3 on output 0 in the 256 samples after the click.
        EXPECT_EQ (h.peak (0) > 1.0e-3f, c.heard) << h.peak (0);
    }
}

TEST (EditingCommands, AFullAuditionQueueDropsInsteadOfWaiting)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    // 70 auditions arrive before any block runs: the queue accepts 63 of them and drops the other
    // 7 without blocking.
    for (int i = 0; i < 70; ++i)
        p.auditionVoice (1);
    h.renderBlock (64);
    EXPECT_EQ (p.voiceHitCount (1), 63);
    p.auditionVoice (1);
    h.renderBlock (64);
    // Once the block has drained the queue, one more audition gets in and is played.
    EXPECT_EQ (p.voiceHitCount (1), 64) << "the queue takes auditions again once drained";
}

TEST (EditingCommands, ClipboardsHoldOneKindAtATime)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    prepareKit (p);
    ASSERT_TRUE (p.copyPattern (0));
    // After a pattern copy the step clipboard is empty, and after a step copy the pattern
    // clipboard is, so each paste of the other kind fails.
    EXPECT_FALSE (p.pasteStep (1, 1));
    ASSERT_TRUE (p.copyStep (0, 4));
    EXPECT_FALSE (p.pastePattern (1));

    ASSERT_TRUE (p.pasteStep (3, 9));
    // The pasted step matches the copied step 4 of voice 0. The paste is one undo step, and
    // undoing it removes the trig again.
    EXPECT_TRUE (kit::sameContent (p.kit().getStepContent (0, 3, 9), p.kit().getStepContent (0, 0, 4)));
    EXPECT_EQ (p.history().size(), 1u);
    ASSERT_TRUE (p.undo());
    EXPECT_FALSE (p.kit().getTrig (0, 3, 9));
}

TEST (EditingCommands, CuttingAnEmptySelectedStepRecordsNothingButStillCopiesAndDeselects)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    p.selectCell (2, 5);
    ASSERT_TRUE (p.kit().hasSelectedStep (2));
    // Cutting an empty step changes nothing, so no history entry is made. The clipboard still
    // receives the empty step, and the selection is cleared.
    EXPECT_TRUE (p.cutStep (2, 5));
    EXPECT_EQ (p.history().size(), 0u);
    EXPECT_TRUE (p.isStepClipboardValid());
    EXPECT_FALSE (p.kit().hasSelectedStep (2));
}

TEST (EditingCommands, PatternCutAndPaste)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    prepareKit (p);
    const auto full = p.kit().getPatternContent (0);

    p.selectCell (0, 0);
    ASSERT_TRUE (p.cutPattern (1));
    // Pattern 1 is not the pattern shown, so cutting it keeps the selection on pattern 0.
    EXPECT_TRUE (p.kit().hasSelectedStep (0)) << "cutting another pattern leaves the selection";
    ASSERT_TRUE (p.cutPattern (0));
    EXPECT_FALSE (p.kit().hasSelectedStep (0));
    EXPECT_FALSE (p.kit().getTrig (0, 0, 0));

    const auto recorded = p.history().size();
    ASSERT_TRUE (p.pastePattern (2));
    EXPECT_TRUE (kit::sameContent (p.kit().getPatternContent (2), full));
    ASSERT_TRUE (p.pastePattern (2));
    // The second paste finds pattern 2 already equal to the clipboard and adds nothing to the
    // history.
    EXPECT_EQ (p.history().size(), recorded + 1) << "pasting onto an equal pattern records nothing";

    // The two undos take back the paste onto pattern 2 and then the cut of pattern 0, restoring
    // that pattern's content.
    ASSERT_TRUE (p.undo());
    ASSERT_TRUE (p.undo());
    EXPECT_TRUE (kit::sameContent (p.kit().getPatternContent (0), full));
}

TEST (EditingCommands, AClipboardWriteClosesTheOpenGestureAsAStepOfItsOwn)
{
    ProcessorHarness h;
    auto& p = *h.processor;
    prepareKit (p);
    p.beginEditGesture (kit::edit::Reach::CurrentPattern);
    p.setVol (2, 0.3f);
    // The clear first closes the open volume gesture as a step of its own, so the history holds
    // two entries. Undo then reverts only the clear and leaves volume at 0.3.
    ASSERT_TRUE (p.clearStep (0, 0));
    EXPECT_FALSE (p.hasOpenEditGesture());
    EXPECT_EQ (p.history().size(), 2u);
    ASSERT_TRUE (p.undo());
    EXPECT_TRUE (p.kit().getTrig (0, 0, 0));
    EXPECT_FLOAT_EQ (p.kit().getVol (2), 0.3f);
}
