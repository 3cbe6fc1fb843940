#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace pyrrin::engine {

class Template;

/// What stays as it was when an object gets another parent.
enum class Keep { Local, World };

/// A node of the scene. The world owns it; it owns its components, of which the first is always its Transform.
/// Changing the hierarchy or components of a destroyed object raises InvalidOperation.
class SceneObject final : public Entity {
public:
    /// An active object with a plain Transform, as the last child of `parent` or at the top of the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// The same with a RectTransform.
    static SceneObject& CreateRect(std::string name, SceneObject* parent = nullptr);

    /// The first active object with that name, depth first. "A/B" finds a B directly below an A.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);

    ~SceneObject() override;

    /// A deep copy with the same name and local values; references into the tree lead into the copy.
    /// Only declared fields are copied.
    SceneObject& Clone(SceneObject* parent = nullptr) const;

    /// Takes effect at the end of the frame, for the descendants too.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    /// The names from the top down, joined by '/'.
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Holds while the object is at the top of the scene.
    void SurviveSceneLoads() { survivesSceneLoads_ = true; }

    Transform& GetTransform() const;

    /// Raises InvalidCast when the object has a plain Transform.
    RectTransform& GetRectTransform() const;
    RectTransform* FindRectTransform() const;

    SceneObject* Parent() const { return parent_; }

    /// A new parent gets it as its last child; null is the top of the scene. Raises InvalidOperation for a cycle, for a
    /// tree deeper than MAX_NESTING and for a move into or out of a template.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);

    /// Hooks can change this list: to run any while going through it, go through a copy.
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_[CheckIndex(index, children_.size())]; }

    /// Follows "A/B" downwards, active or not; ".." is the parent.
    SceneObject* FindChild(std::string_view path) const;
    /// Raises NullValue, naming the object and the path, when there is none.
    SceneObject& RequireChild(std::string_view path) const;

    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int SiblingIndex() const;

    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// On an active object OnCreated and OnEnabled have run when this returns. Adding a RectTransform replaces a
    /// plain Transform; handles to that lead to the new one.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    /// Raises KeyNotFound for a name that was not registered.
    Component& AddComponent(std::string_view typeName);

    /// In the order they were added. Hooks can change this list too.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first match. In all these lookups T is a component class, a base of one or any other interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    Component* GetComponent(const ComponentType& type) const;
    Component* GetComponent(std::string_view typeName) const;

    /// Raises NullValue, naming the object and the class, when there is none.
    template <class T>
    T& RequireComponent() const {
        T* match = GetComponent<T>();
        if (!match) RaiseMissing(typeid(T));
        return *match;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* match = GetComponent<T>();
        return match ? *match : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        AppendComponents(matches);
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* match = nullptr;
        FindInTree([&](SceneObject& object) { return (match = object.GetComponent<T>()) != nullptr; }, includeInactive);
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        const auto collect = [&](SceneObject& object) {
            object.AppendComponents(matches);
            return false;
        };
        FindInTree(collect, includeInactive);
        return matches;
    }

    /// On the object itself or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParents(bool includeInactive = false) const {
        for (const SceneObject* object = this; object; object = object->parent_) {
            if (!includeInactive && !object->activeInHierarchy_) continue;
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// The first object that `accept`s, depth first from this one, which is always tried. Descendants that are
    /// switched off are skipped unless asked for. `accept` must not change the hierarchy.
    template <class Predicate>
    SceneObject* FindInTree(const Predicate& accept, bool includeInactive) const {
        auto& self = const_cast<SceneObject&>(*this);
        if (accept(self)) return &self;
        for (const SceneObject* child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (SceneObject* match = child->FindInTree(accept, includeInactive)) return match;
        }
        return nullptr;
    }

    /// Calls the message of that name on every component of an active object that declares it; false when none
    /// does. A receiver's exception is reported.
    bool SendMessage(std::string_view name, std::string_view argument = {});

    /// The template whose tree this object is part of. Such an object is never active.
    std::shared_ptr<Template> OwningTemplate() const;

private:
    friend class Component;
    friend class RectTransform;
    friend class TreeBuilder;
    friend class World;

    SceneObject(std::string name, const ComponentType& transformType);
    static SceneObject& CreateDormant(std::string name, const ComponentType& transformType, SceneObject* parent);

    template <class T>
    void AppendComponents(std::vector<T*>& matches) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }

    [[noreturn]] void RaiseMissing(const std::type_info& type) const;
    void CheckChangeable() const;
    void CheckCanAdopt(const SceneObject& child) const;
    const SceneObject& Top() const;
    int Height() const;
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    Component& Attach(const ComponentType& type);
    void UpgradeTransform();
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void RunLastHooks();
    void Retire();

    std::string name_;
    std::string tag_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Template* template_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = true;  // Still being built, or the top of a template.
    bool hasRect_ = false;
    bool survivesSceneLoads_ = false;
    bool dying_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T>
T& Component::RequireComponent() const {
    return owner_->RequireComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParents(bool includeInactive) const {
    return owner_->GetComponentInParents<T>(includeInactive);
}

}  // namespace pyrrin::engine
