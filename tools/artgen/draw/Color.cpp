#include "draw/Color.h"

namespace artgen {

namespace palette {
namespace {
constexpr Color kVariants[] = {
    Color::hex(0xf9b4c8), Color::hex(0xa8d8f8), Color::hex(0xfff0a0), Color::hex(0xb5ead7),
    Color::hex(0xcdb4f0), Color::hex(0xffc9a3), Color::hex(0xf27a9b), Color::hex(0x7aaee8),
    Color::hex(0x8fd18c), Color::hex(0xa786d8), Color::hex(0xff8f7a), Color::hex(0xf6cd5a),
};
constexpr int kVariantCount = sizeof(kVariants) / sizeof(kVariants[0]);
int wrap(int n) { return ((n % kVariantCount) + kVariantCount) % kVariantCount; }
}  // namespace

Color variant(int n) { return kVariants[wrap(n)]; }
// Five steps round the wheel lands on a contrasting but friendly colour.
Color accent(int n) { return kVariants[wrap(n + 5)].lighter(0.25); }
}  // namespace palette

}  // namespace artgen
