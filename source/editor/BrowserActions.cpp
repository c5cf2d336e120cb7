// What the preset browser does: marking a row (a voice, a kit or a groove)
// previews it at once, LOAD takes it as one undoable edit, and every other
// way out returns to what was there before. The command bar, category
// assignment and moving a preset to the Trash are here too.

#include "PresetBrowser.h"

#include "DocumentFolders.h"
#include "LibraryFiles.h"
#include "MenuLayout.h"
#include "TempoText.h"
#include "TrashFolder.h"
#include "Utf8Text.h"

namespace
{
using kit::library::isSiblingLibrary;
using kit::library::VoiceLibrary;

// The preset source a voice takes from the library it was listed in.
kit::PresetSource sourceForLibrary (VoiceLibrary library)
{
    // Each library maps to the source of the same name; the final None covers a value outside the
    // enum.
    switch (library)
    {
        case VoiceLibrary::KitFactory: return kit::PresetSource::KitFactory;
        case VoiceLibrary::KitUser: return kit::PresetSource::KitUser;
        case VoiceLibrary::Zt16Factory: return kit::PresetSource::Zt16Factory;
        case VoiceLibrary::Zt16User: return kit::PresetSource::Zt16User;
        case VoiceLibrary::Zt16Legacy: return kit::PresetSource::Zt16Legacy;
    }
    return kit::PresetSource::None;
}

juce::String categoryLabel (kit::library::Category category)
{
    // The label table is indexed by the category's underlying value, so its order must follow the
    // enum's order.
    return kit::library::kCategoryLabels[static_cast<size_t> (category)].data();
}
} // namespace

const PresetBrowser::BrowserRow* PresetBrowser::markedBrowserRow() const
{
    // markedRow is -1 when nothing is marked, and an index past the rows also gives null instead
    // of reading past the end.
    if (markedRow < 0 || markedRow >= static_cast<int> (browserRows.size()))
        return nullptr;
    return &browserRows[static_cast<size_t> (markedRow)];
}

bool PresetBrowser::markedRowIsBuiltIn() const
{
    const auto* row = markedBrowserRow();
    // Built-in rows (any BuiltIn other than None) and the Init Kit row have no file, so they can
    // be neither deleted nor given a category.
    return row != nullptr && (row->builtIn != BrowserRow::BuiltIn::None || row->isInitKit);
}

bool PresetBrowser::browserMarkedRowDeletable() const
{
    const auto* row = markedBrowserRow();
    if (row == nullptr || markedRowIsBuiltIn())
        return false;
    // Voice rows can go unless they come from the sibling's read-only libraries; otherwise only a
    // kit browser's row with its own deletable flag can go.
    if (isVoiceBrowser())
        return ! isSiblingLibrary (row->library);
    return kind == Kind::kit && row->deletable;
}

kit::VoiceDocument PresetBrowser::builtInVoiceDocument (BrowserRow::BuiltIn builtIn, int slot)
{
    // Any built-in other than Empty gives the slot's init voice.
    return builtIn == BrowserRow::BuiltIn::Empty ? kit::makeEmptyVoiceDocument (slot) : kit::makeInitVoiceDocument (slot);
}

