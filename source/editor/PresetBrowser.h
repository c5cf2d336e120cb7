#pragma once

#include "BrowserLayout.h"
#include "CategoryCatalog.h"
#include "PanelView.h"
#include "PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The preset browser: the panel drawn over the editor in which the user picks
// a voice preset for one slot (the voice browser), or a kit or a groove (the
// kit browser, with its KITS and GROOVES sections).
// Marking a row previews it at once; LOAD, Return or a double click takes it
// as one undo step; every other way out returns to what was there. It also
// runs the file choosers, assigns categories and moves presets to the Trash.
//
// The editor owns one, opens and closes it with its menus, hands it the
// input that lands on it and asks it to paint. Everything it changes, it
// changes through the processor's commands.
class PresetBrowser
{
public:
    // The browser lives on this component (the editor): its size maps the
    // panel's reference units to pixels.
    PresetBrowser (KitProcessor& processor, juce::Component& canvas);
    ~PresetBrowser();

    // One row of a browser: a preset file of a library, or a built-in sound
    // that has no file.
    struct BrowserRow : kit::library::LibraryEntry
    {
        enum class BuiltIn
        {
            None = 0, // a file
            Init = 1,
            Empty = 2 // voice browser only
        };
        juce::File file;
        BuiltIn builtIn = BuiltIn::None;
        bool isInitKit = false; // the kit browser's "Init Kit"
        bool deletable = false; // kit browser: the file may go to the Trash
        bool isGroove = false;  // kit browser: a groove file, listed under GROOVES
    };

    // The kit browser's two sections.
    enum class KitSection
    {
        kits = 0,
        grooves = 1
    };

    enum class BrowserCommand
    {
        Browse = 0,
        SaveAs = 1,
        Category = 2,
        Delete = 3,
        Load = 4,
        Cancel = 5
    };

    // What an open browser shows, drawn from and compared like the rest of
    // the panel's look.
    struct BrowserLook
    {
        struct NavEntry
        {
            juce::String label;
            int total = -1; // none drawn below zero
            bool selected = false;
            bool dimmed = false;
            bool dotted = false; // the marked row's category while assigning
            bool operator== (const NavEntry&) const = default;
        };
        struct ListRow
        {
            juce::String number;
            juce::String name;
            bool marked = false;
            bool loaded = false;
            bool operator== (const ListRow&) const = default;
        };
        struct Command
        {
            juce::String label;
            bool enabled = false;
            bool active = false; // armed or in use
            bool operator== (const Command&) const = default;
        };

        juce::String titleLeft, titleRight;
        juce::String infoLeft, infoRight;
        juce::String status;
        bool statusIsMessage = false;
        std::vector<NavEntry> nav;
        std::vector<ListRow> rows; // the rows in view, top to bottom
        int shown = 0;
        int scroll = 0;
        bool thumbDragging = false;
        std::vector<Command> commands;
        std::vector<juce::String> kitColumn;
        // Kit browser: the section shown, -1 in the voice browser.
        int section = -1;

        bool operator== (const BrowserLook&) const = default;
    };

    // Opening builds the list from the folders as they are now; closing
    // forgets it. The preview is the caller's to cancel (every menu change
    // cancels it).
    void openVoiceBrowser (int slot);
    void openKitBrowser();
    void close();
    bool isOpen() const { return kind != Kind::closed; }
    bool isVoiceBrowser() const { return kind == Kind::voice; }
    KitSection kitBrowserSection() const { return kitSection; }
    // The browser panel in reference units.
    kit::layout::PanelRect bounds() const;
    // The sounds were replaced underneath the open browser (an undo, a load
    // elsewhere, a restore): its list no longer matches them.
    bool soundsReplacedUnderIt() const;

    // Input. A press inside the panel (or on the scroll thumb) is the
    // browser's: mouseDown says whether it took it.
    bool mouseDown (juce::Point<int> position, int clicks);
    void mouseDoubleClick (juce::Point<int> position);
    void mouseDrag (juce::Point<int> position);
    void mouseUp();
    void mouseWheelMove (const juce::MouseWheelDetails& wheel);
    bool keyPressed (const juce::KeyPress& key);

    // Painting: the look is gathered first, so the editor paints only when
    // something changed; the mouse position lights what is under it.
    BrowserLook lookNow() const;
    void paint (juce::Graphics& g, const BrowserLook& look, juce::Point<int> mouse) const;

    // The rows, in display order, and which of them the current category shows.
    const std::vector<BrowserRow>& getBrowserRows() const { return browserRows; }
    const std::vector<int>& getShownBrowserRows() const { return shownRows; }
    static constexpr int browserVisibleRows() { return kit::layout::kBrowserVisibleRows; }
    int browserNavCount() const;
    juce::String browserNavLabel (int entry) const;
    int browserNavTotal (int entry) const;
    std::vector<BrowserCommand> browserCommands() const;
    juce::String browserCommandLabel (BrowserCommand command) const;
    bool browserCommandEnabled (BrowserCommand command) const;
    kit::layout::PanelRect browserCommandBounds (int index) const;
    bool markedRowIsBuiltIn() const;
    bool browserMarkedRowDeletable() const;
    juce::String browserStatusText() const;

