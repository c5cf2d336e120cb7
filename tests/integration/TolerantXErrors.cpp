/*
 * Routes every X protocol error to a handler that does nothing.
 */
#include "TolerantXErrors.h"

#include <X11/Xlib.h>

namespace
{
int ignoreError (Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

void tolerateXErrors()
{
    XSetErrorHandler (ignoreError);
}
