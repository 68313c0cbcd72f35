#include "platform/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/PixelConversion.h"
#include "platform/image/Texture.h"

namespace platform {

namespace {

// Render targets, and pictures on renderers with the premultiplied blend, hold premultiplied
// words in the renderers' native layout (the very words the decoder writes); pictures elsewhere
// hold straight R, G, B, A bytes.
constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_RGBA32;

struct SdlTextureHandle : Texture::BackendHandle {
    SDL_Texture* texture = nullptr;  // null when it could not be made (logged once)
    std::weak_ptr<int> owner;
    bool premultiplied = false;  // what `texture` holds
    uint64_t uploadedVersion = 0;
    TextureFilter filter = TextureFilter::Linear;
    // Render targets only: bumped whenever drawing into it starts, and a straight-alpha copy
    // for renderers without the premultiplied blend, made from that version.
    uint64_t drawnVersion = 0;
    SDL_Texture* straight = nullptr;
    uint64_t straightVersion = 0;

    ~SdlTextureHandle() override {
        if (owner.expired()) return;
        if (texture) SDL_DestroyTexture(texture);
        if (straight) SDL_DestroyTexture(straight);
    }
};

SdlTextureHandle* handleOf(const Texture* texture, const std::shared_ptr<int>& owner) {
    auto* handle = dynamic_cast<SdlTextureHandle*>(texture->getBackendHandle());
    if (!handle || handle->owner.lock() != owner) return nullptr;
    return handle;
}

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Straight pictures blended "over" into a target that starts transparent leave premultiplied
// pixels there (colour × alpha); this draws such a target, or a premultiplied picture, over
// another picture.
SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// SDL_BLENDMODE_ADD for premultiplied colours: added as they are, the destination's alpha kept.
SDL_BlendMode premultipliedAdd() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode premultipliedBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? premultipliedAdd() : premultipliedOver();
}

uint8_t scaled(uint8_t value, uint8_t by) { return static_cast<uint8_t>((value * by + 127) / 255); }

Color4B premultiplied(const Color4B& c) {
    return Color4B{scaled(c.r, c.a), scaled(c.g, c.a), scaled(c.b, c.a), c.a};
}

// Back to straight alpha, as every Image holds it.
void unpremultiply(std::vector<uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned alpha = rgba[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            rgba[i + k] = static_cast<uint8_t>(std::min(255u, (rgba[i + k] * 255u + alpha / 2) / alpha));
        }
    }
}

// Writes the rows of `part` of a texture: writeRow(row, destination) fills part.w pixels of the
// part's row `row` (0 = its top). In place for a streaming texture; for a static one (no lock),
// through a staging copy.
template <typename WriteRow>
void writeRows(SDL_Texture* sdlTexture, const SDL_Rect& part, WriteRow writeRow) {
    if (part.w <= 0 || part.h <= 0) return;
    void* destination = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(sdlTexture, &part, &destination, &pitch) == 0) {
        for (int row = 0; row < part.h; ++row)
            writeRow(row, static_cast<uint8_t*>(destination) + static_cast<std::ptrdiff_t>(row) * pitch);
        SDL_UnlockTexture(sdlTexture);
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(part.w) * 4;
    std::vector<uint8_t> staging(rowBytes * static_cast<std::size_t>(part.h));
    for (int row = 0; row < part.h; ++row) writeRow(row, staging.data() + rowBytes * row);
    SDL_UpdateTexture(sdlTexture, &part, staging.data(), static_cast<int>(rowBytes));
}

// Uploads the part of `pixels` (a whole width x height picture of 4-byte pixels) inside `area`
// (null: all of it); `premultiply` turns straight RGBA8 into premultiplied words on the way.
void uploadPixels(SDL_Texture* sdlTexture, const uint8_t* pixels, int width, int height,
                  const SDL_Rect* area = nullptr, bool premultiply = false) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    SDL_Rect all{0, 0, width, height};
    const SDL_Rect& part = area ? *area : all;
    const uint8_t* first = pixels + rowBytes * static_cast<std::size_t>(std::max(part.y, 0)) +
                           static_cast<std::size_t>(std::max(part.x, 0)) * 4;
    if (!premultiply && part.w == width) {
        // Rows back to back: SDL copies them in one go.
        SDL_UpdateTexture(sdlTexture, &part, first, static_cast<int>(rowBytes));
        return;
    }
    writeRows(sdlTexture, part, [&](int row, uint8_t* to) {
        const uint8_t* from = first + rowBytes * static_cast<std::size_t>(row);
        if (premultiply)
            PixelConversion::premultiplyRow(from, part.w, reinterpret_cast<uint32_t*>(to));
        else
            std::memcpy(to, from, static_cast<std::size_t>(part.w) * 4);
    });
}

