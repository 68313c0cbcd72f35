/*
 * A node that other nodes can be drawn into and that shows the result through a sprite. It works
 * with two targets: texture_ holds the last finished picture, drawn_ receives the one under way,
 * and end() swaps them. Calls go begin or beginWithClear, any number of drawNode, then end.
 * Reading and saving use texture_, so they see finished pictures only.
 */
#include "platform/scene/RenderTexture.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/image/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/NodeTree.h"

namespace platform {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* renderTexture = new RenderTexture();
    if (!renderTexture->initWithSize(width, height)) {
        log("RENDER: cannot make a render texture of %d x %d", width, height);
        // Deleted directly, because autorelease has not been called yet.
        delete renderTexture;
        return nullptr;
    }
    renderTexture->autorelease();
    return renderTexture;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init()) return false;
    texture_ = Texture::createRenderTarget(width, height);
    if (!texture_) return false;
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) return false;
    Size size = texture_->getContentSize();
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite_->setPosition(size.width / 2, size.height / 2);
    return true;
}

void RenderTexture::begin() { beginDrawing(Color4B{0, 0, 0, 0}); }

void RenderTexture::beginWithClear(const Color4B& color) { beginDrawing(color); }

// drawingInto_ both marks that a drawing is open and remembers which renderer must pop the target
// in end(). If this returns early, it stays null when there is no renderer, so the drawNode and
// end calls that follow do nothing.
void RenderTexture::beginDrawing(const Color4B& clearColor) {
    if (drawingInto_) {
        log("RENDER: render texture begun twice");
        return;
    }
    Renderer* renderer = NodeTree::get().getRenderer();
    if (!renderer) {
        log("RENDER: no renderer to draw a render texture with");
        return;
    }
    // The second target is made at the first drawing and then reused, with the same pixel size as
    // the first so that the two can be swapped.
    if (!drawn_) drawn_ = Texture::createRenderTarget(texture_->getPixelsWide(), texture_->getPixelsHigh());
    renderer->pushTarget(drawn_.get(), true, clearColor);
    drawingInto_ = renderer;
}

void RenderTexture::drawNode(Node* node) {
    if (!drawingInto_ || !node) return;
    // A fresh VisitState means that the node's parents lend it no transform, opacity or colour
    // here.
    node->visit(*drawingInto_, VisitState());
}

void RenderTexture::end() {
    if (!drawingInto_) return;
    drawingInto_->popTarget();
    drawingInto_ = nullptr;
    std::swap(texture_, drawn_);
    // Without this the sprite would go on showing the target that the next begin draws into.
    sprite_->setTexture(texture_.get());
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToTarget, uint8_t opacity,
                         const Color3B& color) {
    // The node's own transform, opacity and colour become the sprite's parent state, so the
    // picture moves, fades and tints with the node.
    VisitState state;
    state.parentToWorld = nodeToTarget;
    state.parentOpacity = opacity;
    state.parentColor = color;
    sprite_->visit(renderer, state);
}

// True means that the save is queued, not that the file is written. Name and renderer are checked
// now, while the caller can still be told.
bool RenderTexture::saveToFile(const std::string& path) {
    if (!Image::hasSavableExtension(path)) {
        log("RENDER: cannot save a render texture as %s: not a .png or .jpg name", path.c_str());
        return false;
    }
    if (!NodeTree::get().getRenderer()) {
        log("RENDER: no renderer to read the render texture for %s", path.c_str());
        return false;
    }
    RefPtr<RenderTexture> self(this);  // stays alive until the picture is written
    NodeTree::get().addFrameEndTask([self, path] {
        if (Image* image = self->readImage()) image->saveToFile(path);
    });
    return true;
}

Image* RenderTexture::newImage() const {
    Image* image = Image::create();
    return readInto(image) ? image : nullptr;
}

// Reuses one image, so each call overwrites the pixels an earlier caller got; newImage makes a
// separate one.
Image* RenderTexture::readImage() {
    if (!read_) read_ = Image::create();
    return readInto(read_.get()) ? read_.get() : nullptr;
}

bool RenderTexture::readInto(Image* image) const {
    Renderer* renderer = NodeTree::get().getRenderer();
    if (!renderer) {
        log("RENDER: no renderer to read a render texture with");
        return false;
    }
    return renderer->readTarget(texture_.get(), image);
}

}  // namespace platform
