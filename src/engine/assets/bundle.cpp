/*
 * Loads bundles, which are zip archives, and makes their assets on demand. A Bundle indexes its
 * entries by several names at the start; LoadItem later decodes an entry and caches the asset. The
 * Library keeps what outlasts a single call: the known bundles, the assets of unloaded ones and
 * the pending requests. Asynchronous requests run on the World's thread of control, one piece in
 * each Input phase, so they spread work over frames rather than over threads. Errors are reported
 * and turn into null results.
 */
#include "engine/assets/bundle.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "base/file.h"
#include "base/scope_exit.h"
#include "base/unicode.h"
#include "engine/assets/asset_kinds.h"
#include "engine/assets/package_file.h"
#include "engine/assets/template.h"
#include "engine/assets/zip_archive.h"
#include "engine/scene/world.h"
#include "platform/console.h"

namespace pyrrin::engine {
namespace {

constexpr std::size_t ASSETS_PER_FRAME = 8;

// Templates that refer to templates are loaded by recursion, each level of which takes a good deal of stack.
constexpr int MAX_REFERENCE_CHAIN = 64;

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
// returned.
std::string_view FileName(std::string_view path) {
    return path.substr(path.find_last_of("/\\") + 1);
}

// The dot is sought in the file name alone, so one in a folder's name does not count. For
// "ui/icon.png" the lengths are 11 - 8 + 4 = 7, which leaves "ui/icon".
std::string_view WithoutExtension(std::string_view path) {
    const std::string_view file = FileName(path);
    const std::size_t dot = file.rfind('.');
    return dot == std::string_view::npos ? path : path.substr(0, path.size() - file.size() + dot);
}

struct Library : Singleton<Library> {
    Library() {
        World::I().AddSystem(Phase::Input, [] { Library::I().AdvanceAll(); });
    }

    // Bundles hand their assets over as they go, so they must go first.
    ~Library() {
        pending.clear();
        openedForReferences.clear();
        locator = nullptr;
    }

    void AdvanceAll() {
        // A piece may start further requests, which can move the vector's storage. Hence the index
        // instead of an iterator, and the count taken beforehand, which leaves new requests for
        // the next frame.
        for (std::size_t i = 0, count = pending.size(); i < count; ++i) pending[i]->Advance();
        std::erase_if(pending, [](const AsyncOperationPtr& operation) { return operation->IsDone(); });
    }

    Assets::Locator locator;
    std::vector<std::weak_ptr<Bundle>> bundles;
    // Holds these bundles strongly, as whoever follows a reference may not keep the bundle.
    // ReleaseUnreferenced lets go of them.
    std::map<std::string, BundlePtr, std::less<>> openedForReferences;
    std::vector<AssetPtr> outlivingTheirBundle;
    std::vector<AsyncOperationPtr> pending;
    // Shared by all bundles, because a chain of references can cross from one to another.
    int loadDepth = 0;
};

/// `piece` works on the result and says whether that is complete.
template <class T, class Piece>
std::shared_ptr<LoadRequest<T>> StartRequest(Piece piece) {
    class Request final : public LoadRequest<T> {
    public:
        explicit Request(Piece piece) : piece_(std::move(piece)) {}

    private:
        bool DoPiece() override { return piece_(this->result_); }

        Piece piece_;
    };
    // The pending list holds a reference too, so the work goes on even if the caller drops the
    // request.
    auto request = std::make_shared<Request>(std::move(piece));
    Library::I().pending.push_back(request);
    return request;
}

}  // namespace

void AsyncOperation::Advance() {
    // An error also ends the operation; otherwise the same piece would fail again in every frame.
    if (!done_ && !RunReportingErrors([&] { done_ = DoPiece(); })) done_ = true;
}

struct Bundle::State {
    // One asset that an entry can give. Two items may share an entry, as with the sprite and the
    // texture of a picture.
    struct Item {
        std::int64_t entry;
        AssetDecoder decode;
        bool isTemplate;
        AssetPtr asset;
        bool loading = false;
    };

