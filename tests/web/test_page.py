# SPDX-License-Identifier: MIT
"""The web site in real browsers, as a player meets it: the five screens
equal the desktop's reference pictures, the keys play, the browser keeps
its hands off the game's keys and right button, sound is heard, quitting
offers a new start, and a site missing its strikes or its module still
says what is going on."""
import os
import time
import unittest

from browser import SITE, Browser, Site
from harness import DROPOUT, Desktop, sounding_spans, wait_for
from pictures import Picture, crop, game_running, read_png, well_occupancy, write_png

REFERENCE = os.path.join(os.path.dirname(__file__), "..", "system", "reference")
BROWSERS = ("chromium", "firefox")
SEEN = os.path.join(SITE, "..", "seen")
# The one difference from the desktop's pictures, measured: where Qt blends
# (antialiased text, a greyed icon) it rounds one level apart from the x86
# desktop's vector code, in a few dozen pixels of a screen. Anything more
# than one level off is a difference.
ROUNDING = 1


def same(seen, meant):
    return all(abs(a - b) <= ROUNDING for a, b in zip(seen, meant))


# The buttons of each box, where the desktop draws the default button's
# focus frame: (x0, y0, x1, y1) in the reference picture. In a page a box
# does not show it there yet (docs/web.md).
UNFOCUSED = {"about": (234, 146, 305, 167), "help": (325, 266, 396, 287), "box": (63, 47, 226, 77)}


