// SPDX-License-Identifier: MIT
#include "SpriteCanvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "EmbeddedAssets.h"

namespace zembra {

// One sprite of a canvas seen as an engine image control.
class CanvasImage final : public ImageControl {
public:
    // Each sprite is reached through its index rather than a held reference, because the push_back
    // in CreateImage can move every element of sprites_.
    CanvasImage(SpriteCanvas& canvas, int index) : canvas_(canvas), index_(index) {}

    void Show() override { setShown(true); }
    void Hide() override { setShown(false); }
    bool Shown() const override { return sprite().shown; }

    void LoadPicture(const std::string& name) override
    {
        auto& s = sprite();
        const QString key = QString::fromStdString(name);
        // Loading the name already set does nothing, so it causes no repaint.
        if (s.name == key)
            return;
        s.name = key;
        s.picture = EmbeddedAssets::cellPicture(key);
        // A hidden sprite needs no repaint now; its new picture appears when setShown repaints it.
        if (s.shown)
            canvas_.repaintSprite(index_);
    }
    std::string PictureName() const override { return sprite().name.toStdString(); }

    void SetBounds(int left, int top, int width, int height) override
    {
        auto& s = sprite();
        const QRect rect(left, top, width, height);
        if (s.rect == rect)
            return;
        // The old rectangle is repainted before the move and the new one after it. For example,
        // moving a 10×10 sprite from (0,0) to (5,0) updates (0,0,10,10), then (5,0,10,10), which
        // clears the vacated strip and draws the new spot.
        if (s.shown)
            canvas_.repaintSprite(index_);
        s.rect = rect;
        if (s.shown)
            canvas_.repaintSprite(index_);
    }
    int Left() const override { return sprite().rect.left(); }
    int Top() const override { return sprite().rect.top(); }

private:
    SpriteCanvas::Sprite& sprite() { return canvas_.sprites_[index_]; }
    const SpriteCanvas::Sprite& sprite() const { return canvas_.sprites_[index_]; }
    void setShown(bool on)
    {
        auto& s = sprite();
        // Both showing and hiding repaint the rectangle, since hiding must bring the backdrop
        // back.
        if (s.shown == on)
            return;
        s.shown = on;
        canvas_.repaintSprite(index_);
    }

    SpriteCanvas& canvas_;
    int index_;
};

SpriteCanvas::SpriteCanvas(QWidget* parent) : QWidget(parent)
{
    // Qt will not erase before painting, so paintEvent fills the whole dirty rectangle itself with
    // the backdrop or the colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpriteCanvas::setBackdrop(const QPixmap& picture)
{
    backdrop_ = picture;
    update();
}

void SpriteCanvas::setBackdropColour(const QColor& colour)
{
    backdropColour_ = colour;
    update();
}

std::unique_ptr<ImageControl> SpriteCanvas::CreateImage()
{
    const int index = static_cast<int>(sprites_.size());
    sprites_.push_back({});
    // Appending to order_ draws each newer sprite above the earlier ones.
    order_.push_back(index);
    return std::make_unique<CanvasImage>(*this, index);
}

void SpriteCanvas::repaintSprite(int index)
{
    // The origin maps sprite coordinates onto the canvas. With origin (-2,45), a sprite at (10,10)
    // is updated at (8,55).
    update(sprites_[index].rect.translated(origin_));
}

void SpriteCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    // The dirty area of the backdrop is copied to the same place at one-to-one scale.
    if (backdrop_.isNull())
        painter.fillRect(dirty, backdropColour_);
    else
        painter.drawPixmap(dirty, backdrop_, dirty);
    // Nearest-pixel scaling keeps the bevelled cells sharp at any size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Cached scaled copies are used only at a device pixel ratio of 1. Otherwise the painter
    // scales the full picture into the target rectangle.
    const bool unscaledDevice = devicePixelRatio() == 1;
    for (int index : order_) {
        const Sprite& s = sprites_[index];
        const QRect target = s.rect.translated(origin_);
        if (!s.shown || !s.picture || !target.intersects(dirty))
            continue;
        if (unscaledDevice)
            painter.drawPixmap(target.topLeft(), atSize(*s.picture, target.size()));
        else
            painter.drawPixmap(target, *s.picture);
    }
}

const QPixmap& SpriteCanvas::atSize(const QPixmap& picture, QSize size)
{
    // The cell pictures are stored larger than the cells; scaling them on
    // every repaint was most of what a key cost, so each picture is scaled
    // once per size, the same nearest-pixel way the painter would.
    QPixmap& scaled = scaledPictures_[{picture.cacheKey(), size}];
    if (scaled.isNull()) {
        scaled = QPixmap(size);
        // A new QPixmap's contents are undefined, so the transparent fill keeps the picture's
        // see-through areas see-through.
        if (picture.hasAlphaChannel())
            scaled.fill(Qt::transparent);
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawPixmap(QRect(QPoint(), size), picture);
    }
    return scaled;
}

bool SpriteCanvas::spriteAt(QPoint point) const
{
    // The first shown sprite whose rectangle holds the point ends the search, even if it has no
    // picture.
    for (const Sprite& s : sprites_)
        if (s.shown && s.rect.translated(origin_).contains(point))
            return true;
    return false;
}

}  // namespace zembra
