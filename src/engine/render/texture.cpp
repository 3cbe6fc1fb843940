/*
 * Stores images as RGBA pixels with the bottom row first, and converts them from and to PNG by way
 * of SDL surfaces, which start at the top. A texture without stored pixels is a render target, and
 * a small pool hands such targets out for short use. Edits widen a range of changed rows, which
 * the device collects to learn what it has to refresh.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "base/singleton.h"
#include "engine/render/render_device.h"

namespace pyrrin::engine {
namespace {

constexpr std::size_t MAX_IDLE_TEMPORARIES = 8;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct SharedTextures : Singleton<SharedTextures> {
    TexturePtr white = std::make_shared<Texture>(1, 1, Color32{});
    std::vector<TexturePtr> temporaries;
};

int CheckSize(std::int64_t size) {
    if (size < 1 || size > Texture::MAX_SIZE) Raise(ErrorKind::BadData, "a texture cannot be {} pixels a side", size);
    return static_cast<int>(size);
}

// Turns SDL's null for failure into an exception; otherwise the surface is freed on every way out.
Surface Own(SDL_Surface* surface) {
    if (!surface) Raise(ErrorKind::BadData, "{}", SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// The decoder would allocate whatever the header claims.
void CheckPngSize(ByteSpan file) {
    // A PNG starts with an 8-byte signature, then the first chunk's length and type at 4 bytes
    // each, so the width is at 16 and the height at 20.
    constexpr std::size_t WIDTH_AT = 16;
    if (file.size() < WIDTH_AT + 8 || !AsText(file).starts_with("\x89PNG\r\n\x1A\n"))
        Raise(ErrorKind::BadData, "not a PNG file");
    for (const ByteSpan size : {file.subspan(WIDTH_AT), file.subspan(WIDTH_AT + 4)}) {
        // Big-endian: the bytes 0, 0, 2, 0 give 512. The first byte is widened because shifting it
        // by 24 could overflow an int, and a huge side must reach the check as a positive number.
        CheckSize(std::int64_t{size[0]} << 24 | size[1] << 16 | size[2] << 8 | size[3]);
    }
}

// Steps by the pitch, since SDL may pad its rows. In a surface of height 4, row 0 from the bottom
// is SDL's row 3.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

}  // namespace

// Leaves `pixels_` empty, which is what marks a render target.
Texture::Texture(int width, int height) : width_(CheckSize(width)), height_(CheckSize(height)) {}

Texture::Texture(int width, int height, Color32 fill) : Texture(width, height) {
    Reset(width, height, fill);
}

Texture::~Texture() {
    Texture::OnDestroyed();
}

void Texture::OnDestroyed() {
    // Assigning a new vector gives the memory back, whereas clear() would keep the capacity.
    pixels_ = std::vector<Color32>();
    if (RenderDevice* device = RenderDevice::Existing()) device->Forget(*this);
}

TexturePtr Texture::NewRenderTarget(int width, int height) {
    // The constructor is private, so std::make_shared could not call it.
    return TexturePtr(new Texture(width, height));
}

TexturePtr Texture::Temporary(int width, int height) {
    std::vector<TexturePtr>& pool = SharedTextures::I().temporaries;
    // A count of one means that only the pool still holds it.
    const auto isIdle = [](const TexturePtr& texture) { return texture.use_count() == 1; };
    for (const TexturePtr& texture : pool) {
        // Nothing is cleared here, so a reused target still has its old picture.
        if (isIdle(texture) && texture->width_ == width && texture->height_ == height) return texture;
    }
    // Idle targets are dropped only once the pool is full, and by now none of them has the wanted
    // size. Those in use stay, so the pool can grow past the limit.
    if (pool.size() >= MAX_IDLE_TEMPORARIES) std::erase_if(pool, isIdle);
    return pool.emplace_back(NewRenderTarget(width, height));
}

const TexturePtr& Texture::White() {
    return SharedTextures::I().white;
}

TexturePtr Texture::Decode(ByteSpan file) {
    CheckPngSize(file);
    const Surface stored =
        Own(IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, "PNG"));
    // Whatever the file's own format, this gives four bytes a pixel in the order that copying into
    // Color32 needs.
    const Surface image = Own(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0));
    auto texture = std::make_shared<Texture>(image->w, image->h, Color32{});
    for (int y = 0; y < image->h; ++y) {
        const auto row = std::as_writable_bytes(texture->EditRow(y));
        std::memcpy(row.data(), RowFromBottom(*image, y), row.size());
    }
    return texture;
}

Bytes Texture::EncodePng() const {
    // A render target stores no rows, so there is no row 0 and it is turned away here.
    CheckIndex(0, StoredRows());
    const Surface image = Own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height_; ++y)
        std::memcpy(RowFromBottom(*image, y), &pixels_[std::size_t{1} * y * width_], width_ * sizeof(Color32));

    // Compression never adds as much as this.
    Bytes file(pixels_.size() * sizeof(Color32) * 2 + 1024);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const bool saved = IMG_SavePNG_RW(image.get(), stream, 0) == 0;
    // The write position is the length of the PNG. The save call was told not to close the stream
    // so that it can be read here.
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!saved) Raise(ErrorKind::Io, "cannot encode an image: {}", SDL_GetError());
    return file;
}

std::span<Color32> Texture::EditRow(int y) {
    const std::size_t start = CheckIndex(y, StoredRows()) * width_;
    // The range is half open. After the device has reset it to {height, 0}, editing rows 3 and 7
    // of 10 gives {3, 8}, so the untouched rows between them count as edited too.
    editedRows_ = {std::min(editedRows_.first, y), std::max(editedRows_.second, y + 1)};
    return std::span(pixels_).subspan(start, width_);
}

void Texture::Reset(int width, int height, Color32 fill) {
    // Both sides are checked before anything changes, so a bad size leaves the old image as it
    // was.
    pixels_.assign(std::size_t{1} * CheckSize(width) * CheckSize(height), fill);
    width_ = width;
    height_ = height;
    editedRows_ = {0, height};
}

}  // namespace pyrrin::engine