def locate(screen, picture, skip=None):
    """Where picture's top-left corner lies on screen, judged pixel by
    pixel (but for the rectangle `skip`); found from any of its rows that
    shows exactly."""
    for r in range(0, picture.h, 5):
        row = picture.rgb[r * picture.w * 3:(r + 1) * picture.w * 3]
        at = screen.rgb.find(row)
        while at != -1:
            x, y = at // 3 % screen.w, at // 3 // screen.w - r
            if at % 3 == 0 and 0 <= y and x + picture.w <= screen.w and y + picture.h <= screen.h and all(
                    same(screen.at(x + i % picture.w, y + i // picture.w), picture.at(i % picture.w, i // picture.w))
                    or (skip and skip[0] <= i % picture.w < skip[2] and skip[1] <= i // picture.w < skip[3])
                    for i in range(picture.w * picture.h)):
                return x, y
            at = screen.rgb.find(row, at + 1)
    return None


# The page's background around the game.
PAGE = (0x3a, 0x3f, 0x44)


def reference(name):
    return read_png(os.path.join(REFERENCE, name + ".png"))


class PageTest(unittest.TestCase):
    def open(self, kind, missing=(), ratio=1, size=(1024, 768)):
        self.desktop = Desktop(sound=True, size="%dx%d" % size)
        self.addCleanup(self.desktop.close)
        site = Site(missing)
        self.addCleanup(site.close)
        browser = Browser(self.desktop, kind, site.url, ratio, size)
        self.addCleanup(browser.close)
        return browser

    def find(self, browser, name, picture=None, timeout=60, unfocused=False):
        """Where the reference picture `name` shows on the screen, once it
        does: every pixel the same, or at most one level off (below); with
        `unfocused`, but for the focus frame of the box's default button."""
        picture = picture or reference(name)

        def shown():
            screen = browser.screen()
            return (locate(screen, picture, UNFOCUSED[name] if unfocused else None), screen)
        found = wait_for(lambda: (lambda f: f if f[0] else None)(shown()), timeout=timeout, step=0.3)
        if not found:
            # What was seen instead, beside the site, for whoever reads the failure.
            os.makedirs(SEEN, exist_ok=True)
            write_png(browser.screen(), os.path.join(SEEN, "%s-%s.png" % (name, browser.kind)))
        self.assertTrue(found, "%s in %s: not shown as in the reference picture (screen in %s)"
                        % (name, browser.title(), SEEN))
        return found[0]

    def main_window(self, browser, at):
        ref = reference("main")
        return crop(browser.screen(), at[0], at[1], ref.w, ref.h)

    def test_screens_keys_and_sound(self):
        for kind in BROWSERS:
            with self.subTest(kind):
                self.screens_keys_and_sound(kind)

    def screens_keys_and_sound(self, kind):
        browser = self.open(kind)
        main = self.find(browser, "main")
        self.assertEqual(browser.title().split(" — ")[0], "Zembra")
        x, y = main
        # The right button opens the game's menu, not the browser's.
        browser.click(x + 50, y + 300, 3)
        self.assertEqual(self.find(browser, "menu", timeout=10), main, "the settings menu over the game")
        browser.keys("Escape")
        self.find(browser, "main", timeout=10)
        for name, caption_x in (("about", 243), ("help", 200)):
            browser.click(x + caption_x, y + 22)
            # A box opened in a page by a click shows no focus frame on its
            # default button yet (docs/web.md): a click on it closes the box.
            bx, by = self.find(browser, name, timeout=20, unfocused=True)
            fx0, fy0, fx1, fy1 = UNFOCUSED[name]
            browser.click(bx + (fx0 + fx1) // 2, by + (fy0 + fy1) // 2)
            self.assertTrue(wait_for(lambda: not locate(browser.screen(), reference(name)), timeout=10),
                            name + " closes on its button")
        # F2 starts a game with its jingle, heard whole.
        recording = self.desktop.record_start()
        browser.keys("F2")
        self.assertTrue(wait_for(lambda: game_running(self.main_window(browser, main)), timeout=10), "F2 starts a game")
        time.sleep(1.5)  # the jingle's length, and a little more
        start = self.desktop.record_stop(recording)
        spans = sounding_spans(start, gap=DROPOUT)
        self.assertTrue(spans and spans[-1][1] - spans[0][0] > 1.2, "the start jingle, whole: %s" % spans)
        # The keys move the piece as on the desktop.
        def piece():
            return [(r, row) for r, row in enumerate(well_occupancy(self.main_window(browser, main))) if "#" in row]
        before = wait_for(piece, timeout=10)
        self.assertTrue(before, "a piece falls")
        for key, moved in (("Left", lambda a, b: a != b), ("Right", lambda a, b: a != b), ("Up", lambda a, b: a != b)):
            was = piece()
            browser.keys(key)
            self.assertTrue(wait_for(lambda: moved(was, piece()), timeout=5), key + " moves the piece")
        # F5 turns sound off (the page is not reloaded: the game goes on),
        # and a landing is then silent; F5 again, and one is heard.
        browser.keys("F5")
        recording = self.desktop.record_start()
        browser.keys("space")
        quiet = self.desktop.record_stop(recording)
        self.assertTrue(game_running(self.main_window(browser, main)), "the game goes on after F5")
        self.assertEqual(sounding_spans(quiet), [], "no sound after F5")
        browser.keys("F5")
        self.assertTrue(wait_for(lambda: piece(), timeout=10))
        recording = self.desktop.record_start()
        browser.keys("space")
        landing = self.desktop.record_stop(recording)
        self.assertTrue(sounding_spans(landing), "a landing is heard")
        # The restart box of a running game, then E quits, and the page
        # offers a new start.
        browser.keys("F2")
        bx, by = self.find(browser, "box", timeout=20, unfocused=True)
        browser.click(bx + 185, by + 62)  # 取消
        self.assertTrue(game_running(self.main_window(browser, main)))
        browser.keys("e")
        self.assertTrue(wait_for(lambda: "已结束" in browser.title(), timeout=10), browser.title())
        browser.keys("Return")
        self.find(browser, "main")

    def test_sharp_at_twice_the_pixels(self):
        browser = self.open("chromium", ratio=2, size=(1600, 1200))
        ref = reference("main")
        # The level picture, doubled pixel for pixel: nearest, not smoothed.
        x0, y0, w, h = 12, 272, 80, 120
        doubled = Picture(2 * w, 2 * h, b"".join(
            ref.rgb[((y0 + y // 2) * ref.w + x0 + x // 2) * 3:][:3] for y in range(2 * h) for x in range(2 * w)))
        at = self.find(browser, "the level picture at 2x", doubled)
        # The window's 734 x 982 device pixels: its last pixel is the
        # reference's, and the page begins right after it.
        left, top = at[0] - 2 * x0, at[1] - 2 * y0
        screen = browser.screen()
        self.assertEqual(screen.at(left + 733, top + 981), ref.at(366, 490))
        self.assertEqual(screen.at(left + 734, top + 981), PAGE)
        self.assertEqual(screen.at(left + 733, top + 982), PAGE)
        self.assertEqual(screen.at(left - 1, top), PAGE)

    def test_without_strikes_it_plays(self):
        browser = self.open("chromium", missing=("fonts/",))
        ref = reference("main")
        # The outlines stand in for the strikes: the text differs, the picture does not.
        at = self.find(browser, "the main window's picture", crop(ref, 0, 60, ref.w, 300))
        browser.keys("F2")
        self.assertTrue(wait_for(lambda: game_running(crop(browser.screen(), at[0], at[1] - 60, ref.w, ref.h)),
                                 timeout=10), "F2 starts a game without the strikes")

    def test_without_its_module_it_says_so(self):
        browser = self.open("firefox", missing=("zembra.wasm",))
        self.assertTrue(wait_for(lambda: "载入失败" in browser.title(), timeout=30), browser.title())


if __name__ == "__main__":
    unittest.main()
