// Fuzz target for the category catalog reader. Any bytes may be found in the
// catalog file; the reader must never fault, a refused text must leave an
// empty catalog, and the text it writes for what it accepted must read back
// to the same text.
#include "CategoryCatalog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    using kit::library::CategoryCatalog;
    const std::string text (reinterpret_cast<const char*> (data), size);

    CategoryCatalog catalog;
    catalog.set (CategoryCatalog::Kind::Manual, { kit::library::VoiceLibrary::KitFactory, "Old.zantvoice" },
                 kit::library::Category::Kick);
    if (! CategoryCatalog::read (text, catalog))
    {
        if (! catalog.rows.empty())
            std::abort();
        return 0;
    }

    const std::string written = catalog.write();
    CategoryCatalog again;
    if (! CategoryCatalog::read (written, again) || again.write() != written)
        std::abort();
    for (const auto& row : catalog.rows)
        kit::library::resolveCategory (catalog, { row.library, row.fileName });
    return 0;
}
