// SPDX-License-Identifier: MIT
// A Qt program that pins nothing of its look, as most on a desktop: what the
// desktop's theme gives such a program. The desktops test runs it first in
// each session, to know the session's theme takes effect at all. Prints the
// lightness of the window colour and the order of a dialog's OK and Cancel.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box.show();
    QApplication::processEvents();
    const bool cancelFirst = box.button(QDialogButtonBox::Cancel)->x() < box.button(QDialogButtonBox::Ok)->x();
    std::printf("window %d\nbuttons %s\n", QApplication::palette().color(QPalette::Window).lightness(),
                cancelFirst ? "cancel-ok" : "ok-cancel");
    return 0;
}
