/*
 * Builds, searches, rearranges and destroys the tree of scene objects. New objects start dormant,
 * are linked into a sibling list and are then woken through TreeBuilder. Changes to activity
 * settle the flags of the whole subtree before hooks run, and hooks go over a snapshot of
 * components because they may change the tree themselves. Destruction switches the subtree off,
 * runs its last hooks, unlinks it and hands the memory to the world. `dying_` with IsAlive() still
 * true marks the stretch in which those last hooks run.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "base/text.h"
#include "engine/assets/tree_builder.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world_state.h"

namespace pyrrin::engine {
namespace {

template <class Predicate>
SceneObject* FindActive(const Predicate& accept) {
    // The root is tested for activity here; below it FindInTree skips what is switched off, so
    // matches are active in the hierarchy. `accept` must leave the tree alone, as the live lists
    // are being walked.
    for (SceneObject* root : World::I().Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        if (SceneObject* match = root->FindInTree(accept, false)) return match;
    }
    return nullptr;
}

// Matches names from the right while climbing. For "A/B" the object must be B and its parent A,
// whatever lies above A. A leading slash ties the path to the top: "/A" leaves an empty rest,
// which is accepted once there are no more parents.
bool PathEndsWith(const SceneObject* object, std::string_view path) {
    for (; object; object = object->Parent()) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string_view::npos) return object->Name() == path;
        if (object->Name() != path.substr(slash + 1)) return false;
        path = path.substr(0, slash);
    }
    return path.empty();
}

void AppendAll(const SceneObject& object, std::vector<Component*>& components) {
    for (const auto& component : object.Components()) components.push_back(component.get());
}

// `height` is the number of levels in the subtree to be attached, and each ancestor adds one: a
// subtree of 2 under a parent at the third level makes 5.
void CheckDepth(const SceneObject* parent, int height) {
    for (; parent; parent = parent->Parent()) ++height;
    if (height > MAX_NESTING) Raise(ErrorKind::InvalidOperation, "objects nest deeper than {} levels", MAX_NESTING);
}

Quaternion RotationOf(const SceneObject* object) {
    return object ? object->GetTransform().Rotation() : Quaternion{};
}

}  // namespace

SceneObject::SceneObject(std::string name, const ComponentType& transformType)
    : name_(std::move(name)), hasRect_(&transformType == &ComponentType::Of<RectTransform>()) {
    // The transform has to be attached first, since GetTransform casts the front component without
    // a check.
    Attach(transformType);
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::CreateDormant(std::string name, const ComponentType& transformType, SceneObject* parent) {
    // Both checks come before the allocation, because an object that is not yet linked has no
    // owner to free it.
    if (parent) parent->CheckChangeable();
    CheckDepth(parent, 1);
    // The hierarchy holds it from here until Retire hands it to the world.
    auto& object = *new SceneObject(std::move(name), transformType);
    object.Link(parent);
    // Lays the object out against its parent at once. It is still dormant and thus inactive, so no
    // hook hears of it.
    if (object.hasRect_) object.GetRectTransform().Resolve();
    return object;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateDormant(std::move(name), ComponentType::Of<Transform>(), parent);
    TreeBuilder::Wake({&object});
    return object;
}

SceneObject& SceneObject::CreateRect(std::string name, SceneObject* parent) {
    SceneObject& object = CreateDormant(std::move(name), ComponentType::Of<RectTransform>(), parent);
    TreeBuilder::Wake({&object});
    return object;
}

SceneObject* SceneObject::Find(std::string_view name) {
    return FindActive([&](const SceneObject& object) { return PathEndsWith(&object, name); });
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    return FindActive([&](const SceneObject& object) { return object.tag_ == tag; });
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    CheckChangeable();
    return TreeBuilder::Clone(*this, parent);
}

void SceneObject::Destroy() {
    World::I().state_->doomed.emplace_back(this);
}

void SceneObject::DestroyNow() {
    // Stops a second call, including one made by a hook that this call sets off.
    if (std::exchange(dying_, true)) return;
    // With `dying_` set this marks the whole subtree inactive, so components are synced with that
    // before their last hooks.
    RefreshActivity();
    RunLastHooks();
    if (!IsAlive()) return;  // A hook destroyed an ancestor.

    SceneObject* parent = parent_;
    // Unlink has to precede Retire: Siblings chooses the list by `template_`, which Retire clears.
    Unlink();
    Retire();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

// A descendant whose turn has not come can still be moved to safety.
void SceneObject::RunLastHooks() {
    dying_ = true;
    World::I().state_->ForSnapshot([&](auto& components) { AppendAll(*this, components); },
                                   [](Component& component) { component.RunLastHooks(); });
    // Goes through a copy, as hooks may change the list. A child that was moved has another parent
    // and one that was destroyed has none, so the test skips both; reading the pointer is valid
    // because memory lasts until the frame ends.
    for (SceneObject* child : std::vector(children_)) {
        if (child->parent_ == this) child->RunLastHooks();
    }
}

void SceneObject::Retire() {
    MarkDestroyed();
    template_ = nullptr;
    // Ownership passes to the world here, which keeps `this` usable for callers further up the
    // stack. Descendants are retired one by one but stay linked to their parents.
    World::I().state_->retired.emplace_back(this);
    for (const auto& component : components_) component->Retire();
    for (SceneObject* child : children_) child->Retire();
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active) return;
    RefreshActivity();
    // A hook may have destroyed an ancestor, which leaves `parent_` set on a dead object.
    if (parent_ && IsAlive()) parent_->Notify(&Component::OnChildrenChanged);
}

// Every flag in the tree is right before the first hook runs.
void SceneObject::RefreshActivity() {
    World::I().state_->ForSnapshot([&](auto& affected) { MarkActivity(affected); },
                                   [](Component& component) { component.SyncWithOwner(); });
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    World::State& world = *World::I().state_;
    // During shutdown an active object may stay active, but nothing inactive is woken.
    const bool allowed = !dormant_ && !dying_ && (activeInHierarchy_ || !world.shuttingDown);
    const bool active = allowed && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // The parent's flag is all that descendants take from above, so an unchanged one ends the
    // walk. If A is switched off and its child B already was, nothing below B is visited.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    ++world.structureVersion;
    AppendAll(*this, affected);
    for (SceneObject* child : children_) child->MarkActivity(affected);
}

void SceneObject::Notify(void (Component::*hook)()) {
    if (!activeInHierarchy_) return;
    World::I().state_->ForSnapshot([&](auto& components) { AppendAll(*this, components); },
                                   [&](Component& component) {
                                       // Checked again for each component, since an earlier hook
                                       // may have switched the object off.
                                       if (component.created_ && activeInHierarchy_) (component.*hook)();
                                   });
}

Transform& SceneObject::GetTransform() const {
    return static_cast<Transform&>(*components_.front());
}

RectTransform& SceneObject::GetRectTransform() const {
    if (!hasRect_) Raise(ErrorKind::InvalidCast, "'{}' has no RectTransform", Path());
    return *FindRectTransform();
}

RectTransform* SceneObject::FindRectTransform() const {
    return hasRect_ ? static_cast<RectTransform*>(components_.front().get()) : nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // The last hooks of an object may try to put it away, which is too late but no fault.
    if (parent == parent_ || (dying_ && IsAlive())) return;
    CheckChangeable();
    if (parent) parent->CheckCanAdopt(*this);
    // Compares the templates at the two tops; null stands for the scene. Moves within one template
    // pass.
    if (Top().template_ != (parent ? parent->Top().template_ : nullptr)) {
        Raise(ErrorKind::InvalidOperation, "'{}' cannot move into or out of a template", Path());
    }

    Transform& transform = GetTransform();
    RectTransform* rect = FindRectTransform();
    SceneObject* oldParent = parent_;
    // World values are read while the old parent still applies; after Link they would be worked
    // out through the new one.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.WorldScale();
    Unlink();
    Link(parent);
    transform.InvalidateWorld();
    if (keep == Keep::World) {
        // Keeps the size under the new anchor span: a width of 100 stretched across a 300 wide
        // parent needs a delta of -200. The field is written directly because Resolve follows
        // below.
        if (rect) rect->sizeDelta_ = rect->Size() - rect->AnchorSpan(rect->ParentRect());
        // Equal parent rotations leave the local rotation valid, so it is not recomputed and picks
        // up no rounding.
        if (RotationOf(oldParent) != RotationOf(parent)) transform.SetRotation(rotation);
        transform.SetWorldScale(scale);
        transform.SetPosition(position);
    }

    if (rect) rect->Resolve();
    RefreshActivity();
    std::vector<SceneObject*> moved;
    // The predicate always returns false, so the search visits the object and its switched-on
    // descendants and merely collects them. Hooks start only when the walk is over.
    FindInTree([&](SceneObject& object) { return moved.push_back(&object), false; }, false);
    for (SceneObject* object : moved) object->Notify(&Component::OnParentChanged);
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::CheckChangeable() const {
    // `dying_` is set before the last hooks, so this raises even while the object is still alive.
    if (dying_) Raise(ErrorKind::InvalidOperation, "'{}' has been destroyed", name_);
}

void SceneObject::CheckCanAdopt(const SceneObject& child) const {
    CheckChangeable();
    if (IsWithin(child)) Raise(ErrorKind::InvalidOperation, "'{}' cannot become a child of '{}'", child.Path(), Path());
    CheckDepth(this, child.Height());
}

const SceneObject& SceneObject::Top() const {
    return parent_ ? parent_->Top() : *this;
}

int SceneObject::Height() const {
    int below = 0;
    for (const SceneObject* child : children_) below = std::max(below, child->Height());
    return below + 1;
}

// The one place that decides which list holds an object. It reads `parent_`, so Link sets that
// before asking and Unlink clears it after.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    World::State& world = *World::I().state_;
    return parent_ ? parent_->children_ : template_ ? world.templateRoots : world.roots;
}

void SceneObject::Link(SceneObject* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    ++World::I().state_->structureVersion;
}

void SceneObject::Unlink() {
    std::erase(Siblings(), this);
    parent_ = nullptr;
}

SceneObject& SceneObject::RequireChild(std::string_view path) const {
    SceneObject* child = FindChild(path);
    if (!child) Raise(ErrorKind::NullValue, "{} has no child {}", Path(), path);
    return *child;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    // A path without pieces gives the object itself, ".." at the top gives null, and among
    // children of the same name the first wins.
    for (const std::string_view name : Split(path, "/", EmptyPieces::Drop)) {
        if (name == "..") {
            object = object->parent_;
        } else if (name != ".") {
            const auto& children = object->children_;
            const auto child =
                std::find_if(children.begin(), children.end(), [&](auto* c) { return c->name_ == name; });
            object = child == children.end() ? nullptr : *child;
        }
        if (!object) break;
    }
    return object;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (dying_ && IsAlive()) return;
    CheckChangeable();
    auto& siblings = Siblings();
    const int from = SiblingIndex();
    // Counts positions after the removal: in [A, B, C], moving A to 2 leaves [B, C] and then gives
    // [B, C, A]. Negative values become 0.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, this);
    ++World::I().state_->structureVersion;
    if (parent_) parent_->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    CheckChangeable();
    const bool isRect = &type == &ComponentType::Of<RectTransform>();
    // A type that needs a rectangle converts the transform first. Asking for either transform type
    // returns the one in place, so an object never gets a second.
    if (isRect || type.needsRect) UpgradeTransform();
    if (isRect || &type == &ComponentType::Of<Transform>()) return GetTransform();
    CheckChangeable();  // The new rectangle may have set off hooks.
    Component& component = Attach(type);
    component.SyncWithOwner();
    return component;
}

Component& SceneObject::AddComponent(std::string_view typeName) {
    const ComponentType* type = FindComponentType(typeName);
    if (!type) Raise(ErrorKind::KeyNotFound, "there is no component type '{}'", typeName);
    return AddComponent(*type);
}

Component& SceneObject::Attach(const ComponentType& type) {
    if (!type.create) Raise(ErrorKind::InvalidArgument, "the component type '{}' is abstract", type.name);
    // The constructor runs before type and owner are set, so a component cannot reach its object
    // from there.
    Component& component = *components_.emplace_back(type.create());
    component.type_ = &type;
    component.owner_ = this;
    ++World::I().state_->structureVersion;
    return component;
}

void SceneObject::UpgradeTransform() {
    if (std::exchange(hasRect_, true)) return;
    Transform& plain = GetTransform();
    auto& rect = static_cast<RectTransform&>(Attach(ComponentType::Of<RectTransform>()));
    // Attach appended the new transform, so it is moved to the front, where GetTransform looks.
    // The old one goes to the world's list, which keeps `plain` valid for the lines below; the
    // emptied last slot is dropped.
    World::I().state_->retired.push_back(std::exchange(components_.front(), std::move(components_.back())));
    components_.pop_back();
    // Handles are redirected before any hook runs, so hooks already reach the new transform
    // through them.
    rect.Succeed(plain);
    plain.RunLastHooks();
    plain.Retire();

    rect.SetLocalEulerAngles(plain.LocalEulerAngles());
    rect.SetLocalScale(plain.LocalScale());
    rect.SetLocalPosition(plain.LocalPosition());
    rect.SyncWithOwner();
    // Children were laid out against an empty rectangle and now get a real one: anchors 0 and 1
    // with no size delta grow from 0 to 100. Resolve can run hooks, hence the copy.
    for (SceneObject* child : std::vector(children_)) {
        child->GetTransform().InvalidateWorld();
        if (child->hasRect_) child->GetRectTransform().Resolve();
    }
}

Component* SceneObject::GetComponent(const ComponentType& type) const {
    for (const auto& component : components_) {
        if (type.isInstance(*component)) return component.get();
    }
    return nullptr;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    if (const ComponentType* type = FindComponentType(typeName)) return GetComponent(*type);
    // Reached when the name is not registered; it then has to equal the component's own type name.
    for (const auto& component : components_) {
        if (component->Type().name == typeName) return component.get();
    }
    return nullptr;
}

void SceneObject::RaiseMissing(const std::type_info& type) const {
    Raise(ErrorKind::NullValue, "'{}' has no {}", Path(), detail::SimpleName(type));
}

bool SceneObject::SendMessage(std::string_view name, std::string_view argument) {
    if (!activeInHierarchy_) return false;
    bool received = false;
    World::I().state_->ForSnapshot([&](auto& components) { AppendAll(*this, components); },
                                   [&](Component& component) {
                                       const auto* message = component.Type().schema->FindMessage(name);
                                       if (!message) return;
                                       // Set before the call, so a receiver that throws still
                                       // counts.
                                       received = true;
                                       message->call(component, argument);
                                   });
    return received;
}

std::shared_ptr<Template> SceneObject::OwningTemplate() const {
    // The template is read from the top object, so a descendant has to climb there first. A
    // template whose last owner is gone gives null.
    Template* source = Top().template_;
    return source ? std::static_pointer_cast<Template>(source->weak_from_this().lock()) : nullptr;
}

}  // namespace pyrrin::engine
