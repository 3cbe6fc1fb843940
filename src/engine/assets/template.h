#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace pyrrin::engine {

/// An object tree that is not part of the scene and runs no hooks. Its components can be read, and it can be cloned.
/// The tree lasts as long as the asset.
class Template final : public Asset {
public:
    using Asset::Asset;
    ~Template() override;

    /// Raises NullValue once the template is destroyed.
    SceneObject& Root() const { return *root_; }

    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return Root().Clone(parent); }

private:
    friend class TreeBuilder;

    void OnDestroyed() override;

    Handle<SceneObject> root_;
};

using TemplatePtr = std::shared_ptr<Template>;

/// A stored reference to an object that is there to be cloned, be it in the scene or in a template.
/// Unlike a Handle it keeps such a template loaded.
class Prototype {
public:
    Prototype() = default;
    Prototype(std::nullptr_t) {}
    Prototype(SceneObject* object) : object_(object), source_(object ? object->OwningTemplate() : nullptr) {}
    Prototype(SceneObject& object) : Prototype(&object) {}
    Prototype(const TemplatePtr& source) : Prototype(source && source->IsAlive() ? &source->Root() : nullptr) {}

    SceneObject* Get() const { return object_.Get(); }
    explicit operator bool() const { return static_cast<bool>(object_); }
    SceneObject& operator*() const { return *object_; }
    SceneObject* operator->() const { return &*object_; }
    bool operator==(const Prototype& other) const { return object_ == other.object_; }

private:
    Handle<SceneObject> object_;
    TemplatePtr source_;
};

/// A stored reference to anything of the engine's: an entity, an asset or neither, never both.
struct ObjectRef {
    Handle<Entity> entity;
    AssetPtr asset;

    explicit operator bool() const { return entity || (asset && asset->IsAlive()); }
    bool operator==(const ObjectRef&) const = default;
};

}  // namespace pyrrin::engine
