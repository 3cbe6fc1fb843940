/*
 * Registers scene objects, components, transforms, templates, the world and the clock with the
 * script binder. Lookups of components are written once as templates and added to three classes by
 * WithLookups; ObjectOf first reduces the caller to a scene object, and the class given by the
 * script is then tested at run time. BindScene is the entry point and runs the helpers in an order
 * that registers base classes before the classes derived from them.
 */
#include "engine/assets/template.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/state_components.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using namespace engine;
using script::ClassRef;
using script::Pick;

// The ObjectOf overloads give the scene object behind whatever a script starts a lookup from,
// which lets the templates below treat all three types alike. An object stands for itself.
SceneObject& ObjectOf(SceneObject& object) {
    return object;
}

// A component stands for its owner, so a lookup gives the same result from either of them.
SceneObject& ObjectOf(Component& component) {
    return component.Owner();
}

// A template stands for its root object, so lookups search the template itself and not an instance
// made from it.
SceneObject& ObjectOf(Template& source) {
    return source.Root();
}

// The class is known only at run time, so it cannot be the template argument of GetComponents. All
// components are fetched instead and those of other classes removed, which keeps the order of the
// rest. Without a match the list is empty.
std::vector<Component*> ComponentsOf(const SceneObject& object, ClassRef type) {
    std::vector<Component*> matches = object.GetComponents<Component>();
    std::erase_if(matches, [&](const Component* component) { return !type.IsInstance(*component); });
    return matches;
}

// Gives the first match in the order of ComponentsOf, or null if there is none.
Component* ComponentOf(const SceneObject& object, ClassRef type) {
    const std::vector<Component*> matches = ComponentsOf(object, type);
    return matches.empty() ? nullptr : matches.front();
}

// Gives the first matching component in the tree that starts at the object of self, or null.
template <class T>
Component* InChildren(T& self, ClassRef type, bool includeInactive) {
    Component* match = nullptr;
    // The predicate does two jobs: it tells FindInTree whether to stop and keeps the component
    // found, since the search itself deals in objects. Each call overwrites match, so an object
    // without a match leaves it null, and the result depends on the search ending at the first
    // object that has one.
    ObjectOf(self).FindInTree([&](SceneObject& object) { return (match = ComponentOf(object, type)) != nullptr; },
                              includeInactive);
    return match;
}

// Filters like ComponentsOf, but over the components of the whole tree. Inactive objects are left
// to the tree search, which gets includeInactive.
template <class T>
std::vector<Component*> AllInChildren(T& self, ClassRef type, bool includeInactive) {
    std::vector<Component*> matches = ObjectOf(self).template GetComponentsInChildren<Component>(includeInactive);
    std::erase_if(matches, [&](const Component* component) { return !type.IsInstance(*component); });
    return matches;
}

// Looks at the object itself first and then at each parent, so the nearest match wins. The walk
// ends after the object without a parent, and the result is then null.
template <class T>
Component* InParents(T& self, ClassRef type, bool includeInactive) {
    for (const SceneObject* object = &ObjectOf(self); object; object = object->Parent()) {
        // The condition reads as (includeInactive or active), then the lookup. An inactive object
        // is skipped without ending the walk, because its parents may still be active: from a
        // hidden button under a visible panel, the panel is searched and the button is not.
        Component* match = includeInactive || object->ActiveInHierarchy() ? ComponentOf(*object, type) : nullptr;
        if (match) return match;
    }
    return nullptr;
}

/// What objects, their components and templates all offer.
template <class T>
script::ClassBinder<T> WithLookups(script::ClassBinder<T> binder) {
    // GetTransform gives a reference, so Transform is never null, while RectTransform passes on
    // whatever pointer FindRectTransform returns. GetComponent has two forms, one for a class and
    // one for a type name; only the class form uses the filter above.
    return binder.Property("Transform", [](T& self) { return &ObjectOf(self).GetTransform(); })
        .Property("RectTransform", [](T& self) { return ObjectOf(self).FindRectTransform(); })
        .Method("GetComponent", [](T& self, ClassRef type) { return ComponentOf(ObjectOf(self), type); })
        .Args("class")
        .Method("GetComponent", [](T& self, std::string_view name) { return ObjectOf(self).GetComponent(name); })
        .Args("typeName")
        .Method("GetComponents", [](T& self, ClassRef type) { return ComponentsOf(ObjectOf(self), type); })
        .Args("class")
        .Method("GetComponentInChildren", &InChildren<T>)
        .Defaults(false)
        .Args("class, includeInactive")
        .Method("GetComponentsInChildren", &AllInChildren<T>)
        .Defaults(false)
        .Args("class, includeInactive")
        .Method("GetComponentInParents", &InParents<T>)
        .Defaults(false)
        .Args("class, includeInactive");
}