void PresetBrowser::markBrowserRow (int row, bool audition)
{
    // Any valid mark disarms a pending delete, so a confirmation never applies to a row other than
    // the one it was armed for.
    if (! isOpen() || row < 0 || row >= static_cast<int> (browserRows.size()))
        return;
    deleteArmed = false;
    const auto& entry = browserRows[static_cast<size_t> (row)];
    const bool previewing = processor.currentPreview().kind != KitProcessor::Preview::none;
    const auto name = fromUtf8 (entry.name);

    if (isVoiceBrowser())
    {
        const int slot = menuSlot;
        if (row == markedRow && previewing)
        {
            // Already under preview: a second click only plays it again.
            if (audition)
                processor.auditionVoice (slot);
            return;
        }
        // A failed read keeps the previous mark and preview and only reports the refusal.
        kit::VoiceDocument document;
        if (entry.builtIn != BrowserRow::BuiltIn::None)
            document = builtInVoiceDocument (entry.builtIn, slot);
        else if (! KitProcessor::readVoicePresetFile (slot, entry.file, document))
        {
            browserMessage = "REFUSED  " + name + "  is not a voice preset this version can open";
            repaint();
            return;
        }
        // Built-in voices belong to no library, so they are previewed with source None.
        const auto source = entry.builtIn != BrowserRow::BuiltIn::None ? kit::PresetSource::None : sourceForLibrary (entry.library);
        processor.previewVoicePreset (slot, document, source);
        markedRow = row;
        // Marking another voice closes an open category choice, which applied to the previous row.
        assigningCategory = false;
        markedName = name;
        browserMessage.clear();
        scrollBrowserTo (row, false);
        if (audition)
            processor.auditionVoice (slot);
        repaint();
        return;
    }

    // Kits and grooves have no audition, so re-marking the row already under preview does nothing.
    if (row == markedRow && previewing)
        return;
    if (entry.isGroove)
    {
        markGrooveRow (row);
        return;
    }
    kit::KitDocument document;
    if (entry.isInitKit)
        document = kit::makeInitKitDocument();
    else if (! KitProcessor::readKitFile (entry.file, document))
    {
        browserMessage = "REFUSED  " + name + "  is not a kit this version can open";
        repaint();
        return;
    }
    processor.previewKit (document, entry.isInitKit ? juce::String ("Init Kit") : entry.file.getFileNameWithoutExtension(), entry.isInitKit);
    kitColumn = document.instruments;
    markedRow = row;
    markedName = name;
    // Clears the tempo a groove preview may have left, since a kit preview carries none.
    markedTempo = 0.0;
    browserMessage.clear();
    scrollBrowserTo (row, false);
    repaint();
}

void PresetBrowser::markGrooveRow (int row)
{
    const auto& entry = browserRows[static_cast<size_t> (row)];
    const auto name = fromUtf8 (entry.name);
    kit::GrooveDocument groove;
    if (! KitProcessor::readGrooveFile (entry.file, groove))
    {
        browserMessage = "REFUSED  " + name + "  is not a groove this version can open";
        repaint();
        return;
    }
    // Heard at once with its own patterns and swing; the kit stays as it is
    // until LOAD.
    processor.previewGroove (groove, entry.file.getFileNameWithoutExtension());
    // The kit column shows the instrument each voice of the groove's session uses.
    for (int v = 0; v < kit::kVoiceCount; ++v)
        kitColumn[static_cast<size_t> (v)] = instrumentOf (groove.session, v);
    markedRow = row;
    markedName = name;
    markedTempo = groove.tempo;
    browserMessage.clear();
    scrollBrowserTo (row, false);
    repaint();
}

void PresetBrowser::moveBrowserMark (int delta)
{
    if (delta == 0 || shownRows.empty())
        return;
    const int shown = static_cast<int> (shownRows.size());
    int position = 0;
    // Steps from the marked row, else from the loaded one; with neither shown, a step back starts
    // at the last shown row and a step forward at the first. Example: five shown rows, nothing
    // marked or loaded, delta -1 gives position 4.
    if (const int marked = shownPositionOf (markedRow); marked >= 0)
        position = marked + delta;
    else if (const int loaded = shownPositionOf (loadedRow); loaded >= 0)
        position = loaded + delta;
    else
        position = delta < 0 ? shown - 1 : 0;
    // Clamping keeps the mark on the first or last shown row at the ends; keyboard moves never
    // audition.
    markBrowserRow (shownRows[static_cast<size_t> (juce::jlimit (0, shown - 1, position))], false);
}

void PresetBrowser::commitBrowser()
{
    // LOAD without a live preview does nothing, so the browser closes here only after a commit.
    if (! isOpen() || processor.currentPreview().kind == KitProcessor::Preview::none)
        return;
    // The preview becomes the committed state before the owner is told the sounds changed and the
    // browser closes.
    processor.commitPreview();
    onSoundsReplaced();
    onClose();
}

std::vector<PresetBrowser::BrowserCommand> PresetBrowser::browserCommands() const
{
    if (isVoiceBrowser())
        return { BrowserCommand::Browse, BrowserCommand::SaveAs, BrowserCommand::Category,
                 BrowserCommand::Delete, BrowserCommand::Load,   BrowserCommand::Cancel };
    if (kind == Kind::kit)
        return { BrowserCommand::Browse, BrowserCommand::SaveAs, BrowserCommand::Delete, BrowserCommand::Load, BrowserCommand::Cancel };
    // Any other kind of browser shows no command bar.
    return {};
}

