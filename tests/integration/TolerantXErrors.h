#pragma once

// Installs an X error handler that ignores protocol errors, as every desktop
// host has one. Without it Xlib's default handler ends the process on the
// first error, such as a window manager property asked for on a bare virtual
// display that runs no window manager.
void tolerateXErrors();
