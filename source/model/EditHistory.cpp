/*
 * Keeps the undo history as a deque of entries with a running byte total. Record adds an entry's
 * cost and then trims the oldest entries. Undo subtracts the newest entry's cost before replaying
 * it, and clear resets both.
 */
#include "EditHistory.h"

namespace kit
{

std::size_t EditEntry::cost() const
{
    // The cost counts the vector object itself plus each record's own bytes() figure.
    std::size_t total = sizeof (changes);
    for (const auto& change : changes)
        total += change->bytes();
    return total;
}

void EditHistory::record (EditEntry entry)
{
    if (entry.changes.empty())
        return;
    bytes += entry.cost();
    entries.push_back (std::move (entry));
    // The size() > 1 guard keeps the entry just added even when it alone exceeds kMaxBytes, so
    // bytes can stay above the budget.
    while (entries.size() > 1 && (entries.size() > kMaxEntries || bytes > kMaxBytes))
    {
        bytes -= entries.front().cost();
        entries.pop_front();
    }
}

bool EditHistory::undo (EditTarget& target)
{
    if (entries.empty())
        return false;
    const EditEntry entry = std::move (entries.back());
    entries.pop_back();
    bytes -= entry.cost();
    for (auto change = entry.changes.rbegin(); change != entry.changes.rend(); ++change)
        (*change)->restoreBefore (target);
    return true;
}

void EditHistory::clear()
{
    entries.clear();
    bytes = 0;
}

} // namespace kit