// A drawn-only picture's premultiplied words into a straight RGBA8 texture (renderers without
// the premultiplied blend).
void uploadUnpremultiplied(SDL_Texture* sdlTexture, const DecodedImage& decoded) {
    const SDL_Rect all{0, 0, decoded.width, decoded.height};
    const auto* words = reinterpret_cast<const uint32_t*>(decoded.pixels.data());
    writeRows(sdlTexture, all, [&](int row, uint8_t* to) {
        PixelConversion::unpremultiplyRow(words + static_cast<std::ptrdiff_t>(decoded.width) * row,
                                          decoded.width, to);
    });
}

// A drawn-only picture goes up once, and its CPU pixels go: the GPU's copy is the one copy.
bool uploadDrawnOnly(const Texture* texture, SdlTextureHandle& handle) {
    DecodedImage decoded;
    if (!texture->takeDrawnPixels(decoded)) return false;  // logged by the texture
    if (handle.premultiplied) {
        SDL_UpdateTexture(handle.texture, nullptr, decoded.pixels.data(), decoded.width * 4);
    } else {
        uploadUnpremultiplied(handle.texture, decoded);
    }
    handle.uploadedVersion = texture->getVersion();
    return true;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log("RENDER: cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, window, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createAccelerated(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_RendererInfo info;
    if (renderer && (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED))) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    return renderer ? std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, window, nullptr)) : nullptr;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("RENDER: cannot create an offscreen renderer of %d x %d", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTargetFormat);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log("RENDER: cannot create an offscreen renderer of %d x %d: %s", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : renderer_(renderer), window_(window), surface_(surface) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    if (SDL_Texture* probe = SDL_CreateTexture(renderer_, kTargetFormat, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
        premultipliedBlend_ = SDL_SetTextureBlendMode(probe, premultipliedOver()) == 0;
        SDL_DestroyTexture(probe);
    }
    frames_.reset(Frame{});
    if (surface_) {
        frames_.window().width = surface_->w;
        frames_.window().height = surface_->h;
    } else {
        resizeWindowFrame();
    }
    activate(frames_.window());
}

SdlRenderer::~SdlRenderer() {
    // Let go of the target first: SDL leaks a little when a window renderer is destroyed while a
    // texture is its target.
    SDL_SetRenderTarget(renderer_, nullptr);
    alive_.reset();  // SDL frees every texture of the renderer with it
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The window is drawn into a texture of its size, copied to the screen at endFrame: after
// SDL_RenderPresent the screen's own buffer can no longer be read back.
void SdlRenderer::resizeWindowFrame() {
    int width = 0, height = 0;
    // The software renderer reports the size of the current target, so ask with none set.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    Frame& base = frames_.window();
    if (base.width == width && base.height == height && (windowFrame_ || windowFrameFailed_)) return;
    if (windowFrame_) SDL_DestroyTexture(windowFrame_);
    windowFrame_ = nullptr;
    if (width > 0 && height > 0) {
        windowFrame_ = SDL_CreateTexture(renderer_, kTargetFormat, SDL_TEXTUREACCESS_TARGET, width, height);
        windowFrameFailed_ = windowFrame_ == nullptr;
        if (windowFrameFailed_)
            log("RENDER: drawing straight to the window (no frame texture): %s", SDL_GetError());
    }
    base.width = width;
    base.height = height;
    base.sdlTarget = windowFrame_;
}

void SdlRenderer::activate(const Frame& frame) {
    SDL_SetRenderTarget(renderer_, frame.sdlTarget);
    if (frame.clips.empty() || clipIsEmpty(frame)) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& clip = frame.clips.back();
    long left = std::lround(clip.getMinX());
    long right = std::lround(clip.getMaxX());
    long top = std::lround(frame.height - clip.getMaxY());
    long bottom = std::lround(frame.height - clip.getMinY());
    SDL_Rect rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                  static_cast<int>(bottom - top)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

bool SdlRenderer::clipIsEmpty(const Frame& frame) const {
    if (frame.clips.empty()) return false;
    const Rect& clip = frame.clips.back();
    return std::lround(clip.getMaxX()) <= std::lround(clip.getMinX()) ||
           std::lround(clip.getMaxY()) <= std::lround(clip.getMinY());
}

Size SdlRenderer::getTargetSize() const { return frames_.topSize(); }

void SdlRenderer::beginFrame(const Color4B& clear) {
    frames_.popAll("the start of a frame");
    frames_.window().clips.clear();
    if (window_) resizeWindowFrame();
    activate(frames_.window());
    clearCurrent(clear);
}

void SdlRenderer::endFrame() {
    frames_.popAll("the end of a frame");
    if (!window_) {
        SDL_RenderFlush(renderer_);
        return;
    }
    if (windowFrame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(windowFrame_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, windowFrame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    activate(frames_.window());
}

void SdlRenderer::clearCurrent(const Color4B& color) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::draw(const DrawCommand& command) {
    const Frame& frame = frames_.top();
    if (frame.discard || clipIsEmpty(frame)) return;
    SDL_Texture* texture = nullptr;
    bool premultiply = false;
    if (command.texture) {
        // A target cannot be read while it is being drawn into.
        if (command.texture == frame.texture) return;
        texture = textureFor(command.texture);
        if (!texture) return;
        // With the premultiplied blend every texture holds premultiplied pixels; without it only
        // targets do, and are shown through a straight copy.
        premultiply = premultipliedBlend_;
        if (!premultiply && command.texture->isRenderTarget() && command.blend == BlendMode::Alpha) {
            texture = straightCopyOf(command.texture);
            if (!texture) return;
        }
        SDL_SetTextureBlendMode(texture,
                                premultiply ? premultipliedBlend(command.blend) : sdlBlend(command.blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(command.blend));
    }
    const Rect uv = textureCoordinates(command);
    const SDL_FPoint corners[4] = {{uv.getMinX(), uv.getMaxY()},
                                   {uv.getMaxX(), uv.getMaxY()},
                                   {uv.getMinX(), uv.getMinY()},
                                   {uv.getMaxX(), uv.getMinY()}};
    const Color4B tint = premultiply ? premultiplied(command.color) : command.color;
    const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
    // Four corners, then the centre for the fan below.
    SDL_Vertex vertices[5];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {command.corners[i].x,
                                static_cast<float>(frame.height) - command.corners[i].y};
        vertices[i].color = color;
        vertices[i].tex_coord = corners[i];
    }
    // The software renderer draws axis-aligned two-triangle quads as rectangle copies, which
    // are only right for upright, unmirrored, unclipped pictures: they smear quarter-turned or
    // mirrored ones into one colour, drop a clipped part thinner than one source pixel and
    // ignore the additive blend of flat quads. A fan of four triangles round the centre goes
    // through its exact triangle filler instead.
    bool fan = !accelerated_ && (!isUpright(command) || !frame.clips.empty() ||
                                 (!texture && command.blend == BlendMode::Additive));
    if (!fan) {
        static const int kQuad[6] = {0, 1, 2, 1, 3, 2};
        SDL_RenderGeometry(renderer_, texture, vertices, 4, kQuad, 6);
        return;
    }
    vertices[4].position = {(vertices[0].position.x + vertices[3].position.x) / 2,
                            (vertices[0].position.y + vertices[3].position.y) / 2};
    vertices[4].color = color;
    vertices[4].tex_coord = {uv.getMidX(), uv.getMidY()};
    static const int kFan[12] = {4, 0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0};
    SDL_RenderGeometry(renderer_, texture, vertices, 5, kFan, 12);
}

// An axis-aligned quad whose corners are where an unturned, unflipped picture puts them.
bool SdlRenderer::isUpright(const DrawCommand& command) {
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const Vec2* c = command.corners;
    return same(c[0].y, c[1].y) && same(c[2].y, c[3].y) && same(c[0].x, c[2].x) && same(c[1].x, c[3].x) &&
           c[1].x > c[0].x && c[2].y > c[0].y;
}

// The shown part of the texture in 0..1 units, y down like the picture's rows.
Rect SdlRenderer::textureCoordinates(const DrawCommand& command) {
    const Rect& part = command.textureRect;
    if (!command.texture || part.size.width <= 0 || part.size.height <= 0) return Rect(0, 0, 1, 1);
    float width = static_cast<float>(command.texture->getPixelsWide());
    float height = static_cast<float>(command.texture->getPixelsHigh());
    // The rectangle's origin is its top-left corner.
    return Rect(part.getMinX() / width, part.getMinY() / height, part.size.width / width,
                part.size.height / height);
}

void SdlRenderer::pushClip(const Rect& rect) {
    Frame& frame = frames_.top();
    frame.clips.push_back(frame.clips.empty() ? rect : frame.clips.back().intersection(rect));
    activate(frame);
}

void SdlRenderer::popClip() {
    Frame& frame = frames_.top();
    if (frame.clips.empty()) {
        log("RENDER: popClip without a matching pushClip");
        return;
    }
    frame.clips.pop_back();
    activate(frame);
}

void SdlRenderer::pushTarget(const Texture* target, bool clear, const Color4B& clearColor) {
    Frame frame;
    frame.texture = target;
    if (!frames_.canPush(target)) {
        frame.discard = true;
    } else {
        frame.sdlTarget = textureFor(target);
        if (SdlTextureHandle* handle = handleOf(target, alive_)) ++handle->drawnVersion;
        frame.discard = frame.sdlTarget == nullptr;
        frame.width = target->getPixelsWide();
        frame.height = target->getPixelsHigh();
    }
    frames_.push(frame);
    if (frame.discard) return;
    activate(frames_.top());
    if (clear) clearCurrent(premultiplied(clearColor));
}

void SdlRenderer::popTarget() {
    if (frames_.pop()) activate(frames_.top());
}

void SdlRenderer::prepare(const Texture* texture) {
    if (texture) textureFor(texture);
}

SDL_Texture* SdlRenderer::textureFor(const Texture* texture) {
    SdlTextureHandle* handle = handleOf(texture, alive_);
    if (!handle) {
        auto made = std::make_unique<SdlTextureHandle>();
        made->owner = alive_;
        made->premultiplied = texture->isRenderTarget() || premultipliedBlend_;
        made->texture = makeTexture(texture, made->premultiplied);
        // Taken before the handle is replaced: the old one may give the pixels back.
        if (made->texture && !texture->isRenderTarget() && !texture->keepsCpuCopy() &&
            !uploadDrawnOnly(texture, *made)) {
            SDL_DestroyTexture(made->texture);
            made->texture = nullptr;
        }
        handle = made.get();
        texture->setBackendHandle(std::move(made));
    }
    if (handle->texture && handle->filter != texture->getFilter()) {
        handle->filter = texture->getFilter();
        SDL_SetTextureScaleMode(handle->texture, handle->filter == TextureFilter::Nearest
                                                     ? SDL_ScaleModeNearest
                                                     : SDL_ScaleModeLinear);
    }
    if (handle->texture && texture->keepsCpuCopy() && handle->uploadedVersion != texture->getVersion()) {
        // One version behind: only what the last change touched goes up.
        SDL_Rect changed{texture->getChangedColumnsBegin(), texture->getChangedRowsBegin(),
                         texture->getChangedColumnsEnd() - texture->getChangedColumnsBegin(),
                         texture->getChangedRowsEnd() - texture->getChangedRowsBegin()};
        bool oneBehind = handle->uploadedVersion != 0 && handle->uploadedVersion + 1 == texture->getVersion();
        uploadPixels(handle->texture, texture->getPixels().data(), texture->getPixelsWide(),
                     texture->getPixelsHigh(), oneBehind ? &changed : nullptr, handle->premultiplied);
        handle->uploadedVersion = texture->getVersion();
    }
    return handle->texture;
}

SDL_Texture* SdlRenderer::makeTexture(const Texture* texture, bool premultiplied) {
    bool target = texture->isRenderTarget();
    // Only pictures painted on are rewritten often enough to stream: a streaming texture keeps a
    // copy of its pixels on the CPU side too (GL renderers), which a picture uploaded once (or
    // seldom, through writeRows' staging copy) does without.
    const int access = target                    ? SDL_TEXTUREACCESS_TARGET
                       : texture->keepsCpuCopy() ? SDL_TEXTUREACCESS_STREAMING
                                                 : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* made = SDL_CreateTexture(renderer_, premultiplied ? kTargetFormat : kPictureFormat, access,
                                          texture->getPixelsWide(), texture->getPixelsHigh());
    if (!made) {
        log("RENDER: cannot make a %d x %d texture for %s: %s", texture->getPixelsWide(),
            texture->getPixelsHigh(),
            texture->getFileName().empty() ? "a picture" : texture->getFileName().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    if (target) {
        // A new target starts transparent, not with whatever memory it got.
        SDL_SetRenderTarget(renderer_, made);
        clearCurrent(Color4B{0, 0, 0, 0});
        activate(frames_.top());
    }
    return made;
}

// Without the premultiplied blend a target is shown through a straight-alpha copy, refreshed
// only after it was drawn into again (targets change seldom: a snapshot, a photo, a face).
SDL_Texture* SdlRenderer::straightCopyOf(const Texture* target) {
    SdlTextureHandle* handle = handleOf(target, alive_);
    if (!handle || !handle->texture) return nullptr;
    if (!handle->straight) {
        handle->straight = SDL_CreateTexture(renderer_, kPictureFormat, SDL_TEXTUREACCESS_STATIC,
                                             target->getPixelsWide(), target->getPixelsHigh());
        if (!handle->straight) return handle->texture;  // shown as it is, edges a little dark
        SDL_SetTextureScaleMode(handle->straight, SDL_ScaleModeLinear);
        handle->straightVersion = handle->drawnVersion + 1;
    }
    if (handle->straightVersion != handle->drawnVersion) {
        RefPtr<Image> pixels(Image::create());
        if (readTarget(target, pixels.get())) {
            uploadPixels(handle->straight, pixels->getData(), pixels->getWidth(), pixels->getHeight());
        }
        handle->straightVersion = handle->drawnVersion;
    }
    return handle->straight;
}

bool SdlRenderer::readFrame(const Frame& frame, Image* out, Readback kind) {
    if (!out || frame.width <= 0 || frame.height <= 0) return false;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(frame.width) *
                                static_cast<std::size_t>(frame.height) * 4);
    SDL_SetRenderTarget(renderer_, frame.sdlTarget);
    int status = SDL_RenderReadPixels(renderer_, nullptr, kPictureFormat, pixels.data(), frame.width * 4);
    activate(frames_.top());
    if (status != 0) {
        log("RENDER: cannot read pixels back: %s", SDL_GetError());
        return false;
    }
    if (kind == Readback::Target) {
        unpremultiply(pixels);
    } else {
        // What the player sees has no transparency.
        for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    }
    return out->initWithRawData(pixels.data(), pixels.size(), frame.width, frame.height);
}

bool SdlRenderer::readTarget(const Texture* target, Image* out) {
    if (!target || !out) return false;
    if (target->keepsCpuCopy()) {
        return out->initWithRawData(target->getPixels().data(), target->getPixels().size(),
                                    target->getPixelsWide(), target->getPixelsHigh());
    }
    if (!target->isRenderTarget()) {
        // Its pixels went to the GPU, and SDL reads back only targets.
        log("RENDER: %s is drawn only: no pixels to read back",
            target->getFileName().empty() ? "a picture" : target->getFileName().c_str());
        return false;
    }
    Frame frame;
    frame.sdlTarget = textureFor(target);
    frame.width = target->getPixelsWide();
    frame.height = target->getPixelsHigh();
    return frame.sdlTarget && readFrame(frame, out, Readback::Target);
}

bool SdlRenderer::readWindow(Image* out) { return readFrame(frames_.window(), out, Readback::Window); }

}  // namespace platform
