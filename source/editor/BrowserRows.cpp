// The preset browser's list: which files it shows, in which order, under
// which category or section, and which row holds the sound that is loaded now. The list
// is read from disk each time a browser opens, so presets added, renamed or
// deleted outside the product show as they are.

#include "PresetBrowser.h"

#include "DocumentFolders.h"
#include "LibraryFiles.h"
#include "PresetDocumentText.h"
#include "Utf8Text.h"

#include <algorithm>

namespace
{
using kit::library::isSiblingLibrary;
using kit::library::VoiceLibrary;

// Nav entry 0 holds the built-in sounds and kSiblingNav holds the ZT16 presets. Entries between
// them are categories, offset by one.
constexpr int kUtilityNav = 0;
constexpr int kSiblingNav = 10;
constexpr const char* kSiblingNavLabel = "ZT16";
constexpr const char* kResetAutoLabel = "RESET AUTO";

// Which libraries a slot's preset source may have come from.
bool sourceMatchesLibrary (kit::PresetSource source, VoiceLibrary library)
{
    // KIT factory and KIT user sources both map to the KIT factory library. A legacy ZT16 source
    // accepts any sibling library. No source matches nothing.
    switch (source)
    {
        case kit::PresetSource::KitFactory:
        case kit::PresetSource::KitUser: return library == VoiceLibrary::KitFactory;
        case kit::PresetSource::Zt16Factory: return library == VoiceLibrary::Zt16Factory;
        case kit::PresetSource::Zt16User: return library == VoiceLibrary::Zt16User;
        case kit::PresetSource::Zt16Legacy: return isSiblingLibrary (library);
        case kit::PresetSource::None: break;
    }
    return false;
}

} // namespace

void PresetBrowser::clearBrowser()
{
    browserRows.clear();
    shownRows.clear();
    // Every browser field goes back to its closed state, including the catalog and the kit column,
    // so a rebuild starts from nothing.
    browserCatalog = {};
    browserNav = 0;
    browserScroll = 0;
    browserScrollDragging = false;
    loadedRow = -1;
    markedRow = -1;
    assigningCategory = false;
    deleteArmed = false;
    markedName.clear();
    markedTempo = 0.0;
    browserMessage.clear();
    kitColumn = {};
}

void PresetBrowser::buildVoiceBrowser (int slot)
{
    clearBrowser();
    browserCatalog = kit::library::readCategoryCatalog();
    zt16Installed = kit::library::zt16PluginInstalled();

    // The KIT factory library is always scanned. The ZT16 user and legacy libraries are added only
    // when the ZT16 plugin is installed.
    std::vector<VoiceLibrary> libraries { VoiceLibrary::KitFactory };
    if (zt16Installed)
        libraries.insert (libraries.end(), { VoiceLibrary::Zt16User, VoiceLibrary::Zt16Legacy });
    for (const auto library : libraries)
    {
        const auto folder = kit::library::directoryFor (library);
        for (auto& entry : kit::library::scanLibraryFolder (library, folder, browserCatalog))
        {
            BrowserRow row;
            // The scanned entry fills the LibraryEntry part of the row, and then its full path is
            // added.
            static_cast<kit::library::LibraryEntry&> (row) = entry;
            row.file = folder.getChildFile (fromUtf8 (entry.fileName));
            browserRows.push_back (std::move (row));
        }
    }
    // stable_sort keeps scan order among rows that entryOrder ranks equal.
    std::stable_sort (browserRows.begin(), browserRows.end(), [] (const BrowserRow& a, const BrowserRow& b) {
        return kit::library::entryOrder (a, b);
    });

    // The loaded row: the one row whose name is the slot's label, among the
    // libraries its source allows; none when no row or several rows match.
    const auto& kit = processor.kit();
    const auto source = kit.getPresetSource (slot);
    const auto& label = kit.getPresetLabel (slot);
    // The matching is ambiguity-aware. For example, if two allowed rows are both named "Bass", the
    // second match resets loadedRow to -1 and stops the search.
    for (int i = 0; i < static_cast<int> (browserRows.size()); ++i)
    {
        const auto& row = browserRows[static_cast<size_t> (i)];
        if (! sourceMatchesLibrary (source, row.library) || ! kit::library::equalsIgnoreCase (row.name, label))
            continue;
        if (loadedRow >= 0)
        {
            loadedRow = -1;
            break;
        }
        loadedRow = i;
    }
    if (loadedRow >= 0)
    {
        const auto& row = browserRows[static_cast<size_t> (loadedRow)];
        // The opening filter is the one that contains the loaded row: ZT16 for sibling libraries,
        // otherwise its category plus one.
        browserNav = isSiblingLibrary (row.library) ? kSiblingNav : static_cast<int> (row.resolved.category) + 1;
    }

    BrowserRow init;
    init.name = "INIT";
    init.builtIn = BrowserRow::BuiltIn::Init;
    BrowserRow empty;
    empty.name = "EMPTY";
    empty.builtIn = BrowserRow::BuiltIn::Empty;
    // INIT and EMPTY are put in front after sorting and matching, so a loaded row found above
    // shifts down by two.
    browserRows.insert (browserRows.begin(), { init, empty });
    if (loadedRow >= 0)
        loadedRow += 2;
    // A slot with no source that is still the built-in "Init" or "Empty" points at row 0 or 1,
    // under the utility filter.
    if (source == kit::PresetSource::None && (label == "Init" || label == "Empty"))
    {
        loadedRow = label == "Init" ? 0 : 1;
        browserNav = kUtilityNav;
    }

    // The sound serial is recorded so that later changes to the sounds can be compared against it.
    menuSoundSerial = processor.getSoundSerial();
    refreshBrowserShown();
    // The loaded row is centred in view. With no loaded row, the scroll is left where
    // browserScrollShowing puts it.
    scrollBrowserTo (loadedRow, true);
}

