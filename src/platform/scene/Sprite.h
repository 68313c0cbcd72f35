#pragma once
// A node that shows a texture (or a part of one). Its content size is the
// texture's size; its anchor defaults to the centre.

#include <string>

#include "platform/base/RefPtr.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace platform {

class Texture;

class Sprite : public Node {
public:
    // An empty sprite (no texture, zero size).
    static Sprite* create();
    // Through the texture cache; null and one log line when the picture cannot be loaded.
    static Sprite* create(const std::string& pictureFile);
    static Sprite* createWithTexture(Texture* texture);
    bool init() override;

    Texture* getTexture() const { return texture_.get(); }
    // Shows the whole texture and takes its size as the content size (null: shows nothing).
    virtual void setTexture(Texture* texture);
    // Through the texture cache; keeps the old texture and logs when the file is missing.
    bool setTexture(const std::string& pictureFile);
    // Shows part of the texture (texture pixels, top-left origin); content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }

    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }

    void draw(Renderer& renderer, const AffineTransform& nodeToTarget, uint8_t opacity,
              const Color3B& color) override;
    std::string getPictureName() const override;

protected:
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);

    Sprite() = default;

private:
    RefPtr<Texture> texture_;
    Rect textureRect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace platform
