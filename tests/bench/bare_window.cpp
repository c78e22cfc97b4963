// SPDX-License-Identifier: MIT
// The peer of the start-up and memory benchmarks: a bare Qt Widgets window
// of the game's size, and nothing else. With --captions it also shows the
// captions the game shows at start (the six toolbar captions and the level
// name) in the game's embedded fonts, to tell the cost of the Chinese text
// from the cost of the rest of the game. With --square it moves a square
// one step per Left or Right key, repainting only where it was and is: the
// peer of the key latency benchmark.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <cstring>

#include "Fonts.h"
#include "PlatformStart.h"

namespace {

class SquareWindow final : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int step = event->key() == Qt::Key_Left ? -kSide : event->key() == Qt::Key_Right ? kSide : 0;
        if (step == 0)
            return;
        update(square_);
        square_.translate(square_.left() + step < 0 || square_.right() + step >= width() ? -step : step, 0);
        update(square_);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::darkBlue);
        painter.fillRect(square_, Qt::yellow);
    }

private:
    static constexpr int kSide = 17;
    QRect square_{170, 200, kSide, kSide};
};

}  // namespace

int main(int argc, char** argv)
{
    const bool captions = argc > 1 && std::strcmp(argv[1], "--captions") == 0;
    if (argc > 1 && std::strcmp(argv[1], "--square") == 0) {
        QApplication app(argc, argv);
        SquareWindow window;
        window.setWindowTitle(QStringLiteral("Square"));
        window.setFixedSize(367, 491);
        window.show();
        return QApplication::exec();
    }
    zembra::QtArguments args = captions ? zembra::startPlatform(argc, argv) : zembra::QtArguments(argc, argv, {});
    QApplication app(args.argc(), args.argv());
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(367, 491);
    if (captions) {
        zembra::fonts::registerFaces();
        window.setFont(zembra::fonts::arial(11));
        int x = 2;
        for (const char* text : {"开始(F2)", "暂停(F3)", "设置", "帮助", "关于", "退出(&E)"}) {
            auto* button = new QToolButton(&window);
            button->setText(QString::fromUtf8(text));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            button->setGeometry(x, 2, 56, 38);
            x += 60;
        }
        auto* level = new QLabel(QStringLiteral("一级"), &window);
        level->setFont(zembra::fonts::arial(12, true));
        level->move(44, 400);
    }
    window.show();
    return QApplication::exec();
}
