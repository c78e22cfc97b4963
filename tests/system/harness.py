# SPDX-License-Identifier: MIT
"""What the system tests share: a private X server and sound server, the real
game started on them, its window found, looked at and typed into, and the
sound server's output recorded."""
import array
import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from pictures import game_running, parse_ppm

BUILD = os.environ.get("ZEMBRA_BUILD", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GAME = os.environ.get("ZEMBRA_EXE", os.path.join(BUILD, "zembra"))
PROBE = os.environ.get("ZEMBRA_SOUND_PROBE", os.path.join(BUILD, "tests", "system", "sound_probe"))
RATE = 44100
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# Nothing a test starts outlives it, even when ctest is interrupted or
# killed before the test's cleanups run: the test ends with ctest, and
# every program it starts (X servers, sound servers, the game, wine) with
# the test.
_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)
_libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)
_start = subprocess.Popen.__init__


def _ends_with_the_test(self, *args, **kwargs):
    kwargs.setdefault("preexec_fn", lambda: _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL))
    _start(self, *args, **kwargs)


subprocess.Popen.__init__ = _ends_with_the_test


def wait_for(predicate, timeout=10.0, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def drawn(pic):
    """Whether a picture shows more than one colour: a window not yet drawn
    is all one."""
    step = 3 * 97
    return len({pic.rgb[i:i + 3] for i in range(0, len(pic.rgb), step)}) > 1


def settled(grab, what, timeout=10.0, ready=drawn):
    """The picture grab() returns once it is ready and two successive grabs
    agree: the window has drawn, and drawn all it will. Fails the test,
    naming what, when that does not happen within the timeout."""
    grabs = [None]

    def still():
        pic, last = grab(), grabs[0]
        grabs[0] = pic
        return pic if last is not None and (pic.w, pic.h, pic.rgb) == (last.w, last.h, last.rgb) and ready(pic) else None
    pic = wait_for(still, timeout=timeout)
    if not pic:
        raise AssertionError("%s: not drawn, or still changing, after %g s" % (what, timeout))
    return pic


class Desktop:
    """An Xvfb display and a sound server with a null sink, both private. The
    sound server is PulseAudio, or with sound="pipewire" PipeWire with its
    session manager and its PulseAudio service, as today's desktops run it."""

    def __init__(self, sound=True, size="1024x768"):
        self.tmp = tempfile.mkdtemp(prefix="zembra-system-")
        os.chmod(self.tmp, 0o700)
        self.env = dict(os.environ)
        for k in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "PULSE_SERVER", "QT_SCALE_FACTOR"):
            self.env.pop(k, None)
        self.env.update({"XDG_RUNTIME_DIR": self.tmp, "HOME": self.tmp, "QT_LOGGING_RULES": "qt.qpa.*=false"})
        r, w = os.pipe()
        # -noreset: without it the server resets when its last client leaves,
        # and a program connecting in that moment finds no display.
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", size + "x24", "-nolisten", "tcp",
                                      "-noreset"], pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as f:
            self.env["DISPLAY"] = ":" + f.readline().strip()
        self.pulse = None
        self.silence = None
        self.pipewire = []
        if sound == "pipewire":
            self.start_pipewire()
        elif sound:
            self.pulse = subprocess.Popen(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                 "--load=module-null-sink sink_name=zembra rate=%d" % RATE, "--load=module-native-protocol-unix"],
                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if not wait_for(lambda: os.path.exists(os.path.join(self.tmp, "pulse", "native"))):
                raise RuntimeError("the sound server did not start")
        if sound:
            # A stream of silence keeps the sink running, so recordings start
            # at once instead of losing what plays while the sink wakes up.
            self.silence = subprocess.Popen(
                ["pacat", "--playback", "--device=zembra", "--raw", "--format=s16le", "--rate=%d" % RATE,
                 "--channels=1", "--latency-msec=50", "/dev/zero"],
                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # The first recording after the server starts loses most of its data.
            self.record(0.5)
            self.record(0.5)

    def start_pipewire(self):
        # The session manager needs a session bus: a private one.
        bus = os.path.join(self.tmp, "bus")
        self.pipewire.append(subprocess.Popen(["dbus-daemon", "--session", "--address=unix:path=" + bus, "--nofork",
                                               "--nopidfile"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not wait_for(lambda: os.path.exists(bus)):
            raise RuntimeError("no session bus")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
        for program in ("pipewire", "wireplumber", "pipewire-pulse"):
            self.pipewire.append(subprocess.Popen([program], env=self.env, stdout=subprocess.DEVNULL,
                                                  stderr=subprocess.DEVNULL))
            if program == "pipewire" and not wait_for(lambda: os.path.exists(os.path.join(self.tmp, "pipewire-0"))):
                raise RuntimeError("PipeWire did not start")
        if not wait_for(lambda: self.run("pactl", "info").returncode == 0):
            raise RuntimeError("PipeWire's PulseAudio service did not start")
        # The null sink, every program's default.
        self.run("pactl", "load-module", "module-null-sink", "sink_name=zembra", "rate=%d" % RATE, check=True)
        if not wait_for(lambda: self.run("pactl", "set-default-sink", "zembra").returncode == 0):
            raise RuntimeError("the null sink is not taken as the default")

    def run(self, *args, **kw):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True, **kw)

    def find_window(self, title, timeout=10):
        """The visible window of this title. Compared by the UTF-8 title: the
        legacy title property xdotool's search matches depends on the
        program's locale."""
        def look():
            for window in self.run("xdotool", "search", "--onlyvisible", "--name", ".").stdout.split():
                if self.run("xdotool", "getwindowname", window).stdout.strip() == title:
                    return window
            return None
        return wait_for(look, timeout=timeout)

    def grab(self, window):
        """A window's pixels, as a Picture and as the PPM bytes."""
        # A timeout: import waits for ever on a window whose client has died.
        out = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True, timeout=20).stdout
        return parse_ppm(out), out

    def record_start(self):
        path = os.path.join(self.tmp, "rec-%d.raw" % time.monotonic_ns())
        proc = subprocess.Popen(["parecord", "--raw", "--latency-msec=50", "--device=zembra.monitor",
                                 "--format=s16le", "--rate=%d" % RATE, "--channels=1", path],
                                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.3)
        return proc, path

    def record_stop(self, handle):
        proc, path = handle
        time.sleep(0.2)
        proc.send_signal(signal.SIGINT)
        proc.wait(timeout=5)
        samples = array.array("h")
        with open(path, "rb") as f:
            samples.frombytes(f.read())
        return samples

    def record(self, seconds):
        h = self.record_start()
        time.sleep(seconds)
        return self.record_stop(h)

    def close(self):
        for p in [self.silence, self.pulse] + self.pipewire[::-1] + [self.xvfb]:
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)


def sounding_spans(samples, threshold=20, window=88, gap=0.05):
    """Spans (start, end) in seconds where the 2 ms peak is above threshold;
    spans less than `gap` apart are joined."""
    spans = []
    for i in range(0, len(samples), window):
        chunk = samples[i:i + window]
        if chunk and max(max(chunk), -min(chunk)) > threshold:
            t0, t1 = i / RATE, (i + len(chunk)) / RATE
            if spans and t0 - spans[-1][1] <= gap:
                spans[-1] = (spans[-1][0], t1)
            else:
                spans.append((t0, t1))
    return spans


# A silence this short inside a sound is a dropout of a busy machine, not the
# end of the sound: the checks of whole sounds join across it. A sound cut
# short, or never played, still shows as one (tests/bench/sound_gaps.py
# counts the dropouts themselves, against PulseAudio's own player).
DROPOUT = 0.1


def total_sounding(samples, **kw):
    spans = sounding_spans(samples, **kw)
    return (spans[-1][1] - spans[0][0]) if spans else 0.0


class Game:
    """The real executable on a Desktop."""

    def __init__(self, desktop, extra_env=None, exe=None):
        self.desktop = desktop
        env = dict(desktop.env)
        env.update(extra_env or {})
        self.log = open(os.path.join(desktop.tmp, "game.log"), "w+")
        self.proc = subprocess.Popen([exe or GAME], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.window = wait_for(self._find, timeout=15)
        if not self.window:
            raise RuntimeError("no window titled Zembra appeared")
        self.desktop.run("xdotool", "windowfocus", "--sync", self.window)
        # The first frame: the background's grey frame is drawn.
        if not wait_for(lambda: self.screenshot().at(2, 300) not in ((0, 0, 0), (255, 255, 255)), timeout=10):
            raise RuntimeError("the game drew no first frame within 10 s")

    def _find(self):
        out = self.desktop.run("xdotool", "search", "--onlyvisible", "--name", "^Zembra$").stdout.split()
        return out[0] if out else None

    def geometry(self):
        info = self.desktop.run("xwininfo", "-id", self.window).stdout
        values = {}
        for line in info.splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                if line.startswith(key + ":"):
                    values[key] = int(line.split(":")[1])
        return values

    def title(self):
        return self.desktop.run("xdotool", "getwindowname", self.window).stdout.strip()

    def keys(self, *keys, delay=0.05):
        self.desktop.run("xdotool", "windowfocus", "--sync", self.window)
        for k in keys:
            self.desktop.run("xdotool", "key", k)
            time.sleep(delay)

    def screenshot(self, path=None):
        """The window's pixels, as a Picture."""
        pic, out = self.desktop.grab(self.window)
        if path:
            with open(path, "wb") as f:
                f.write(out)
        return pic

    def alive(self):
        return self.proc.poll() is None

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def close(self):
        if self.alive():
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        self.log.close()


class SystemTest(unittest.TestCase):
    sound = True

    def setUp(self):
        self.desktop = Desktop(sound=self.sound)
        self.addCleanup(self.desktop.close)

    def start_game(self, extra_env=None, exe=None):
        game = Game(self.desktop, extra_env, exe)
        self.addCleanup(game.close)
        return game

    def click(self, window, x, y, button=1):
        self.desktop.run("xdotool", "mousemove", "--window", window, str(x), str(y))
        self.desktop.run("xdotool", "click", str(button))

    def grab_root(self, x, y, w, h):
        """A part of the screen: a menu is a window of its own, over the game's."""
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                               "ppm:-"], env=self.desktop.env, capture_output=True, check=True, timeout=20).stdout
        return parse_ppm(data)

    def close_dialog(self, window, title, key="Return"):
        self.desktop.run("xdotool", "windowfocus", "--sync", window)
        self.desktop.run("xdotool", "key", key)
        self.assertTrue(wait_for(lambda: not self.desktop.find_window(title, timeout=0.2), timeout=5), title)

    def settled_grab(self, window, what):
        return settled(lambda: self.desktop.grab(window)[0], what)

    def menus_shown(self):
        """How many of the game's windows are shown: its main window, and a
        menu while one is open."""
        return len(self.desktop.run("xdotool", "search", "--onlyvisible", "--class", "zembra").stdout.split())

    def screens(self, game):
        """What a player sees of the windows, by name: the main window at
        start, its menu, About, Help and the restart box (answered Cancel)."""
        # The pointer off the window, so that no toolbar button shows it hovering.
        self.desktop.run("xdotool", "mousemove", "0", "0")
        views = {"main": settled(game.screenshot, "the main window")}
        g = game.geometry()
        self.click(game.window, 50, 300, 3)
        self.assertTrue(wait_for(lambda: self.menus_shown() > 1, timeout=5), "the settings menu")
        views["menu"] = settled(
            lambda: self.grab_root(g["Absolute upper-left X"], g["Absolute upper-left Y"], g["Width"], g["Height"]),
            "the settings menu", ready=lambda pic: pic.rgb != views["main"].rgb)
        self.desktop.run("xdotool", "key", "Escape")
        self.assertTrue(wait_for(lambda: self.menus_shown() == 1, timeout=5), "the menu closes on Escape")
        for title, x in (("关于", 243), ("帮助", 200)):
            self.click(game.window, x, 22)
            window = self.desktop.find_window(title)
            self.assertTrue(window, title)
            views[title] = self.settled_grab(window, title)
            self.close_dialog(window, title)
        views["box"] = self.restart_box(game)
        return views

    def restart_box(self, game):
        """The restart box that F2 opens during a game, answered Cancel."""
        game.keys("F2")
        self.assertTrue(wait_for(lambda: game_running(game.screenshot()), timeout=5), "F2 starts a game")
        game.keys("F2")
        box = self.desktop.find_window("游戏提示")
        self.assertTrue(box, "the restart box")
        pic = self.settled_grab(box, "the restart box")
        self.close_dialog(box, "游戏提示", "Escape")
        return pic
