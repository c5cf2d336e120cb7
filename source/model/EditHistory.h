#pragma once

#include "EditChange.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace kit
{

// What one gesture or command changed, in the order the records were made.
struct EditEntry
{
    std::vector<std::unique_ptr<EditChange>> changes;

    // The entry's memory cost: its list plus the cost of every record.
    std::size_t cost() const;
};

// The undo history: entries oldest first, bounded by a count and a memory
// budget. There is no redo.
class EditHistory
{
public:
    static constexpr std::size_t kMaxEntries = 100;
    static constexpr std::size_t kMaxBytes = 8 * 1024 * 1024;

    // Takes the entry and drops the oldest ones while the count or the
    // budget is exceeded; the newest entry is always kept, however large.
    // An entry without changes is discarded.
    void record (EditEntry entry);
    // Undoes the newest entry, its records from last to first; false when
    // there is nothing to undo.
    bool undo (EditTarget& target);
    // Forgets everything (a state restore: undo never reaches across one).
    void clear();

    std::size_t size() const { return entries.size(); }
    std::size_t totalBytes() const { return bytes; }

private:
    std::deque<EditEntry> entries;
    std::size_t bytes = 0;
};

} // namespace kit