    // The file choosers, also opened by the panel's SAVE buttons.
    void loadVoicePreset (int slot);
    void loadKit();
    void saveVoicePreset (int slot);
    void saveKit();
    void loadGroove();
    void saveGroove();
    // What the choosers do with the file the user chose; public so tests can
    // hand a file in without a dialog.
    void voicePresetChosenForLoading (int slot, const juce::File& chosen);
    void kitChosenForLoading (const juce::File& chosen);
    void voicePresetChosenForSaving (int slot, const juce::File& chosen);
    void kitChosenForSaving (const juce::File& chosen);
    void grooveChosenForLoading (const juce::File& chosen);
    void grooveChosenForSaving (const juce::File& chosen);

    // Set by the editor: close its menu (which closes the browser), bring
    // its knobs up to date after the sounds were replaced, and repaint it
    // (the editor draws the browser from the look it takes then).
    std::function<void()> onClose;
    std::function<void()> onSoundsReplaced;
    std::function<void()> onRepaint;
    // Shows a file problem to the user; by default an alert window. Tests
    // replace it to read the message.
    std::function<void (const juce::String& message, const juce::File& file)> reportKitProblem;

private:
    enum class Kind
    {
        closed,
        voice,
        kit
    };

    // Reference units to the panel's pixels.
    kit::layout::PanelView view() const;
    float refScale() const;
    juce::Rectangle<int> ref (kit::layout::PanelRect r) const;
    juce::Rectangle<float> refFloat (kit::layout::PanelRect r) const;
    juce::Point<float> refPoint (kit::layout::PanelPoint p) const;
    bool hits (kit::layout::PanelRect area, juce::Point<int> position) const;
    void repaint();

    // The list.
    void clearBrowser();
    void buildVoiceBrowser (int slot);
    void buildKitBrowser();
    void appendGrooveRows();
    void showKitSection (KitSection section);
    void refreshBrowserShown();
    int shownPositionOf (int row) const;
    bool navShowsRow (int entry, const BrowserRow& row) const;
    void scrollBrowserTo (int row, bool centre);
    void showRowSoundsInKitColumn();
    // A slot of the live kit as a kit file would hold it, and an
    // instrument's name as the browser shows it.
    kit::KitInstrumentDocument liveInstrument (int slot) const;
    static kit::KitInstrumentDocument instrumentOf (const kit::KitState& session, int slot);
    static juce::String shownInstrumentName (const kit::KitInstrumentDocument& instrument);

    // Marking, taking and the commands.
    const BrowserRow* markedBrowserRow() const;
    static kit::VoiceDocument builtInVoiceDocument (BrowserRow::BuiltIn builtIn, int slot);
    void markBrowserRow (int row, bool audition);
    void markGrooveRow (int row);
    void moveBrowserMark (int delta);
    void commitBrowser();
    void runBrowserCommand (BrowserCommand command);
    void setBrowserCategory (std::optional<kit::library::Category> category);
    void deleteMarkedBrowserRow();

    // Input in editor pixels.
    void handleBrowserClick (juce::Point<int> position);
    bool handleBrowserKey (const juce::KeyPress& key);
    bool beginBrowserScrollDrag (juce::Point<int> position);
    void dragBrowserScrollTo (juce::Point<int> position);
    // The scroll track in editor pixels, and the thumb over it.
    juce::Rectangle<float> browserTrack() const;
    kit::layout::ScrollThumb browserThumb() const;
    int browserRowAt (juce::Point<int> position) const;

    KitProcessor& processor;
    juce::Component& canvas; // the editor the browser is drawn on

    Kind kind = Kind::closed;
    int menuSlot = -1; // the voice slot of the voice browser
    int menuSoundSerial = 0;

    std::vector<BrowserRow> browserRows;
    std::vector<int> shownRows;
    kit::library::CategoryCatalog browserCatalog;
    int browserNav = 0;
    bool zt16Installed = false;
    int browserScroll = 0;
    bool browserScrollDragging = false;
    float browserScrollGrab = 0.0f;
    int loadedRow = -1;
    int markedRow = -1;
    bool assigningCategory = false;
    bool deleteArmed = false;
    juce::String markedName;
    double markedTempo = 0.0; // the marked groove's tempo, 0 for a kit
    juce::String browserMessage;
    // Kit browser: the section in view. It opens on the section of the
    // loaded row, KITS when there is none.
    KitSection kitSection = KitSection::kits;
    std::array<kit::KitInstrumentDocument, kit::kVoiceCount> kitColumn {};
    bool browserDoubleClick = false;

    std::unique_ptr<juce::FileChooser> kitChooser;
    std::unique_ptr<juce::FileChooser> voiceChooser;
    std::unique_ptr<juce::FileChooser> grooveChooser;

    JUCE_DECLARE_NON_COPYABLE (PresetBrowser)
};
