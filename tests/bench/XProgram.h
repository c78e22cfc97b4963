// SPDX-License-Identifier: MIT
// What the X benchmarks share: starting a program and finding its first
// window once it is mapped and shows something other than black.
#pragma once

#include <X11/Xlib.h>

#include <chrono>

#include <sys/types.h>

namespace bench {

using Clock = std::chrono::steady_clock;

// Starts argv[0] with its arguments; the child's pid.
pid_t launch(char** argv);

// Call before launch(): the root window's map events are what tell.
void watchMaps(Display* d);

// The first top-level window (at least 50 px wide) mapped since watchMaps()
// that shows something; 0 if none does within the limit.
Window waitForFirstFrame(Display* d, Clock::duration limit);

}  // namespace bench
