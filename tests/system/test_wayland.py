# SPDX-License-Identifier: MIT
"""The game on a Wayland session: a real compositor (weston, nested on the
test's X server with its X11 backend, so that xdotool reaches it), once with
no X server at all (Qt's Wayland platform) and once with XWayland, which the
game prefers. In each the window shows the game, keys play it, the restart
box answers, a maximise or full-screen request, once seen to reach the game
or its About and Help boxes, leaves it alive and them at their own size,
nothing is printed, and E quits."""
import os
import re
import subprocess
import time
import unittest

from harness import ASSETS, GAME, Desktop, SystemTest, settled, wait_for
from pictures import Picture, crop, differing_pixels, find_picture, read_cells, read_png

OUTPUT = (1024, 768)  # weston's output window on the 1280 x 1024 test screen
PANEL = 32            # weston's panel, whose clock changes
TITLE = 32            # the title bar over the window's client area
# Qt's Wayland platform logs each configure the compositor sends, in lines
# that begin with QT_DEBUG.
QT_LOG = {"QT_LOGGING_RULES": "qt.qpa.wayland.debug=true", "QT_MESSAGE_PATTERN": "%{type} %{category}: %{message}"}
QT_DEBUG = "debug qt.qpa.wayland: "


class WaylandTest(SystemTest):
    sound = False

    def setUp(self):
        self.desktop = Desktop(sound=False, size="1280x1024")
        self.addCleanup(self.desktop.close)
        # The windows a player should see: the game at start, its About and
        # Help, on a bare X server.
        game = self.start_game()
        views = self.screens(game)
        self.reference = views["main"]
        self.boxes = {title: views[title] for title in ("关于", "帮助")}
        game.close()
        # The pointer where weston's panel will be, off every window.
        self.desktop.run("xdotool", "mousemove", "0", "0")

    def weston(self, xwayland):
        """A compositor on the test's X server; the environment of its session."""
        log = os.path.join(self.desktop.tmp, "weston.log")
        args = ["weston", "--backend=x11-backend.so", "--socket=wayland-zembra", "--idle-time=0",
                "--width=%d" % OUTPUT[0], "--height=%d" % OUTPUT[1], "--log=" + log]
        if xwayland:
            args.append("--xwayland")
        proc = subprocess.Popen(args, env=self.desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop, proc)
        socket = os.path.join(self.desktop.tmp, "wayland-zembra")
        self.assertTrue(wait_for(lambda: os.path.exists(socket), timeout=10), "weston did not start")
        env = {k: v for k, v in self.desktop.env.items() if k != "DISPLAY"}
        env.update({"WAYLAND_DISPLAY": "wayland-zembra", "XDG_SESSION_TYPE": "wayland", **QT_LOG})
        if xwayland:
            def display():
                with open(log) as f:
                    for line in f:
                        if "xserver listening on display" in line:
                            return line.split()[-1]
                return None
            env["DISPLAY"] = wait_for(display, timeout=10)
            self.assertTrue(env["DISPLAY"], "no XWayland display")
        return env

    @staticmethod
    def stop(proc):
        if proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()

    def screen(self):
        return self.grab_root(0, PANEL, OUTPUT[0], OUTPUT[1] - PANEL)

    def point(self, x, y, *then):
        """The pointer to (x, y) of weston's output: its X11 backend takes an
        absolute position only when the pointer enters its window."""
        self.desktop.run("xdotool", "mousemove", "1270", "1010", "sleep", "0.1",
                         "mousemove", str(x), str(y + PANEL), "sleep", "0.2", *then)

    def point_and_leave(self, x, y, *then):
        """The pointer to (x, y) for what then follows, then off every
        window, so that nothing shows it hovering."""
        self.point(x, y, *then)
        self.point(OUTPUT[0] - 5, OUTPUT[1] - PANEL - 5)

    def focus(self, x, y):
        """Keyboard focus to the game: a click on its background."""
        self.point_and_leave(x + 50, y + 300, "click", "1")

    @staticmethod
    def configured(log):
        """A count of the times the compositor has told the game on Wayland
        to be maximised or full screen, as Qt logs its configure events."""
        def count():
            log.seek(0)
            return sum(1 for line in log if line.startswith(QT_DEBUG + "Received xdg_toplevel.configure")
                       and ("WindowMaximized" in line or "WindowFullScreen" in line))
        return count

    def resized(self, window, env, own):
        """A count of the times a window on XWayland has been resized to
        other than its own size, as the X server reports them."""
        out = open(os.path.join(self.desktop.tmp, "xev-%s.log" % window), "w+")
        self.addCleanup(out.close)
        self.addCleanup(self.stop, subprocess.Popen(["xev", "-id", window, "-event", "structure"], env=env,
                                                    stdout=out, stderr=subprocess.STDOUT))

        def count():
            out.seek(0)
            return sum(1 for w, h in re.findall(r"width (\d+), height (\d+)", out.read()) if (int(w), int(h)) != own)
        return count

    def key(self, *keys):
        for k in keys:
            self.desktop.run("xdotool", "key", k)
            time.sleep(0.15)

    @staticmethod
    def title_from(picture, other, y):
        """The screen with the title bar over the window at row y taken
        from another picture of it."""
        row = picture.w * 3
        return Picture(picture.w, picture.h, picture.rgb[:(y - TITLE) * row] + other.rgb[(y - TITLE) * row:y * row]
                       + picture.rgb[y * row:])

    def ask(self, send, told, refocus):
        """Sends a request until the window is told of it; sent again, with
        the keyboard given back to the window, while it is not: weston's X11
        backend now and then loses a key."""
        for _ in range(3):
            asked = told()
            send()
            if wait_for(lambda: told() > asked, timeout=3):
                return
            refocus()
        self.fail("the request does not reach the window")

    def boxes_keep_their_size(self, x, y, env, log, xwayland):
        """About and Help, each asked by the compositor to be maximised and
        full screen: each stays as it is, where it is."""
        for button, title in ((226 + 17, "关于"), (174 + 26, "帮助")):
            with self.subTest(box=title):
                box = self.boxes[title]
                self.point_and_leave(x + button, y + 22, "click", "1")
                where = wait_for(lambda: find_picture(self.screen(), box), timeout=5)
                self.assertTrue(where, "the box is not shown as on X11")
                bx, by = where
                if xwayland:
                    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title], env=env,
                                           capture_output=True, text=True).stdout.split()
                    self.assertTrue(found, "the box is not an X11 window on XWayland")
                    told = self.resized(found[0], env, (box.w, box.h))
                else:
                    told = self.configured(log)

                def to_the_box():  # a click on its title bar
                    self.point_and_leave(bx + box.w // 3, by - TITLE // 2, "click", "1")
                to_the_box()
                shown = self.screen()
                for request in ("super+shift+m", "super+shift+f"):
                    self.ask(lambda: self.key(request), told, to_the_box)
                    # As it was for a while, but for its title bar, which is redrawn.
                    changed = wait_for(lambda: differing_pixels(shown, self.title_from(self.screen(), shown, by)),
                                       timeout=1.5)
                    self.assertEqual(changed, 0, request)
                self.key("Return")  # its close button has the keyboard
                self.assertTrue(wait_for(lambda: not find_picture(self.screen(), box), timeout=5),
                                "the box does not close")

    def play_through(self, xwayland):
        env = self.weston(xwayland)
        log = open(os.path.join(self.desktop.tmp, "game-%s.log" % xwayland), "w+")
        self.addCleanup(log.close)
        game = subprocess.Popen([GAME], env=env, stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(self.stop, game)
        where = wait_for(lambda: find_picture(self.screen(), self.reference), timeout=15)
        self.assertTrue(where, "the game's window is not shown as on X11")
        x, y = where
        if xwayland:
            # Through XWayland: there the title bar has no maximise button,
            # and the window its place and moves.
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Zembra$"], env=env,
                                   capture_output=True, text=True).stdout.split()
            self.assertTrue(found, "the game is not an X11 window on XWayland")
            told = self.resized(found[0], env, (self.reference.w, self.reference.h))
        else:
            told = self.configured(log)
        self.focus(x, y)
        self.key("F2")
        self.assertTrue(wait_for(lambda: read_cells(crop(self.screen(), x, y, 367, 491)), timeout=5),
                        "F2 starts a game: a piece shows")
        # The restart box shows the information icon, and Escape answers it.
        icon = read_png(os.path.join(ASSETS, "information.png"), "-background", "#efefef", "-flatten")
        self.key("F2")
        self.assertTrue(wait_for(lambda: find_picture(self.screen(), icon, rows=(4, 12, 20)), timeout=5), "the box")
        self.key("Escape")
        self.assertTrue(wait_for(lambda: not find_picture(self.screen(), icon, rows=(4, 12, 20)), timeout=5),
                        "the box answers Escape")
        self.focus(x, y)
        self.key("F3")  # paused, so that the screen holds still
        before = settled(self.screen, "the paused game")
        # Qt's own title bar on Wayland has a maximise button, which is
        # pressed as well; the compositor's frame of the X11 window is asked
        # by its keys only.
        requests = ("super+shift+m", "super+shift+f") + (() if xwayland else ("maximise button",))
        for request in requests:
            with self.subTest(request=request):
                def send():
                    if request == "maximise button":
                        # Qt's own title bar on Wayland: the middle of its three
                        # buttons, 18 px wide and centred 37 px left of the
                        # window's right edge.
                        self.point_and_leave(x + 367 - 37, y - 15, "click", "1")
                    else:
                        self.key(request)
                self.ask(send, told, lambda: self.focus(x, y))

                def changed():
                    if game.poll() is not None:
                        return "the game died"
                    after = self.screen()
                    if find_picture(after, crop(before, x, y, 367, 491)) != (x, y):
                        return "the window moved"
                    # The screen is as before, but for the title bar, which
                    # the compositor or Qt's Wayland decoration redraws.
                    if differing_pixels(before, self.title_from(after, before, y)):
                        return "the screen is not as before"
                    return None
                # Watched for a while: nothing of it changes.
                self.assertIsNone(wait_for(changed, timeout=1.5))
        # A drag by the right button moves the window (by what the pointer
        # went after the drag distance: the compositor moves it from there).
        steps = ["mousedown", "3"] + sum((["mousemove_relative", "--", "10", "6", "sleep", "0.05"]
                                          for _ in range(8)), []) + ["mouseup", "3"]
        self.point_and_leave(x + 50, y + 300, *steps)
        window = crop(before, x, y, 367, 491)
        # Where the window comes to rest: on a busy machine the compositor
        # is still moving it for a while after the button's release.
        places = []

        def at_rest():
            places.append(find_picture(self.screen(), window))
            return len(places) > 1 and places[-1] == places[-2] and places[-1]
        moved = wait_for(at_rest, timeout=8, step=0.3)
        self.assertTrue(moved, "the window is not shown after the drag")
        self.assertTrue(50 <= moved[0] - x <= 80 and 30 <= moved[1] - y <= 48, "dragged from %s to %s" % (where, moved))
        self.assertIsNone(game.poll(), "the game died")
        # Last before E, which gives the game the keyboard first: once a box
        # has been shown, the game's window need not look exactly as before.
        self.boxes_keep_their_size(*moved, env, log, xwayland)
        # E quits. On a busy machine weston's X11 backend now and then loses a
        # key that follows the pointer's return into its window: the key is
        # sent again, with the keyboard given back to the game, as long as
        # the game shows just itself (no menu or box over it).
        at = moved
        for _ in range(3):
            self.focus(*at)
            self.key("e")
            if wait_for(lambda: game.poll() is not None, timeout=5):
                break
            at = find_picture(self.screen(), window)
            self.assertTrue(at, "E is not taken, and the game shows more")
        self.assertEqual(game.wait(timeout=5), 0)
        log.seek(0)
        printed = [line for line in log if line.strip() and not line.startswith(QT_DEBUG)]
        self.assertEqual(printed, [], "nothing on the console")

    def test_on_wayland_alone(self):
        self.play_through(xwayland=False)

    def test_on_a_wayland_session_with_xwayland(self):
        self.play_through(xwayland=True)


if __name__ == "__main__":
    unittest.main()
