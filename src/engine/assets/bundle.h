#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "engine/assets/asset.h"

namespace pyrrin::engine {

class Bundle;
using BundlePtr = std::shared_ptr<Bundle>;

/// Work that the engine finishes over the coming frames, whether or not anybody keeps this object.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }

    /// Does what is left at once.
    void Finish() {
        while (!done_) Advance();
    }

    /// Does one piece of the work.
    void Advance();

private:
    /// True when that was the last piece.
    virtual bool DoPiece() = 0;

    bool done_ = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

/// An asynchronous load. Reading the result of an unfinished one finishes it.
template <class T>
class LoadRequest : public AsyncOperation {
public:
    const T& Result() {
        Finish();
        return result_;
    }

protected:
    T result_{};
};

using BundleRequestPtr = std::shared_ptr<LoadRequest<BundlePtr>>;
using AssetRequestPtr = std::shared_ptr<LoadRequest<AssetPtr>>;
using AllAssetsRequestPtr = std::shared_ptr<LoadRequest<std::vector<AssetPtr>>>;

/// A zip of assets, each decoded on first use and then cached. Names are matched ignoring case, with or without
/// folders and extension. A missing asset gives null; a damaged one is reported by name and gives null.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    using Filter = bool (*)(const Asset&);

    /// `path` names a file, or leads through the package archive ("game.zip/assets/abs/ui.ab").
    /// Null when there is no such file; a damaged one is reported and gives null.
    static BundlePtr LoadFromFile(std::string_view path);
    static BundleRequestPtr LoadFromFileAsync(std::string path);

    /// Raises BadData when it is no archive.
    static BundlePtr LoadFromBytes(Bytes content, std::string name);

    ~Bundle();

    const std::string& Name() const;

    /// The first asset of that name which is a T.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        const Filter isT = [](const Asset& asset) {
            return std::dynamic_pointer_cast<const T>(asset.shared_from_this()) != nullptr;
        };
        return std::static_pointer_cast<T>(Load(name, isT));
    }

    /// Where several share the name, a template comes first.
    AssetPtr Load(std::string_view name, Filter accept = nullptr);
    std::vector<AssetPtr> LoadAll();

    AssetRequestPtr LoadAsync(std::string name);
    AllAssetsRequestPtr LoadAllAsync();

    /// Closes the archive: later loads give nothing. What was loaded is destroyed, or else lives on, at least until
    /// the next Assets::ReleaseUnreferenced.
    void Unload(bool destroyLoaded);

private:
    friend struct Assets;
    struct State;

    explicit Bundle(std::unique_ptr<State> state);
    AssetPtr LoadItem(std::size_t index);
    bool DropUnreferenced();

    std::unique_ptr<State> state_;
};

struct Assets {
    /// Gives the file path of the bundle with this name.
    using Locator = Callback<std::string(std::string_view)>;

    /// Over the next few frames, frees the loaded assets that nothing but the engine points at.
    static AsyncOperationPtr ReleaseUnreferenced();

    /// Where "bundle:asset" references of scenes and templates lead. The default is the package's "abs/NAME.ab".
    static void SetLocator(Locator locator);

    /// The open bundle of that name, opened through the locator if need be. Null when there is none.
    static BundlePtr OpenBundle(std::string_view name);
};

}  // namespace pyrrin::engine