juce::String PresetBrowser::browserCommandLabel (BrowserCommand command) const
{
    switch (command)
    {
        case BrowserCommand::Browse:
            return isVoiceBrowser() ? "BROWSE PRESETS..." : kitSection == KitSection::grooves ? "BROWSE GROOVES..." : "BROWSE KITS...";
        case BrowserCommand::SaveAs: return "SAVE AS...";
        case BrowserCommand::Category: return "CATEGORY...";
        case BrowserCommand::Delete: return deleteArmed ? "DELETE?" : "DELETE...";
        case BrowserCommand::Load: return "LOAD";
        case BrowserCommand::Cancel: return "CANCEL";
    }
    return {};
}

bool PresetBrowser::browserCommandEnabled (BrowserCommand command) const
{
    const auto* row = markedBrowserRow();
    switch (command)
    {
        case BrowserCommand::Browse:
        case BrowserCommand::SaveAs:
        case BrowserCommand::Cancel: return true;
        case BrowserCommand::Category: return isVoiceBrowser() && row != nullptr && ! markedRowIsBuiltIn() && ! isSiblingLibrary (row->library);
        case BrowserCommand::Delete: return browserMarkedRowDeletable();
        case BrowserCommand::Load: return row != nullptr && processor.currentPreview().kind != KitProcessor::Preview::none;
    }
    return false;
}

kit::layout::PanelRect PresetBrowser::browserCommandBounds (int index) const
{
    // Arming DELETE changes its label but never moves the buttons.
    std::vector<juce::String> labels;
    for (const auto command : browserCommands())
        labels.push_back (command == BrowserCommand::Delete ? juce::String ("DELETE...") : browserCommandLabel (command));
    // The views point into labels, which must outlive the layout call below.
    std::vector<std::string_view> views;
    for (const auto& label : labels)
        views.emplace_back (label.toRawUTF8(), label.getNumBytesAsUTF8());
    const auto buttons = kit::layout::browserCommandButtons (bounds(), views);
    // An index outside the buttons gets an empty rectangle.
    return index >= 0 && index < static_cast<int> (buttons.size()) ? buttons[static_cast<size_t> (index)] : kit::layout::PanelRect {};
}

void PresetBrowser::runBrowserCommand (BrowserCommand command)
{
    const bool voice = isVoiceBrowser();
    const bool grooves = ! voice && kitSection == KitSection::grooves;
    const int slot = menuSlot;
    switch (command)
    {
        case BrowserCommand::Browse:
            // Browse closes the browser first, then opens the file dialog of the voice slot,
            // groove section or kit section that was shown.
            onClose();
            voice ? loadVoicePreset (slot) : grooves ? loadGroove() : loadKit();
            return;
        case BrowserCommand::SaveAs:
            onClose();
            voice ? saveVoicePreset (slot) : grooves ? saveGroove() : saveKit();
            return;
        case BrowserCommand::Category:
            // A click on a disabled Category only repaints.
            if (browserCommandEnabled (BrowserCommand::Category))
                assigningCategory = ! assigningCategory;
            repaint();
            return;
        case BrowserCommand::Delete:
            // Delete takes two presses: the first arms it only when the marked row may be deleted,
            // the second deletes.
            if (deleteArmed)
            {
                deleteMarkedBrowserRow();
                return;
            }
            deleteArmed = browserMarkedRowDeletable();
            repaint();
            return;
        case BrowserCommand::Load: commitBrowser(); return;
        case BrowserCommand::Cancel: onClose(); return;
    }
}

