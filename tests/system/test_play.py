# SPDX-License-Identifier: MIT
"""A game played with real key presses from start to game over."""
import os
import time
import unittest

from harness import BUILD, DROPOUT, SOURCE, SystemTest, settled, sounding_spans
from pictures import cell_centre, crop, game_running, read_cells, read_png, well_occupancy, write_png


class PlayTest(SystemTest):
    def check_readme_picture(self, pic):
        """The README's picture of a game in progress is this game's, but
        for what the game itself changes (the well, previews and numbers):
        the toolbar of a running game and the level picture stay current.
        Where they differ, this grab goes beside the build to replace it."""
        path = os.path.join(SOURCE, "docs", "screenshots", "game.png")
        shown = read_png(path) if os.path.exists(path) else None
        parts = [(0, 0, pic.w, 46), (12, 272, 80, 120)]
        if not shown or (shown.w, shown.h) != (pic.w, pic.h) or any(crop(shown, *r).rgb != crop(pic, *r).rgb for r in parts):
            os.makedirs(os.path.join(BUILD, "reference-seen"), exist_ok=True)
            write_png(pic, os.path.join(BUILD, "reference-seen", "game.png"))
            self.fail("docs/screenshots/game.png is not the game's: see reference-seen/game.png beside the build")

    def test_start_drop_until_game_over(self):
        game = self.start_game()
        time.sleep(0.5)  # the audio output opens after the first frame
        rec = self.desktop.record_start()
        started = time.monotonic()
        game.keys("F2")
        first = well_occupancy(settled(game.screenshot, "the first piece", ready=lambda pic: read_cells(pic)))
        cells = [(r, c) for r, row in enumerate(first) for c, ch in enumerate(row) if ch == "#"]
        self.assertIn(len(cells), (4,), first)
        self.assertTrue(all(4 <= c <= 7 for _, c in cells), first)  # columns 5..8
        self.assertTrue(min(r for r, _ in cells) <= 1, first)  # at the top
        # Drop piece after piece until the well is full, one every 0.58 s,
        # so that each landing is heard before the next.
        first_drop = time.monotonic()
        for dropped in range(60):
            game.keys("space", delay=0.58)
            if dropped == 3:
                self.check_readme_picture(game.screenshot())
            if not game_running(game.screenshot()):
                break
        pic = settled(lambda: game.screenshot(os.path.join(self.desktop.tmp, "game-over.ppm")), "the game-over banner")
        time.sleep(3.2)  # the game-over phrase
        samples = self.desktop.record_stop(rec)
        # Its pixels went to the X server through the socket: none of the
        # server's shared segments is mapped, whose reuse waits for a reply.
        with open("/proc/%d/maps" % game.proc.pid) as f:
            shared = [line for line in f if line.split()[1].endswith("s") and ("/memfd:xorg" in line or "/SYSV" in line)]
        self.assertEqual(shared, [])
        # The banner: bright red text over the middle of the well.
        red = pic.count(109, 208, 350, 250, lambda p: p[0] > 200 and p[1] < 60 and p[2] < 60)
        self.assertGreater(red, 300, "GAME  OVER is shown")
        # Every occupied cell is grey.
        occupied = well_occupancy(pic)
        greys = 0
        for r, row in enumerate(occupied):
            for c, ch in enumerate(row):
                if ch == "#":
                    x, y = cell_centre(c + 1, r + 1)
                    if 208 <= y <= 250:
                        continue  # under the banner
                    p = pic.at(x, y)
                    self.assertTrue(abs(p[0] - p[1]) < 8 and abs(p[1] - p[2]) < 8, (r, c, p))
                    greys += 1
        self.assertGreater(greys, 20)
        # Heard: the start jingle, landings, and the game-over phrase at the end.
        spans = sounding_spans(samples, gap=0.02)
        self.assertGreater(len(spans), 5, spans)
        landings = [s for s in spans[1:-1] if 0.25 <= s[1] - s[0] <= 0.45]
        self.assertGreater(len(landings), 3, spans)
        whole = sounding_spans(samples, gap=DROPOUT)
        # The jingle sounds from F2 until the first landing's thud (0.37 s)
        # cuts it: as long as the two keys were apart, and the thud.
        first_span = whole[0][1] - whole[0][0]
        self.assertGreater(first_span, first_drop - started + 0.25,
                           "the start jingle, cut by the first landing: %s" % whole[:3])
        last = whole[-1][1] - whole[-1][0]
        self.assertAlmostEqual(last, 2.905, delta=0.3)


if __name__ == "__main__":
    unittest.main()
