# SPDX-License-Identifier: MIT
"""A bot plays the real game to its first promotion: rows vanish, the stack
moves down with its colours, the stars count the thousands, and the new
level is shown and heard."""
import os
import time
import unittest

from bot import POINTS, Bot
from harness import DROPOUT, SystemTest, settled, sounding_spans, wait_for
from pictures import game_running, read_cells

STAR_CENTRES = [(16 + 15 * (i % 5) + 7, 427 + 15 * (i // 5) + 7) for i in range(10)]


def stars_shown(pic):
    return sum(1 for x, y in STAR_CENTRES if pic.at(x, y)[0] > 150 and pic.at(x, y)[1] < 120)


def level_name(pic):
    """The pixels of the level name under the picture box."""
    return [pic.at(x, y) for y in range(408, 422) for x in range(20, 93)]


def red_in_band(pic, y0, y1):
    return pic.count(109, y0, 350, y1, lambda p: p[0] > 200 and p[1] < 60 and p[2] < 60)


class ClearingTest(SystemTest):
    def assert_screen_matches(self, bot, pic, allow_piece=False, covered_rows=()):
        """The stack on screen is the bot's model, colours included, except
        where a message covers a row."""
        cells = read_cells(pic)
        for k, colour in bot.board.items():
            self.assertIn(k, cells, "cell %s of the stack is missing" % (k,))
            if k[1] not in covered_rows:
                self.assertEqual(cells[k], colour, "cell %s kept its colour" % (k,))
        extra = [k for k in cells if k not in bot.board]
        self.assertLessEqual(len(extra), 4 if allow_piece else 0, "unexpected cells %s" % extra)

    def matching(self, bot, game, allow_piece=False):
        """The screen once it shows the bot's stack (a wipe may still run),
        or after two seconds as it is."""
        def matches():
            pic = game.screenshot()
            try:
                self.assert_screen_matches(bot, pic, allow_piece)
            except AssertionError:
                return None
            return pic
        return wait_for(matches, timeout=2) or game.screenshot()

    def test_play_to_the_first_promotion(self):
        game = self.start_game()
        name_before = level_name(game.screenshot())
        game.keys("F4", "F2")  # no wipe for the first clears
        bot = Bot(game)
        clears_without_wipe = clears_with_wipe = 0
        recording = []
        games = 1

        def start_over(why, running):
            # The bot is a modest player: now and then it loses, or a
            # placement goes astray and the game's score is not the bot's.
            # That is its weakness, not the game's; it starts over, up to
            # three games.
            nonlocal games, bot
            if games >= 3:
                self.fail(why)
            games += 1
            if recording:
                self.desktop.record_stop(recording.pop())
            game.keys("F2")
            if running:
                box = self.desktop.find_window("游戏提示")
                self.assertTrue(box, "a running game asks first")
                self.close_dialog(box, "游戏提示")
            # A new game: its first piece in an empty well.
            self.assertTrue(wait_for(lambda: len(read_cells(game.screenshot())) == 4, timeout=5), "a new game")
            bot = Bot(game)

        while True:
            self.assertLess(bot.pieces, 400, "the bot should reach 10000 points")
            # Near the promotion each piece gets a recording of its own,
            # started before the piece is looked at so that it never delays
            # the bot's keys; the one of the promoting piece is kept.
            if bot.score + POINTS[-1] >= 10000:
                if recording:
                    self.desktop.record_stop(recording.pop())
                recording.append(self.desktop.record_start())
            try:
                lines = bot.play_one()
            except AssertionError:
                if game_running(game.screenshot()):
                    raise  # not a lost game
                start_over("the bot lost three games", running=False)
                continue
            if bot.score >= 10000:
                promoted = wait_for(lambda: (lambda p: p if level_name(p) != name_before else None)(
                    game.screenshot(os.path.join(self.desktop.tmp, "promotion.ppm"))), timeout=2)
                if promoted:
                    pic = settled(game.screenshot, "the promotion")
                    break
                start_over("astray three times: the bot counted 10000 points, the game shows no promotion",
                           running=True)
                continue
            if not lines:
                continue
            if clears_without_wipe < 4:
                clears_without_wipe += 1
                # Gone at once (the next piece may already be there).
                self.assert_screen_matches(bot, game.screenshot(), allow_piece=True)
                if clears_without_wipe == 4:
                    game.keys("F4")
            else:
                clears_with_wipe += 1
                self.assert_screen_matches(bot, self.matching(bot, game, allow_piece=True), allow_piece=True)
            pic = game.screenshot()
            self.assertEqual(stars_shown(pic), 1 + (bot.score // 1000) % 10, "score %d" % bot.score)

        # The promotion: message over the well, new level name, the fanfare.
        self.assertGreater(red_in_band(pic, 58 + 278, 58 + 304), 150, "恭喜你升级为二级 is shown")
        self.assertNotEqual(name_before, level_name(pic), "the level name changed")
        self.assertEqual(stars_shown(pic), 1 + (bot.score // 1000) % 10)
        self.assert_screen_matches(bot, pic, allow_piece=True, covered_rows=(15,))  # under the message
        time.sleep(3.8)
        samples = self.desktop.record_stop(recording[0])
        # The clear sound starts at the landing and the fanfare cuts it when
        # the score is shown; no other sound runs longer than 2.9 s, so a
        # span this long holds the whole fanfare.
        longest = max((e - s for s, e in sounding_spans(samples, gap=DROPOUT)), default=0)
        self.assertGreater(longest, 3.879 * 0.9, "the fanfare plays in full")
        self.assertLess(longest, 3.879 + 1.0)
        self.assertGreaterEqual(clears_with_wipe, 1)


if __name__ == "__main__":
    unittest.main()
