#pragma once

/** Says whether a window can be opened. Call it before JUCE starts.

    On an X server without a window manager, a JUCE window dies with BadAtom because the atoms that a manager
    would have made do not exist; this makes them.
*/
bool prepareDisplay();