    State(std::string bundleName, ZipArchive zip) : name(std::move(bundleName)), archive(std::move(zip)) {
        const auto& entries = archive->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].IsFolder()) AddEntry(static_cast<std::int64_t>(i), ToLower(entries[i].name));
        }
    }

    // Files each item under four keys. "ui/icon.png" is found as "ui/icon.png", "ui/icon",
    // "icon.png" and "icon". The path must be in lower case, since Load looks names up that way.
    void AddEntry(std::int64_t entry, std::string_view path) {
        const std::string_view extension = path.substr(WithoutExtension(path).size());
        const std::string_view file = FileName(path);
        for (const AssetDecoder decode : DecodersFor(extension)) {
            const std::size_t index = items.size();
            items.push_back({entry, decode, extension == TEMPLATE_EXTENSION});
            for (const std::string_view key : {path, WithoutExtension(path), file, WithoutExtension(file)}) {
                auto& matches = itemsByName[std::string(key)];
                // Keys coincide when a path has no folder or no extension. The item was then put
                // at one end of this list a moment ago, so looking at both ends is enough to avoid
                // a duplicate.
                if (!matches.empty() && (matches.front() == index || matches.back() == index)) continue;
                // A template moves ahead of a first match of another kind, so a plain name shared
                // by a sprite and a template means the template.
                const bool goesFirst =
                    items.back().isTemplate && !matches.empty() && !items[matches.front()].isTemplate;
                matches.insert(goesFirst ? matches.begin() : matches.end(), index);
            }
        }
    }

    std::string name;
    std::optional<ZipArchive> archive;
    std::vector<Item> items;
    std::unordered_map<std::string, std::vector<std::size_t>> itemsByName;
};

Bundle::Bundle(std::unique_ptr<State> state) : state_(std::move(state)) {}

Bundle::~Bundle() {
    // At the end of the program the Library may be gone already, and Unload would need it to take
    // the assets.
    if (Library::Existing()) Unload(false);
}

BundlePtr Bundle::LoadFromFile(std::string_view path) {
    BundlePtr bundle;
    RunReportingErrors([&] {
        std::optional<Bytes> content = ReadThroughArchive(path);
        if (content) bundle = LoadFromBytes(std::move(*content), std::string(WithoutExtension(FileName(path))));
    });
    return bundle;
}

BundleRequestPtr Bundle::LoadFromFileAsync(std::string path) {
    return StartRequest<BundlePtr>([path = std::move(path)](BundlePtr& result) {
        // Reads the file in a single piece. LoadFromFile has dealt with its errors by then, so a
        // failure shows as a null result.
        result = LoadFromFile(path);
        return true;
    });
}

BundlePtr Bundle::LoadFromBytes(Bytes content, std::string name) {
    ZipArchive archive = ZipArchive::FromBytes(std::move(content), "bundle " + name);
    BundlePtr bundle(new Bundle(std::make_unique<State>(std::move(name), std::move(archive))));
    // Bundles are known weakly, so entries of dead ones are cleared out whenever a new one is
    // added.
    std::erase_if(Library::I().bundles, [](const auto& known) { return known.expired(); });
    Library::I().bundles.push_back(bundle);
    return bundle;
}

const std::string& Bundle::Name() const {
    return state_->name;
}

// Tries the matches in order, ignoring case. A match that fails to load or is not accepted gives
// way to the next one.
AssetPtr Bundle::Load(std::string_view name, Filter accept) {
    const auto found = state_->itemsByName.find(ToLower(name));
    if (found == state_->itemsByName.end()) return nullptr;
    for (const std::size_t index : found->second) {
        // A template is not built just to find that a sprite of the same name was meant.
        if (accept && state_->items[index].isTemplate && !accept(*std::make_shared<Template>())) continue;
        AssetPtr asset = LoadItem(index);
        if (asset && (!accept || accept(*asset))) return asset;
    }
    return nullptr;
}

AssetPtr Bundle::LoadItem(std::size_t index) {
    State::Item& item = state_->items[index];
    // After Unload nothing can be read. An item that is being loaded has been reached through its
    // own references, and null breaks that circle.
    if (!state_->archive || item.loading) return nullptr;
    // A destroyed asset does not count as cached and is decoded afresh.
    if (item.asset && item.asset->IsAlive()) return item.asset;

    int& depth = Library::I().loadDepth;
    ++depth;
    item.loading = true;
    // Undoes both marks on every way out; a loading flag left behind would block the item for
    // good.
    const ScopeExit done([&] {
        --depth;
        item.loading = false;
    });
    // The archive's own spelling, so asset names keep their capitals although the lookup keys do
    // not.
    const std::string& entry = state_->archive->Entries()[static_cast<std::size_t>(item.entry)].name;
    const AssetSource source{*this, std::string(WithoutExtension(FileName(entry))), entry,
                             fmt::format("bundle {}: {}", state_->name, entry),
                             [&] { return state_->archive->Read(item.entry); }};
    item.asset = nullptr;
    RunReportingErrors([&] {
        // The depth already includes this load, so 64 nested loads pass and the 65th fails.
        // Raising inside the reporting call gives that one null and lets the outer loads carry on.
        if (depth > MAX_REFERENCE_CHAIN) Raise(ErrorKind::BadData, "{}: too long a chain of references", source.label);
        item.asset = item.decode(source);
    });
    // Null after an error. That is not remembered, so the next request tries again.
    return item.asset;
}

