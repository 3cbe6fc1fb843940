#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "engine/assets/asset.h"

namespace pyrrin::engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// An image, sampled bilinearly. Row 0, like v = 0, is the bottom.
class Texture final : public Asset {
public:
    static constexpr int MAX_SIZE = 8192;

    /// A size outside 1..MAX_SIZE raises.
    Texture(int width, int height, Color32 fill);
    ~Texture() override;

    /// One that is drawn into. Its pixels exist on the device only.
    static TexturePtr NewRenderTarget(int width, int height);
    /// A render target that is handed out again once nobody holds it.
    static TexturePtr Temporary(int width, int height);
    static const TexturePtr& White();

    /// Raises BadData for anything but a sound PNG file.
    static TexturePtr Decode(ByteSpan file);
    Bytes EncodePng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool IsRenderTarget() const { return pixels_.empty() && IsAlive(); }

    std::span<const Color32> Pixels() const { return pixels_; }
    Color32 Pixel(int x, int y) const { return pixels_[CheckIndex(y, StoredRows()) * width_ + CheckIndex(x, width_)]; }
    /// A row to write to.
    std::span<Color32> EditRow(int y);
    void Reset(int width, int height, Color32 fill);

    /// For the device: the first and the one past the last of the rows edited since it last asked.
    std::pair<int, int> TakeEditedRows() { return std::exchange(editedRows_, {height_, 0}); }

private:
    Texture(int width, int height);

    void OnDestroyed() override;
    std::size_t StoredRows() const { return pixels_.size() / width_; }

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::pair<int, int> editedRows_;
};

}  // namespace pyrrin::engine
