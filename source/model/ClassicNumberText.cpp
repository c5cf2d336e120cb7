#include "ClassicNumberText.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif

namespace kit::controls
{
namespace
{

locale_t classicLocale()
{
    static const locale_t locale = newlocale (LC_ALL_MASK, "C", static_cast<locale_t> (0));
    return locale;
}

// Switches the calling thread to the classic locale for the lifetime of the
// object. If the locale could not be created, uselocale (0) leaves the
// thread's locale as it is.
class ClassicLocaleScope
{
public:
    ClassicLocaleScope() : previous (uselocale (classicLocale())) {}
    ~ClassicLocaleScope() { uselocale (previous); }
    ClassicLocaleScope (const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator= (const ClassicLocaleScope&) = delete;

private:
    locale_t previous;
};

} // namespace

std::string printInClassicLocale (const char* format, double value)
{
    const double printed = value == 0.0 ? 0.0 : value;
    char buffer[32] {};
    {
        const ClassicLocaleScope scope;
        std::snprintf (buffer, sizeof (buffer), format, printed);
    }
    return buffer;
}

std::size_t scanInClassicLocale (const char* text, double& value)
{
    char* end = nullptr;
    {
        const ClassicLocaleScope scope;
        value = std::strtod (text, &end);
    }
    return static_cast<std::size_t> (end - text);
}

} // namespace kit::controls