namespace
{
// The files of one kind in a folder, by name without extension, ignoring case.
juce::Array<juce::File> presetFilesIn (const juce::File& folder, const char* wildcard)
{
    // A missing folder gives an empty list, not an error.
    if (! folder.isDirectory())
        return {};
    auto files = folder.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false, wildcard);
    // Files are ordered by name without extension, ignoring case, so "bass" and "Bass" sort
    // together.
    std::sort (files.begin(), files.end(), [] (const juce::File& a, const juce::File& b) {
        return a.getFileNameWithoutExtension().compareIgnoreCase (b.getFileNameWithoutExtension()) < 0;
    });
    return files;
}

PresetBrowser::BrowserRow deletableFileRow (const juce::File& file)
{
    PresetBrowser::BrowserRow row;
    row.fileName = file.getFileName().toStdString();
    row.name = file.getFileNameWithoutExtension().toStdString();
    row.file = file;
    row.deletable = true;
    return row;
}
} // namespace

void PresetBrowser::buildKitBrowser()
{
    clearBrowser();

    // Row 0 is always the Init Kit, followed by the kit files and then the groove files.
    BrowserRow initKit;
    initKit.name = "Init Kit";
    initKit.isInitKit = true;
    browserRows.push_back (initKit);
    for (const auto& file : presetFilesIn (kit::library::defaultKitDirectory(), kit::kKitFileWildcard))
        browserRows.push_back (deletableFileRow (file));
    appendGrooveRows();

    // A session that came from a groove is that groove, whatever kit of the
    // same name there may be.
    const bool fromGroove = processor.grooveTempo() > 0.0;
    if (processor.isInitKit())
        loadedRow = 0;
    else
        for (int i = 1; i < static_cast<int> (browserRows.size()); ++i)
        {
            const auto& row = browserRows[static_cast<size_t> (i)];
            if (row.isGroove == fromGroove && fromUtf8 (row.name).equalsIgnoreCase (processor.getKitName()))
            {
                loadedRow = i;
                break;
            }
        }
    // The browser opens on the section that holds the loaded row, and on KITS when there is none.
    kitSection = loadedRow >= 0 && browserRows[static_cast<size_t> (loadedRow)].isGroove ? KitSection::grooves : KitSection::kits;

    showRowSoundsInKitColumn();
    menuSoundSerial = processor.getSoundSerial();
    refreshBrowserShown();
    scrollBrowserTo (loadedRow, true);
}

void PresetBrowser::appendGrooveRows()
{
    for (const auto& file : presetFilesIn (KitProcessor::grooveDirectory(), kit::kGrooveFileWildcard))
    {
        auto row = deletableFileRow (file);
        row.isGroove = true;
        browserRows.push_back (std::move (row));
    }
}

void PresetBrowser::showKitSection (KitSection section)
{
    // This does nothing for the voice browser, a closed browser or the section already shown.
    if (isVoiceBrowser() || ! isOpen() || section == kitSection)
        return;
    // What was marked in the other section is no longer in view: back to
    // the sounds that are loaded, as a cancel would.
    processor.cancelPreview();
    kitSection = section;
    markedRow = -1;
    markedName.clear();
    markedTempo = 0.0;
    deleteArmed = false;
    browserMessage.clear();
    showRowSoundsInKitColumn();
    // The scroll is reset before refreshing. When the loaded row belongs to the other section,
    // scrollBrowserTo finds no position for it.
    browserScroll = 0;
    refreshBrowserShown();
    scrollBrowserTo (loadedRow, true);
    repaint();
}

