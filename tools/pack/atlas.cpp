/*
 * Packs a set of PNG images into texture pages and describes them in JSON. BuildAtlas decodes the
 * images into cells, Arrange gives each cell a page and a corner, and Paint copies it there with
 * its margin before Encode turns the page back into a PNG. Arrange has to finish first because the
 * size of a page is known only once its cells are placed. Damaged or oversized images raise an
 * error that names them.
 */
#include "pack/atlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "data/dbase.h"
#include "data/json.h"
#include "data/value_list.h"

namespace pyrrin::pack {
namespace {

constexpr int PAGE_SIZE = 2048;

// Each image's edge pixels are repeated around it, so that filtering never blends in a neighbour.
constexpr int MARGIN = 1;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// An image and its place in the atlas. Width and height include the margin on both sides, and the
// corner is that of the margin, not of the image.
struct Cell {
    std::string name;
    Surface image;
    std::size_t page = 0;
    SDL_Point corner{};

    int Width() const { return image->w + 2 * MARGIN; }
    int Height() const { return image->h + 2 * MARGIN; }
};

// Takes ownership of a surface that SDL returned. Null means that the call failed, and SDL's
// message goes into the error.
Surface Own(SDL_Surface* surface, std::string_view name) {
    if (!surface) Raise(ErrorKind::BadData, "{}.png: {}", name, SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Surface Decode(std::string_view name, const Bytes& png) {
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 makes SDL_image close the stream, also when decoding fails.
    const Surface stored = Own(IMG_LoadTyped_RW(stream, 1, "PNG"), name);
    // At most 2046 a side, so that with its margin a cell fits on an empty page. Arrange relies on
    // this.
    if (std::max(stored->w, stored->h) > PAGE_SIZE - 2 * MARGIN) {
        Raise(ErrorKind::BadData, "{}.png: an image of an atlas is {} pixels a side at most", name,
              PAGE_SIZE - 2 * MARGIN);
    }
    // PixelAt reads pixels as 32-bit words, so every image gets the format of the pages, whatever
    // the PNG used.
    return Own(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), name);
}

Bytes Encode(SDL_Surface& page) {
    // Compression never adds as much as this.
    Bytes png(static_cast<std::size_t>(page.pitch) * page.h * 2 + 1024);
    // The stream writes straight into the buffer, which therefore must not be resized until
    // writing is over.
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool saved = IMG_SavePNG_RW(&page, stream, 0) == 0;
    // The position is the number of bytes written and has to be read before the stream is closed.
    // A failure is raised after the close, so the stream is released either way.
    png.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!saved) Raise(ErrorKind::Io, "cannot encode an atlas page: {}", SDL_GetError());
    return png;
}

/// Lays the cells out in rows, tallest first, and gives the size of each page.
std::vector<SDL_Point> Arrange(std::vector<Cell>& cells) {
    // The first cell of a row is then its tallest, so a row that begins on a page stays on it.
    // Equal heights keep their incoming order.
    std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.Height() > b.Height(); });
    std::vector<SDL_Point> pages(1);
    SDL_Point next{};
    for (Cell& cell : cells) {
        // A full row ends at the lowest edge so far. Widths 1500 and 600 make 2100, over 2048, so
        // the second cell starts at x = 0 below the first. The page check comes after, as it needs
        // the new y.
        if (next.x + cell.Width() > PAGE_SIZE) next = {0, pages.back().y};
        if (next.y + cell.Height() > PAGE_SIZE) next = pages.emplace_back();
        cell.page = pages.size() - 1;
        cell.corner = next;
        next.x += cell.Width();
        pages.back() = {std::max(pages.back().x, next.x), std::max(pages.back().y, next.y + cell.Height())};
    }
    return pages;
}

// The pitch is in bytes and may include padding, hence words per row instead of the width. The
// position is not checked.
std::uint32_t& PixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

// Clamping repeats the edges: for an image 10 wide, x runs from 0 to 11, where 0 reads column 0
// and 11 reads column 9.
void Paint(const Cell& cell, SDL_Surface& page) {
    const SDL_Surface& image = *cell.image;
    for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) {
            PixelAt(page, cell.corner.x + x, cell.corner.y + y) =
                PixelAt(image, std::clamp(x - MARGIN, 0, image.w - 1), std::clamp(y - MARGIN, 0, image.h - 1));
        }
    }
}

}  // namespace

engine::FileTree BuildAtlas(std::string_view name, const engine::FileTree& images) {
    std::vector<Cell> cells;
    std::vector<DbasePtr> pairs;
    for (const auto& [sprite, png] : images) {
        cells.push_back({sprite, Decode(sprite, png)});
        // Listed before Arrange sorts the cells, so the template keeps the order of the images.
        pairs.push_back(Dbase::New({{"name", sprite}, {"sprite", sprite + ".sprite"}}));
    }

    engine::FileTree files;
    const std::vector<SDL_Point> sizes = Arrange(cells);
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const std::string texture = fmt::format("{}.page{}.texture", name, index);
        const Surface page =
            Own(SDL_CreateRGBSurfaceWithFormat(0, sizes[index].x, sizes[index].y, 32, SDL_PIXELFORMAT_RGBA32), name);
        for (const Cell& cell : cells) {
            if (cell.page != index) continue;
            Paint(cell, *page);
            // The rectangle leaves out the margin: a 10 by 10 image in the first corner gets {1,
            // 1, 10, 10}.
            const std::vector rect{cell.corner.x + MARGIN, cell.corner.y + MARGIN, cell.image->w, cell.image->h};
            const DbasePtr sprite = Dbase::New({{"texture", texture}, {"rect", ValueList::ArrayOf(rect)}});
            files[cell.name + ".sprite"] = ToBytes(Json::Write(sprite));
        }
        files[texture] = Encode(*page);
    }

    const DbasePtr components = Dbase::New({{"USpriteAtlas", Dbase::New({{"sprites", ValueList::ArrayOf(pairs)}})}});
    files[fmt::format("{}.template", name)] = ToBytes(Json::Write(Dbase::New({{"components", components}})));
    return files;
}

}  // namespace pyrrin::pack
