// SPDX-License-Identifier: MIT
// Starts a program and reports the milliseconds until its first window is
// mapped and shows something other than black, then its resident memory a
// second later. Usage: first_frame PROGRAM [ARGS...]
// Prints: "<ms to first frame> <resident KiB>"
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/wait.h>

#include "XProgram.h"

namespace {

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "first_frame: no display\n");
        return 2;
    }
    bench::watchMaps(d);
    const auto start = bench::Clock::now();
    const pid_t child = bench::launch(argv + 1);
    double ms = -1;
    if (bench::waitForFirstFrame(d, std::chrono::seconds(20)))
        ms = std::chrono::duration<double, std::milli>(bench::Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long rss = residentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(d);
    std::printf("%.1f %ld\n", ms, rss);
    return ms < 0 ? 1 : 0;
}