// Keep comes before SceneObject, whose SetParent uses Keep::World as a default, and Entity comes
// before SceneObject because it is its base.
void BindObjects(script::Binder& lua) {
    lua.Enum<Keep>("Keep", {{"Local", Keep::Local}, {"World", Keep::World}});
    lua.Class<Entity>("Entity");

    // Create, CreateRect, Find and FindWithTag are plain functions, since a script calls them
    // without having an object. Properties with one accessor, such as Path or Parent, can only be
    // read; the parent is changed through SetParent, which also takes a Keep.
    WithLookups(lua.Class<SceneObject, Entity>("SceneObject"))
        .Function<&SceneObject::Create>("Create")
        .Defaults(nullptr)
        .Args("name, parent")
        .Function<&SceneObject::CreateRect>("CreateRect")
        .Defaults(nullptr)
        .Args("name, parent")
        .Function<&SceneObject::Find>("Find")
        .Args("name")
        .Function<&SceneObject::FindWithTag>("FindWithTag")
        .Args("tag")
        .From([](const TemplatePtr& source) {
            // Turns a template into a pointer to its root. The aliasing constructor of shared_ptr
            // makes the result share ownership with source while pointing at the root, so the
            // template stays alive as long as a script holds its root this way.
            return std::shared_ptr<SceneObject>(source, &Require(source, "template").Root());
        })
        .Property<&SceneObject::Name, &SceneObject::SetName>("Name")
        .Property<&SceneObject::Tag, &SceneObject::SetTag>("Tag")
        .Property<&SceneObject::Path>("Path")
        .Property<&SceneObject::ActiveSelf>("ActiveSelf")
        .Property<&SceneObject::ActiveInHierarchy>("ActiveInHierarchy")
        .Property<&SceneObject::Parent>("Parent")
        .Property<&SceneObject::ChildCount>("ChildCount")
        .Property<&SceneObject::SiblingIndex, &SceneObject::SetSiblingIndex>("SiblingIndex")
        .Method<&SceneObject::SetActive>("SetActive")
        .Args("active")
        .Method<&SceneObject::SetParent>("SetParent")
        .Defaults(Keep::World)
        .Args("parent, keep")
        .Method<&SceneObject::SetAsFirstSibling>("SetAsFirstSibling")
        .Method<&SceneObject::SetAsLastSibling>("SetAsLastSibling")
        .Method<&SceneObject::Child>("Child")
        .Args("index")
        .Method<&SceneObject::FindChild>("FindChild")
        .Args("path")
        .Method<&SceneObject::Clone>("Clone")
        .Defaults(nullptr)
        .Args("parent")
        .Method<&SceneObject::Destroy>("Destroy")
        .Method<&SceneObject::DestroyNow>("DestroyNow")
        .Method<&SceneObject::SurviveSceneLoads>("SurviveSceneLoads")
        .Method<&SceneObject::SendMessage>("SendMessage")
        .Defaults(std::string())
        .Args("name, argument")
        .Method("AddComponent", [](SceneObject& self, ClassRef type) { return &self.AddComponent(type.AsComponent()); })
        .Args("class")
        .Method("AddComponent", [](SceneObject& self, std::string_view name) { return &self.AddComponent(name); })
        .Args("typeName");

    // Without a parent, Instantiate receives null.
    WithLookups(lua.Class<Template, Asset>("Template"))
        .Property<&Template::Root>("Root")
        .Method<&Template::Instantiate>("Instantiate")
        .Defaults(nullptr)
        .Args("parent");
}

void BindComponent(script::Binder& lua) {
    // Ids are handed out at run time, so there are no names to list and any number is accepted.
    lua.Enum<RoutineId>("RoutineId", {}, script::Numbers::Any);

    // StartRoutine is overloaded, and Pick selects the form that takes a routine object. The id it
    // returns is what StopRoutine and IsRoutineRunning expect.
    WithLookups(lua.Class<Component, Entity>("Component"))
        .Property<&Component::Owner>("Owner")
        .Property<&Component::Name>("Name")
        .Property<&Component::Enabled, &Component::SetEnabled>("Enabled")
        .Property<&Component::IsActiveAndEnabled>("IsActiveAndEnabled")
        .Method<&Component::Destroy>("Destroy")
        .Method<&Component::DestroyNow>("DestroyNow")
        .Method("StartRoutine", Pick<RoutineId(RoutinePtr)>(&Component::StartRoutine))
        .Args("routine")
        .Method<&Component::StopRoutine>("StopRoutine")
        .Args("id")
        .Method<&Component::StopAllRoutines>("StopAllRoutines")
        .Method<&Component::IsRoutineRunning>("IsRoutineRunning")
        .Args("id");
}

