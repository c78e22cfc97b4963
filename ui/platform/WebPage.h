// SPDX-License-Identifier: MIT
// The main window in a web page: it is the page's game, not a window among
// others, so it stays centred in the page's area (frameless, as the window
// makes itself there), and when the player quits the program ends and the page is told.
#pragma once

class QWidget;

namespace zembra::web {

// Shows the window in the page, in place of show(), which a page's
// platform turns into full screen.
void showInPage(QWidget& window);

}  // namespace zembra::web
