#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "engine/scene/component_pool.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pyrrin::engine {

class Component;
class RectTransform;
class SceneObject;
class Transform;

template <class Owner>
class Schema;
using ComponentSchema = Schema<Component>;

/// The hooks that the frame calls on those components alone that override them.
enum class FrameHook { PhysicsStep, Update, LateUpdate, Gui };
constexpr std::size_t FRAME_HOOK_COUNT = 4;

/// What the engine knows of a component class. It is derived from the class itself.
struct ComponentType {
    /// The class's name without its namespaces.
    std::string name;

    /// Null for a class that is abstract or has no public default constructor.
    std::unique_ptr<Component> (*create)();
    bool (*isInstance)(const Component&);
    std::shared_ptr<const ComponentSchema> schema;
    std::array<bool, FRAME_HOOK_COUNT> overrides;
    bool needsRect;

    template <class T>
    static const ComponentType& Of();
};

/// A piece of state or behaviour on a scene object. A subclass overrides the hooks it needs, and declares what
/// files, clones and scripts see of it (see fields.h):
///
///     class Spinner : public Component {
///     public:
///         static void Declare(ComponentSchema& schema);
///         void OnUpdate() override;
///     };
///
/// The constructor only sets fields: the component has no owner yet. An exception from a hook is reported and the
/// frame goes on. Lookups of other components are defined in scene_object.h.
class Component : public Entity {
public:
    /// A subclass that hides this with true turns its object's Transform into a RectTransform when it is added.
    static constexpr bool NEEDS_RECT = false;

    /// A subclass's own Declare calls its base's first.
    static void Declare(ComponentSchema&) {}

    static void* operator new(std::size_t size) { return TakeComponentMemory(size); }
    static void operator delete(void* memory, std::size_t size) { GiveBackComponentMemory(memory, size); }

    const ComponentType& Type() const { return *type_; }
    SceneObject& Owner() const { return *owner_; }
    const std::string& Name() const;
    Transform& GetTransform() const;

    /// Raises InvalidCast when the object has a plain Transform.
    RectTransform& GetRectTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// True from just before OnEnabled until just before OnDisabled.
    bool IsActiveAndEnabled() const { return running_; }

    /// Takes effect at the end of the frame. A Transform goes only with its object: InvalidOperation.
    void Destroy();
    void DestroyNow();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T& RequireComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParents(bool includeInactive = false) const;

    /// Runs the first step at once and later ones once a frame at most. Routines end when the object is
    /// deactivated or the component destroyed, but go on while it is merely disabled. On an inactive object
    /// nothing starts and an error is reported.
    RoutineId StartRoutine(RoutinePtr routine);
    RoutineId StartRoutine(Coroutine routine);

    /// A routine that stops itself runs on to its next wait.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    /// Timed calls run on scaled time, at most once a frame, active or not, until the component is destroyed.
    /// Several may share a key.
    void CallAfter(std::string_view key, float delay, Action action);
    void CallRepeating(std::string_view key, float delay, float interval, Action action);
    void CancelCalls(std::string_view key);
    void CancelAllCalls();
    bool HasCall(std::string_view key) const;

    /// The first time the object is active, enabled or not, once its fields and sibling components are in place.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    /// At the start of the first frame that finds it enabled; no frame hook runs before it.
    virtual void OnFirstStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnGui() {}
    virtual void OnDisabled() {}

    /// Only after OnCreated. Handles to the component and its object are still good here.
    virtual void OnDestroyed() {}

    /// The object's rectangle changed its size or pivot. This and the next two reach every created component of an
    /// active object, enabled or not.
    virtual void OnRectChanged() {}

    /// A direct child came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}

    virtual void OnQuit() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}

private:
    friend class HookList;
    friend class SceneObject;
    friend class Timeline;
    friend class TreeBuilder;
    friend class World;

    void SyncWithOwner();
    void SetRunning(bool running);
    void RunLastHooks();
    void Retire();

    const ComponentType* type_ = nullptr;
    SceneObject* owner_ = nullptr;
    std::array<std::uint32_t, FRAME_HOOK_COUNT> hookSlots_{};
    std::vector<std::shared_ptr<struct Job>> jobs_;
    bool enabled_ = true;
    bool created_ = false;
    bool creating_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
};

/// Lets files and scripts name these classes; abstract ones can then be looked up by name. Repeats are harmless.
template <class... Types>
void RegisterComponents();
void RegisterComponentType(const ComponentType& type);

/// Null for a name that was not registered.
const ComponentType* FindComponentType(std::string_view name);

namespace detail {

std::string SimpleName(const std::type_info& type);
std::shared_ptr<const ComponentSchema> MakeSchema(void (*declare)(ComponentSchema&));

// An override changes the class in the member pointer's type, or hides the member if it is not public.
template <class Pointer>
concept InheritedHook = std::is_same_v<Pointer, void (Component::*)()>;

template <class T>
constexpr std::array<bool, FRAME_HOOK_COUNT> OverriddenHooks() {
    // clang-format off
    return {!requires { { &T::OnPhysicsStep } -> InheritedHook; },
            !requires { { &T::OnUpdate } -> InheritedHook; },
            !requires { { &T::OnLateUpdate } -> InheritedHook; },
            !requires { { &T::OnGui } -> InheritedHook; }};
// clang-format on
}  // namespace pyrrin::engine

template <class T>
constexpr auto FactoryOf() -> std::unique_ptr<Component> (*)() {
    if constexpr (std::is_default_constructible_v<T>) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "component memory has the default alignment");
        return [] { return std::unique_ptr<Component>(new T); };
    } else {
        return nullptr;
    }
}

template <class T>
bool IsInstance(const Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
}

}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type{detail::SimpleName(typeid(T)),  detail::FactoryOf<T>(),       detail::IsInstance<T>,
                                    detail::MakeSchema(T::Declare), detail::OverriddenHooks<T>(), T::NEEDS_RECT};
    return type;
}

template <class... Types>
void RegisterComponents() {
    (RegisterComponentType(ComponentType::Of<Types>()), ...);
}

}  // namespace pyrrin::engine