std::vector<AssetPtr> Bundle::LoadAll() {
    std::vector<AssetPtr> assets;
    for (std::size_t i = 0; i < state_->items.size(); ++i) {
        if (AssetPtr asset = LoadItem(i)) assets.push_back(std::move(asset));
    }
    return assets;
}

AssetRequestPtr Bundle::LoadAsync(std::string name) {
    // The request holds the bundle, which therefore lives at least until the work is done.
    return StartRequest<AssetPtr>([self = shared_from_this(), name = std::move(name)](AssetPtr& result) {
        result = self->Load(name);
        return true;
    });
}

AllAssetsRequestPtr Bundle::LoadAllAsync() {
    auto piece = [self = shared_from_this(), next = std::size_t{0}](std::vector<AssetPtr>& result) mutable {
        const std::size_t count = self->state_->items.size();
        // With 20 items the calls stop at 8, 16 and 20, and the third reports completion. Items
        // that fail count toward the eight but are left out of the result. An empty bundle is
        // complete at the first call.
        for (const std::size_t end = std::min(count, next + ASSETS_PER_FRAME); next < end; ++next) {
            if (AssetPtr asset = self->LoadItem(next)) result.push_back(std::move(asset));
        }
        return next == count;
    };
    return StartRequest<std::vector<AssetPtr>>(std::move(piece));
}

// Closes the archive for good and empties the cache, so a second call finds nothing to do. Assets
// that are not destroyed pass to the Library, which holds them until ReleaseUnreferenced finds no
// other owner.
void Bundle::Unload(bool destroyLoaded) {
    state_->archive.reset();
    for (State::Item& item : state_->items) {
        AssetPtr asset = std::move(item.asset);
        if (!asset) continue;
        if (destroyLoaded) {
            asset->Destroy();
        } else {
            Library::I().outlivingTheirBundle.push_back(std::move(asset));
        }
    }
}

bool Bundle::DropUnreferenced() {
    bool dropped = false;
    for (State::Item& item : state_->items) {
        // A count of 1 means that the bundle alone holds the asset. An item that is not loaded
        // counts 0 and is passed over as well.
        if (item.asset.use_count() != 1) continue;
        item.asset.reset();
        dropped = true;
    }
    return dropped;
}

AsyncOperationPtr Assets::ReleaseUnreferenced() {
    // What a dropped template refers to comes free at the end of the frame, so this goes on until nothing does.
    return StartRequest<bool>([](bool&) {
        Library& library = Library::I();
        // Repeated in each round, since bundles opened meanwhile for references would otherwise
        // stay.
        library.openedForReferences.clear();
        bool dropped =
            std::erase_if(library.outlivingTheirBundle, [](const AssetPtr& a) { return a.use_count() == 1; });
        for (const std::weak_ptr<Bundle>& known : library.bundles) {
            // The compound assignment evaluates its right side even when dropped is already true,
            // so no bundle is skipped.
            if (const BundlePtr bundle = known.lock()) dropped |= bundle->DropUnreferenced();
        }
        return !dropped;
    });
}

void Assets::SetLocator(Locator locator) {
    Library::I().locator = std::move(locator);
}

BundlePtr Assets::OpenBundle(std::string_view name) {
    Library& library = Library::I();
    const std::string key = ToLower(name);
    for (const std::weak_ptr<Bundle>& known : library.bundles) {
        BundlePtr bundle = known.lock();
        // A bundle that was unloaded can live on without its archive. It is passed over and the
        // file opened again.
        if (bundle && bundle->state_->archive && ToLower(bundle->Name()) == key) return bundle;
    }
    if (EscapesRoot(key)) return nullptr;
    // Without a locator, "UI" leads to the package's "abs/ui.ab".
    const std::string path = library.locator ? library.locator(key) : PackagePath("abs/" + key + ".ab");
    // Stores the result to keep it alive, not as a cache: the search above goes through the known
    // bundles, so a failed open, stored as null, is tried again next time.
    return library.openedForReferences[key] = Bundle::LoadFromFile(path);
}

}  // namespace pyrrin::engine
