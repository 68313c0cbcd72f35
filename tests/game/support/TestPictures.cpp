/*
 * Fills a four-byte-per-pixel buffer with one grey, makes an image and then a texture from it, and
 * caches that under the given name.
 */
#include "game/support/TestPictures.h"

#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/image/Image.h"
#include "platform/image/Texture.h"
#include "platform/image/TextureCache.h"

namespace gametest {

void addTestPicture(const std::string& name, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 200);
    // Alpha is every fourth byte from index 3; the fill alone would leave it at 200, partly
    // transparent.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    platform::RefPtr<platform::Image> image = platform::Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), width, height);
    platform::TextureCache::getInstance().addTexture(
        name, platform::Texture::createWithImage(image.get(), platform::Texture::CpuCopy::Release, name));
}

}  // namespace gametest
