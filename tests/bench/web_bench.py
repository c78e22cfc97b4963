#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The web site's benchmarks, in Chromium on a private X server, the site on
loopback: the bytes a player downloads (each file compressed as a web
server sends it), the time from navigation to the first frame against the
bare Qt window in the same page, a game key from its keydown to the frame
that shows it, and the CPU the browser uses while no game runs.

Usage: python3 tests/bench/web_bench.py [BUILD_WEB]   (default build-web)"""
import gzip
import json
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
from browser import Browser, Site  # noqa: E402
from harness import Desktop, wait_for  # noqa: E402

# Stamps, on the page's clock (navigation is 0), the animation frame that
# follows the first paint of a canvas, and each arrow key's way from its
# keydown to the frame after its repaint; posts them to the server.
PROBE = """
(() => {
    const report = (data) => fetch("/report", { method: "POST", body: JSON.stringify(data) });
    let painted = false, key = null;
    const painting = () => {
        if (!painted) {
            painted = true;
            requestAnimationFrame(() => report({ firstFrame: performance.now() }));
        }
        if (key !== null) {
            const down = key;
            key = null;
            requestAnimationFrame(() => report({ key: performance.now() - down }));
        }
    };
    const proto = CanvasRenderingContext2D.prototype;
    for (const name of ["putImageData", "drawImage"]) {
        const original = proto[name];
        proto[name] = function (...args) { painting(); return original.apply(this, args); };
    }
    addEventListener("keydown", (e) => { if (e.code.startsWith("Arrow")) key = e.timeStamp; }, true);
})();
"""


def transfer(site):
    sizes = {}
    for root, _, files in os.walk(site):
        for name in files:
            if name.endswith(".txt"):
                continue  # the licences: read by people, not fetched by the page
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                data = f.read()
            sizes[os.path.relpath(path, site)] = (len(data), len(gzip.compress(data, 9)), brotli(path))
    return sizes


def brotli(path):
    if not shutil.which("brotli"):
        return None
    return len(subprocess.run(["brotli", "-c", "-q", "11", path], capture_output=True, check=True).stdout)


def cpu_seconds(pid):
    """User and system time of a process and all its descendants."""
    total = 0.0
    children = subprocess.run(["pgrep", "-P", str(pid)], capture_output=True, text=True).stdout.split()
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        total += (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    except OSError:
        pass
    return total + sum(cpu_seconds(int(c)) for c in children)


def first_frames(site, runs):
    times = []
    for _ in range(runs):
        desktop = Desktop(sound=False)
        server = Site(site=site, script=PROBE)
        browser = Browser(desktop, "chromium", server.url)
        try:
            if wait_for(lambda: server.reports, timeout=60):
                times.append(json.loads(server.reports[0])["firstFrame"])
        finally:
            browser.close()
            server.close()
            desktop.close()
    return times


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    site, bare = os.path.join(out, "site"), os.path.join(out, "bare-site")
    sizes = transfer(site)
    print("bytes a player downloads (stored / gzip -9 / brotli -q 11):")
    for name, (raw, gz, br) in sorted(sizes.items()):
        print("  %-28s %9d %9d %9s" % (name, raw, gz, br))
    total = [sum(v[i] for v in sizes.values()) for i in (0, 1)]
    br_total = sum(v[2] for v in sizes.values()) if all(v[2] for v in sizes.values()) else None
    print("  %-28s %9d %9d %9s  (%.2f MiB gzip)" % ("in all", total[0], total[1], br_total, total[1] / 2**20))

    runs = int(os.environ.get("RUNS", "7"))
    game, peer = [], []
    for _ in range(runs):  # in turn, so that the machine's drift falls on both
        game += first_frames(site, 1)
        peer += first_frames(bare, 1)
    print("first frame from navigation, median of %d: game %.0f ms, bare window %.0f ms, ratio %.2f"
          % (runs, statistics.median(game), statistics.median(peer), statistics.median(game) / statistics.median(peer)))

    # The peer of the idle figure: the same page in the same browser, its
    # module missing, so that it shows its message and runs nothing.
    desktop = Desktop(sound=False)
    server = Site(missing=("zembra.wasm",), site=site)
    browser = Browser(desktop, "chromium", server.url)
    try:
        wait_for(lambda: "：" in browser.title(), timeout=60)
        time.sleep(2)
        before = cpu_seconds(browser.proc.pid)
        time.sleep(10)
        print("idle, a page without the game: the browser's processes used %.0f ms of CPU in 10 s"
              % ((cpu_seconds(browser.proc.pid) - before) * 1000))
    finally:
        browser.close()
        server.close()
        desktop.close()

    desktop = Desktop(sound=True)
    server = Site(site=site, script=PROBE)
    browser = Browser(desktop, "chromium", server.url)
    try:
        wait_for(lambda: server.reports, timeout=60)
        time.sleep(2)
        before = cpu_seconds(browser.proc.pid)
        time.sleep(10)
        idle = cpu_seconds(browser.proc.pid) - before
        print("idle, no game: the browser's processes used %.0f ms of CPU in 10 s" % (idle * 1000))
        browser.keys("F2")
        time.sleep(1)
        del server.reports[:]
        for i in range(int(os.environ.get("KEYS", "200"))):
            browser.desktop.run("xdotool", "key", "Left" if i // 3 % 2 else "Right")
            time.sleep(0.05)
        time.sleep(0.5)
        keys = sorted(json.loads(r)["key"] for r in server.reports if "key" in r)
        if keys:
            p99 = keys[min(len(keys) - 1, int(len(keys) * 0.99))]
            print("a game key, keydown to the frame after its repaint: %d keys, median %.1f ms, p99 %.1f ms"
                  % (len(keys), statistics.median(keys), p99))
    finally:
        browser.close()
        server.close()
        desktop.close()


if __name__ == "__main__":
    main()