kit::KitInstrumentDocument PresetBrowser::instrumentOf (const kit::KitState& session, int slot)
{
    kit::KitInstrumentDocument instrument;
    // Only the label, source and dirty flag are copied, which is all shownInstrumentName reads.
    instrument.voice.name = session.getPresetLabel (slot);
    instrument.source = session.getPresetSource (slot);
    instrument.dirty = session.isPresetDirty (slot);
    return instrument;
}

kit::KitInstrumentDocument PresetBrowser::liveInstrument (int slot) const
{
    return instrumentOf (processor.kit(), slot);
}

void PresetBrowser::showRowSoundsInKitColumn()
{
    // The kit column always shows the sounds loaded now, voice by voice.
    for (int v = 0; v < kit::kVoiceCount; ++v)
        kitColumn[static_cast<size_t> (v)] = liveInstrument (v);
}

bool PresetBrowser::navShowsRow (int entry, const BrowserRow& row) const
{
    // The kit browser filters only by section: groove rows under GROOVES, all others under KITS.
    if (! isVoiceBrowser())
        return row.isGroove == (kitSection == KitSection::grooves);
    if (entry == kUtilityNav)
        return row.builtIn != BrowserRow::BuiltIn::None;
    // Built-in rows appear only under the utility entry.
    if (row.builtIn != BrowserRow::BuiltIn::None)
        return false;
    if (entry == kSiblingNav)
        return row.library == VoiceLibrary::Zt16User || row.library == VoiceLibrary::Zt16Legacy;
    // A category entry shows only non-sibling rows whose resolved category is entry minus one.
    return ! isSiblingLibrary (row.library) && static_cast<int> (row.resolved.category) == entry - 1;
}

void PresetBrowser::refreshBrowserShown()
{
    shownRows.clear();
    for (int i = 0; i < static_cast<int> (browserRows.size()); ++i)
        if (navShowsRow (browserNav, browserRows[static_cast<size_t> (i)]))
            shownRows.push_back (i);
    // Scroll is re-clamped because the new list may be shorter than the old position.
    browserScroll = kit::layout::clampBrowserScroll (browserScroll, static_cast<int> (shownRows.size()));
}

int PresetBrowser::shownPositionOf (int row) const
{
    const auto found = std::find (shownRows.begin(), shownRows.end(), row);
    // A negative row, or one filtered out of the list, gives -1.
    return found == shownRows.end() || row < 0 ? -1 : static_cast<int> (found - shownRows.begin());
}

void PresetBrowser::scrollBrowserTo (int row, bool centre)
{
    // browserScrollShowing gets the row's shown position, or -1, and either centres it or moves
    // the scroll just far enough to show it.
    browserScroll = kit::layout::browserScrollShowing (browserScroll, shownPositionOf (row), static_cast<int> (shownRows.size()), centre);
}

int PresetBrowser::browserNavCount() const
{
    // The kit browser has no nav column.
    if (! isVoiceBrowser())
        return 0;
    // While assigning, there is one entry per category plus the reset entry.
    if (assigningCategory)
        return kit::library::kCategoryCount + 1;
    // The ZT16 entry exists only when the plugin is installed, as the last entry.
    return zt16Installed ? kSiblingNav + 1 : kSiblingNav;
}

juce::String PresetBrowser::browserNavLabel (int entry) const
{
    if (entry < 0 || entry >= browserNavCount())
        return {};
    if (assigningCategory)
        return entry < kit::library::kCategoryCount ? juce::String (kit::library::kCategoryLabels[static_cast<size_t> (entry)].data())
                                                    : juce::String (kResetAutoLabel);
    if (entry == kUtilityNav)
        return "UTILITY";
    if (entry == kSiblingNav)
        return kSiblingNavLabel;
    return kit::library::kCategoryLabels[static_cast<size_t> (entry - 1)].data();
}

int PresetBrowser::browserNavTotal (int entry) const
{
    if (entry < 0 || entry >= browserNavCount())
        return 0;
    // While assigning, entry i is category i (and the last one resets).
    const int filter = assigningCategory ? (entry < kit::library::kCategoryCount ? entry + 1 : -1) : entry;
    if (filter < 0)
        return 0;
    // Every row is tested against the filter, including rows of sections not shown.
    return static_cast<int> (std::count_if (browserRows.begin(), browserRows.end(), [this, filter] (const BrowserRow& row) {
        return navShowsRow (filter, row);
    }));
}