// Space is registered ahead of Transform, whose Translate and Rotate default to Space::Self.
void BindTransforms(script::Binder& lua) {
    lua.Enum<Space>("Space", {{"World", Space::World}, {"Self", Space::Self}});

    // WorldScale, the three direction vectors, Parent and ChildCount have no setter here. LookAt
    // takes the y axis as up unless the script gives another vector.
    lua.Class<Transform, Component>("Transform")
        .Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("LocalPosition")
        .Property<&Transform::LocalScale, &Transform::SetLocalScale>("LocalScale")
        .Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("LocalRotation")
        .Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("LocalEulerAngles")
        .Property<&Transform::Position, &Transform::SetPosition>("Position")
        .Property<&Transform::Rotation, &Transform::SetRotation>("Rotation")
        .Property<&Transform::EulerAngles, &Transform::SetEulerAngles>("EulerAngles")
        .Property<&Transform::WorldScale>("WorldScale")
        .Property<&Transform::Right>("Right")
        .Property<&Transform::Up>("Up")
        .Property<&Transform::Forward>("Forward")
        .Property<&Transform::Parent>("Parent")
        .Property<&Transform::ChildCount>("ChildCount")
        .Method<&Transform::Child>("Child")
        .Args("index")
        .Method<&Transform::SetParent>("SetParent")
        .Defaults(Keep::World)
        .Args("parent, keep")
        .Method<&Transform::Translate>("Translate")
        .Defaults(Space::Self)
        .Args("offset, space")
        .Method<&Transform::Rotate>("Rotate")
        .Defaults(Space::Self)
        .Args("degrees, space")
        .Method<&Transform::LookAt>("LookAt")
        .Defaults(Vector3{0, 1, 0})
        .Args("target, up")
        .Method<&Transform::TransformPoint>("TransformPoint")
        .Args("point")
        .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
        .Args("point");

    // The members of Transform and Component come through the base class, so just the rectangle's
    // own are listed. SetSize is overloaded, which is why Size names its setter through Pick with
    // a Vector2.
    lua.Class<RectTransform, Transform>("RectTransform")
        .Property<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("AnchorMin")
        .Property<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("AnchorMax")
        .Property<&RectTransform::Pivot, &RectTransform::SetPivot>("Pivot")
        .Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("AnchoredPosition")
        .Property<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("SizeDelta")
        .Property<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>("OffsetMin")
        .Property<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>("OffsetMax")
        .Property("Size", &RectTransform::Size, Pick<void(Vector2)>(&RectTransform::SetSize))
        .Property("LocalRect", [](RectTransform& self) { return self.LocalRect(); })
        .Method("WorldCorners", [](RectTransform& self) {
            // Copies the fixed array into a vector, the list type that the lookups above return as
            // well. It has four entries.
            const std::array<Vector3, 4> corners = self.WorldCorners();
            return std::vector(corners.begin(), corners.end());
        });
}

void BindStateComponents(script::Binder& lua) {
    lua.Class<Animator, Component>("Animator")
        .Method<&Animator::Play>("Play")
        .Args("stateName")
        .Property<&Animator::NormalizedTime>("NormalizedTime");
    lua.Class<ParticleSystem, Component>("ParticleSystem")
        .Method<&ParticleSystem::Play>("Play")
        .Method<&ParticleSystem::Stop>("Stop")
        .Property<&ParticleSystem::IsStopped>("IsStopped");
    // Light and RigidBody have no members of their own here, but registering them gives scripts a
    // class to pass to lookups such as GetComponent.
    lua.Class<Light, Component>("Light");
    lua.Class<RigidBody, Component>("RigidBody");
    lua.Class<ShineEffect, Component>("ShineEffect").Method<&ShineEffect::Restart>("Restart");
}

}  // namespace

// The order matters for base classes: BindObjects registers Entity, BindComponent derives
// Component from it, and the last two derive their classes from Component. Keep, which Transform
// uses as a default, also comes from BindObjects.
void BindScene(script::Binder& lua) {
    BindObjects(lua);
    BindComponent(lua);
    BindTransforms(lua);
    BindStateComponents(lua);

    // World::I() is called inside the lambdas, so the world is looked up on each use and not at
    // registration.
    lua.Static("World")
        .Function("LoadScene", [](std::string name) { World::I().LoadScene(std::move(name)); })
        .Args("name")
        .StaticProperty("SceneName", [] { return World::I().SceneName(); });

    // TimeScale is the one value here that scripts can set; the others are read only.
    lua.Static("Time")
        .StaticProperty<&Time::DeltaTime>("DeltaTime")
        .StaticProperty<&Time::UnscaledDeltaTime>("UnscaledDeltaTime")
        .StaticProperty<&Time::SmoothDeltaTime>("SmoothDeltaTime")
        .StaticProperty<&Time::GameTime>("GameTime")
        .StaticProperty<&Time::UnscaledTime>("UnscaledTime")
        .StaticProperty<&Time::RealTime>("RealTime")
        .StaticProperty<&Time::FrameCount>("FrameCount")
        .StaticProperty<&Time::TimeScale, &Time::SetTimeScale>("TimeScale");
}

}  // namespace pyrrin
