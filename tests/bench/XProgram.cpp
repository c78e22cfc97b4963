// SPDX-License-Identifier: MIT
#include "XProgram.h"

#include <X11/Xutil.h>

#include <thread>

#include <unistd.h>

namespace bench {

namespace {

// Samples every third pixel each way and stops at the first whose low 24 bits are not zero; a
// window that is not viewable or is narrower than 50 px counts as showing nothing.
bool showsSomething(Display* d, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable || a.width < 50)
        return false;
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool any = false;
    for (int y = 0; y < a.height && !any; y += 3)
        for (int x = 0; x < a.width && !any; x += 3)
            any = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return any;
}

}  // namespace

pid_t launch(char** argv)
{
    // The child leaves with _exit(127) when exec fails, so it never runs the parent's exit
    // handlers; a failed fork returns -1 to the caller.
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    return child;
}

void watchMaps(Display* d)
{
    // On the root, this mask delivers the MapNotify of each top-level window, with xmap.event set
    // to the root.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
}

Window waitForFirstFrame(Display* d, Clock::duration limit)
{
    const Window root = DefaultRootWindow(d);
    const auto start = Clock::now();
    Window mapped = 0;
    // Each turn reads all queued events, keeps the latest wide enough window mapped, checks its
    // pixels, then sleeps half a millisecond.
    while (Clock::now() - start < limit) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && e.xmap.event == root) {
                XWindowAttributes a;
                if (XGetWindowAttributes(d, e.xmap.window, &a) && a.width >= 50)
                    mapped = e.xmap.window;
            }
        }
        if (mapped && showsSomething(d, mapped))
            return mapped;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return 0;
}

}  // namespace bench
