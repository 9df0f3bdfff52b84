#include "tools/host/Display.h"

#ifdef __linux__
    #include <X11/Xlib.h>

    #include <initializer_list>

bool prepareDisplay()
{
    // Never closed: a server that loses its last client forgets its atoms.
    XInitThreads();
    static auto* const display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return false;

    // Host and plug-in close their windows over separate connections, so now and then one of them names a window
    // that has just gone. Xlib would end the process for that.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                              "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE" })
        XInternAtom (display, name, False);

    return true;
}
#else
bool prepareDisplay() { return true; }
#endif
