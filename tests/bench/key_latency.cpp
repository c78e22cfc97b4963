// SPDX-License-Identifier: MIT
// A key's way from the X server to the repainted window: presses Left and
// Right in turn through XTEST and times each press until the server reports
// the window's first drawing after it (XDamage). Keys are sent only while
// the program's own timer is far away: if the window repaints by itself
// (the falling piece), keys go in the quarter second after such a repaint.
// When a key repaints nothing and nothing falls (the game is over), F2
// starts a new game.
// Usage: key_latency SAMPLES PROGRAM [ARGS...]
// Prints one latency in milliseconds per line.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include "XProgram.h"

namespace {

using bench::Clock;
using namespace std::chrono_literals;

class DamageWatch {
public:
    DamageWatch(Display* d, Window w) : d_(d)
    {
        int error = 0;
        XDamageQueryExtension(d, &event_, &error);
        damage_ = XDamageCreate(d, w, XDamageReportNonEmpty);
        XSync(d, False);
    }

    // Waits up to the limit for the window's next drawing; when it came.
    bool next(Clock::duration limit, Clock::time_point& when)
    {
        const auto end = Clock::now() + limit;
        for (;;) {
            while (XPending(d_)) {
                XEvent e;
                XNextEvent(d_, &e);
                if (e.type == event_ + XDamageNotify) {
                    when = Clock::now();
                    XDamageSubtract(d_, damage_, None, None);
                    XFlush(d_);
                    return true;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left <= 0ms)
                return false;
            pollfd fd{ConnectionNumber(d_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()) + 1);
        }
    }

    // Lets everything drawn so far go by.
    void drain(Clock::duration quiet, Clock::time_point& last)
    {
        while (next(quiet, last)) {
        }
    }

private:
    Display* d_;
    int event_ = 0;
    Damage damage_ = 0;
};

void tap(Display* d, KeySym sym, bool press)
{
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, sym), press, CurrentTime);
    XFlush(d);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: key_latency SAMPLES PROGRAM [ARGS...]\n");
        return 2;
    }
    const int samples = std::atoi(argv[1]);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "key_latency: no display\n");
        return 2;
    }
    bench::watchMaps(d);
    const pid_t child = bench::launch(argv + 2);
    const Window window = bench::waitForFirstFrame(d, 20s);
    if (!window) {
        std::fprintf(stderr, "key_latency: no window\n");
        kill(child, SIGTERM);
        return 1;
    }
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
    DamageWatch damage(d, window);
    Clock::time_point drawn = Clock::now();
    damage.drain(300ms, drawn);
    tap(d, XK_F2, true);
    tap(d, XK_F2, false);
    damage.drain(300ms, drawn);

    int done = 0, misses = 0;
    bool left = true;
    Clock::time_point selfDrawn = Clock::now() - 10s;  // the last repaint no key asked for
    while (done < samples && misses < 20) {
        // Far from the program's own timer: right after its repaint, or
        // anywhere if it has drawn nothing by itself for a second.
        Clock::time_point when;
        if (damage.next(30ms, when)) {
            selfDrawn = when;
            damage.drain(20ms, selfDrawn);
            continue;
        }
        const auto since = Clock::now() - selfDrawn;
        if (since > 250ms && since < 1s)
            continue;
        const KeySym key = left ? XK_Left : XK_Right;
        left = !left;
        const auto sent = Clock::now();
        tap(d, key, true);
        const bool drew = damage.next(200ms, when);
        tap(d, key, false);
        if (!drew) {
            // A piece against the wall or the stack. Only when nothing has
            // fallen for a second is the game over and F2 starts another:
            // during a game F2 would ask first, in a box that takes the keys.
            ++misses;
            if (Clock::now() - selfDrawn > 1s) {
                tap(d, XK_F2, true);
                tap(d, XK_F2, false);
                damage.drain(300ms, selfDrawn);
            }
            continue;
        }
        std::printf("%.3f\n", std::chrono::duration<double, std::milli>(when - sent).count());
        misses = 0;
        ++done;
        damage.drain(10ms, when);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(d);
    return done == samples ? 0 : 1;
}
