#pragma once
// A picture that nodes are drawn into: begin(), visit the nodes, end(). It shows
// itself like a sprite of its pixel size centred on its position, can be read
// back as an Image, and can be written to a PNG or JPEG file after the next frame.
//
// Drawing goes through the director's renderer; without one, begin/end log and do
// nothing. Drawing goes into a second picture that takes over at end(), so a render
// texture met inside the tree it is drawing shows its previous content there (the
// curtain photographs the scene it already belongs to) and never recurses.

#include <string>

#include "platform/base/Color.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace platform {

class RenderTexture : public Node {
public:
    // width × height pixels of RGBA8, transparent; null when either is below one.
    static RenderTexture* create(int width, int height);

    // Starts drawing into the texture, cleared to transparent.
    void begin();
    // Starts drawing into the texture, cleared to `color`.
    void beginWithClear(const Color4B& color);
    // Between begin and end: draws `node` with its own transform relative to the texture's
    // lower-left corner (as node->visit(renderer, VisitState()) would).
    void drawNode(Node* node);
    // Drawing goes back to the previous target.
    void end();
    // True between begin and end.
    bool isDrawing() const { return drawingInto_ != nullptr; }

    // The sprite that shows the texture (a part of this node, not one of its children).
    Sprite* getSprite() const { return sprite_.get(); }
    // The picture shown: the one drawn by the last begin/end (a new one after each end).
    Texture* getTexture() const { return texture_.get(); }

    // Writes the picture to `path` at the end of the next frame: PNG or JPEG by extension, whole
    // or not at all (Image::saveToFile; a failed write is logged then, and no file is left at
    // `path`). False and a log line when the extension is unknown or no renderer is set.
    bool saveToFile(const std::string& path);
    // The current content, RGBA8 with the top row first (autoreleased); null without a renderer.
    Image* newImage() const;
    // The same, read into one image this keeps for it, so that a photo taken again and again reuses
    // its buffer; the image changes at the next read. Null when the content cannot be read.
    Image* readImage();

    void draw(Renderer& renderer, const AffineTransform& nodeToTarget, uint8_t opacity,
              const Color3B& color) override;

protected:
    RenderTexture() = default;

private:
    bool initWithSize(int width, int height);
    void beginDrawing(const Color4B& clearColor);
    bool readInto(Image* image) const;

    RefPtr<Texture> texture_;  // shown
    RefPtr<Texture> drawn_;    // drawn into between begin and end; made at the first begin
    RefPtr<Sprite> sprite_;
    RefPtr<Image> read_;               // what readImage read last
    Renderer* drawingInto_ = nullptr;  // set between begin and end
};

}  // namespace platform