void PresetBrowser::setBrowserCategory (std::optional<kit::library::Category> category)
{
    // The enabled check guarantees a marked voice row that is neither built in nor from the
    // sibling's libraries, so row is not null below.
    if (! browserCommandEnabled (BrowserCommand::Category))
        return;
    const auto* row = markedBrowserRow();
    const kit::library::CatalogKey key { row->library, row->fileName };
    // The catalog is read again from disk before the change, so the write keeps entries made
    // elsewhere since the browser opened.
    auto catalog = kit::library::readCategoryCatalog();
    if (category.has_value())
        catalog.set (kit::library::CategoryCatalog::Kind::Manual, key, *category);
    else
        catalog.erase (kit::library::CategoryCatalog::Kind::Manual, key);
    kit::library::writeCategoryCatalog (catalog);
    browserCatalog = std::move (catalog);

    auto& marked = browserRows[static_cast<size_t> (markedRow)];
    marked.resolved = kit::library::resolveCategory (browserCatalog, key);
    assigningCategory = false;
    // The navigation follows the row to its new category; the offset of one skips the first
    // navigation entry.
    browserNav = static_cast<int> (marked.resolved.category) + 1;
    refreshBrowserShown();
    scrollBrowserTo (markedRow, false);
    repaint();
}

void PresetBrowser::deleteMarkedBrowserRow()
{
    deleteArmed = false;
    // Checked again because the rows or the mark may have changed since the delete was armed.
    if (! browserMarkedRowDeletable())
    {
        repaint();
        return;
    }
    const int row = markedRow;
    const auto entry = browserRows[static_cast<size_t> (row)];
    // The preview is dropped and the mark cleared before the file goes, so nothing still plays or
    // points at the row being removed.
    processor.cancelPreview();
    markedRow = -1;
    markedName.clear();
    markedTempo = 0.0;
    if (! isVoiceBrowser())
        showRowSoundsInKitColumn();

    // Only a file inside its own library folder can go, and only to the Trash.
    const auto library = isVoiceBrowser() ? kit::library::directoryFor (entry.library)
                         : entry.isGroove ? KitProcessor::grooveDirectory()
                                          : kit::library::defaultKitDirectory();
    // movePresetToTrash refuses a file that is not a regular file or resolves outside that folder;
    // then only the message changes, while the mark and preview are already gone.
    if (! kit::files::movePresetToTrash (entry.file, library))
    {
        browserMessage = "COULD NOT DELETE  " + fromUtf8 (entry.name);
        repaint();
        return;
    }

    if (isVoiceBrowser())
    {
        auto catalog = kit::library::readCategoryCatalog();
        // The catalog is written only when forgetting the file changed it.
        if (kit::library::forgetVoiceFile (catalog, { entry.library, entry.fileName }))
            kit::library::writeCategoryCatalog (catalog);
        browserCatalog = std::move (catalog);
    }
    // Rows after the deleted one move up by one, and loadedRow follows: with row 2 deleted, a
    // loaded row 5 becomes 4 and a loaded row 2 is cleared.
    browserRows.erase (browserRows.begin() + row);
    if (loadedRow == row)
        loadedRow = -1;
    else if (loadedRow > row)
        --loadedRow;
    browserMessage.clear();
    refreshBrowserShown();
    repaint();
}

juce::String PresetBrowser::browserStatusText() const
{
    const auto* row = markedBrowserRow();
    // The status line takes, in this order, an armed delete, a message, the category being
    // assigned, then what is loaded.
    if (deleteArmed && row != nullptr)
        return "DELETE  " + fromUtf8 (row->name) + " ?  It goes to the Trash.  Press DELETE again to confirm.";
    if (browserMessage.isNotEmpty())
        return browserMessage;
    if (assigningCategory && row != nullptr)
    {
        // A manual catalog entry for the row shows MANUAL; without one the shown category was
        // resolved automatically.
        const auto* manual = browserCatalog.find (kit::library::CategoryCatalog::Kind::Manual, { row->library, row->fileName });
        return "CATEGORY FOR  " + fromUtf8 (row->name) + juce::String::fromUTF8 ("  \xc2\xb7  now ") + categoryLabel (row->resolved.category)
               + (manual != nullptr ? "  (MANUAL)" : "  (AUTO)");
    }
    if (! isVoiceBrowser())
        return "LOADED  " + processor.getKitName() + tempoSuffix (processor.grooveTempo());
    // The voice browser reports the instrument live in the voice nearest the menu slot.
    return "LOADED  " + shownInstrumentName (liveInstrument (kit::layout::nearestVoice (menuSlot)));
}
