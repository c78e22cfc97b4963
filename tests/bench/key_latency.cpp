// SPDX-License-Identifier: MIT
// A key's way from the X server to the repainted window, for two programs
// at once, each on its own X server: presses Left and Right in turn through
// XTEST and times each press until the server reports the window's first
// drawing after it (XDamage). The keys go to the two programs in turn, one
// sample each, so that both see the same moment of the machine: what the
// machine does to both between two runs drops out of their difference.
// Keys are sent only while a program's own timer is far away: if the window
// repaints by itself (the falling piece), keys go in the quarter second
// after such a repaint. When a key repaints nothing and nothing falls (the
// game is over), F2 starts a new game.
// Usage: key_latency SAMPLES DISPLAY_A PROGRAM_A [ARGS...] -- DISPLAY_B PROGRAM_B [ARGS...]
// Prints one line per pair: the latencies of A and B in milliseconds.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include "XProgram.h"

namespace {

using bench::Clock;
using namespace std::chrono_literals;

// One program on its own X server, and the drawings of its window.
class Subject {
public:
    bool start(const char* display, char** argv)
    {
        d_ = XOpenDisplay(display);
        if (!d_)
            return false;
        bench::watchMaps(d_);
        setenv("DISPLAY", display, 1);
        child_ = bench::launch(argv);
        window_ = bench::waitForFirstFrame(d_, 20s);
        if (!window_)
            return false;
        XSetInputFocus(d_, window_, RevertToParent, CurrentTime);
        int error = 0;
        XDamageQueryExtension(d_, &event_, &error);
        damage_ = XDamageCreate(d_, window_, XDamageReportNonEmpty);
        XSync(d_, False);
        Clock::time_point drawn;
        drain(300ms, drawn);
        tap(XK_F2);
        drain(300ms, drawn);
        return true;
    }

    // One key's latency in milliseconds; none if twenty keys in a row
    // repainted nothing.
    std::optional<double> sample()
    {
        for (int misses = 0; misses < 20;) {
            // Far from the program's own timer: right after its repaint, or
            // anywhere if it has drawn nothing by itself for a second.
            Clock::time_point when;
            if (next(30ms, when)) {
                selfDrawn_ = when;
                drain(20ms, selfDrawn_);
                continue;
            }
            const auto since = Clock::now() - selfDrawn_;
            if (since > 250ms && since < 1s)
                continue;
            const KeySym key = left_ ? XK_Left : XK_Right;
            left_ = !left_;
            const auto sent = Clock::now();
            press(key, true);
            const bool drew = next(200ms, when);
            press(key, false);
            if (drew) {
                drain(10ms, when);
                return std::chrono::duration<double, std::milli>(when - sent).count();
            }
            // A piece against the wall or the stack. Only when nothing has
            // fallen for a second is the game over and F2 starts another:
            // during a game F2 would ask first, in a box that takes the keys.
            ++misses;
            if (Clock::now() - selfDrawn_ > 1s) {
                tap(XK_F2);
                drain(300ms, selfDrawn_);
            }
        }
        return std::nullopt;
    }

    void stop()
    {
        if (child_ > 0) {
            kill(child_, SIGTERM);
            waitpid(child_, nullptr, 0);
        }
        if (d_)
            XCloseDisplay(d_);
    }

private:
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

    void press(KeySym sym, bool down)
    {
        XTestFakeKeyEvent(d_, XKeysymToKeycode(d_, sym), down, CurrentTime);
        XFlush(d_);
    }
    void tap(KeySym sym)
    {
        press(sym, true);
        press(sym, false);
    }

    Display* d_ = nullptr;
    pid_t child_ = 0;
    Window window_ = 0;
    int event_ = 0;
    Damage damage_ = 0;
    bool left_ = true;
    Clock::time_point selfDrawn_ = Clock::now() - 10s;  // the last repaint no key asked for
};

}  // namespace

int main(int argc, char** argv)
{
    char** second = argv + 3;
    while (*second && std::strcmp(*second, "--") != 0)
        ++second;
    if (argc < 4 || !*second || !second[1] || !second[2]) {
        std::fprintf(stderr, "usage: key_latency SAMPLES DISPLAY_A PROGRAM_A [ARGS...] -- DISPLAY_B PROGRAM_B [ARGS...]\n");
        return 2;
    }
    *second = nullptr;  // ends A's arguments
    const int samples = std::atoi(argv[1]);
    Subject a, b;
    if (!a.start(argv[2], argv + 3) || !b.start(second[1], second + 2)) {
        std::fprintf(stderr, "key_latency: a program showed no window\n");
        a.stop();
        b.stop();
        return 1;
    }
    int done = 0;
    for (; done < samples; ++done) {
        const auto x = a.sample();
        const auto y = b.sample();
        if (!x || !y)
            break;
        std::printf("%.3f %.3f\n", *x, *y);
    }
    a.stop();
    b.stop();
    return done == samples ? 0 : 1;
}
