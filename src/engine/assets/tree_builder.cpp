/*
 * Turns JSON into object trees, and copies existing trees, in two passes: objects and components
 * first, their fields second. Build notes in pending_ which record belongs to which component and
 * later reads those records through a FileResolver. The tops under construction sit in tops_ with
 * dormant_ set, and the builder's destructor destroys them unless Build or Clone has taken the
 * list out. BuildObject and Clone finish with Wake, BuildScene leaves that call to its caller, and
 * BuildTemplate ties the still dormant tree to a Template.
 */
#include "engine/assets/tree_builder.h"

#include "data/json.h"
#include "engine/assets/bundle.h"
#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/value_conversion.h"
#include "engine/scene/world_state.h"

namespace pyrrin::engine {
namespace {

/// What names mean in the fields of one object of a file.
class FileResolver final : public ReferenceResolver {
public:
    FileResolver(const SceneObject& object, const std::vector<SceneObject*>& tops, bool isScene, Bundle* bundle)
        : object_(object), tops_(tops), isScene_(isScene), bundle_(bundle) {}

    // "Icon/Label" is sought below the object whose fields are being read, "/Icon/Label" from the
    // top of the file. A path that leads nowhere is left to the base class.
    SceneObject& ResolveObject(std::string_view path) const override {
        SceneObject* found = path.starts_with('/') ? FindFromTop(path.substr(1)) : object_.FindChild(path);
        return found ? *found : ReferenceResolver::ResolveObject(path);
    }

    AssetPtr ResolveAsset(std::string_view name, bool (*accept)(const Asset&)) const override {
        AssetPtr asset;
        // The first colon splits the name: "ui:icons/ok" loads "icons/ok" from the bundle "ui".
        // Without a colon bundle_ is asked, which is null for scenes. If nothing is found, the
        // base class gets the full name.
        if (const std::size_t colon = name.find(':'); colon != std::string_view::npos) {
            if (const BundlePtr other = Assets::OpenBundle(name.substr(0, colon))) {
                asset = other->Load(name.substr(colon + 1), accept);
            }
        } else if (bundle_) {
            asset = bundle_->Load(name, accept);
        }
        return asset ? asset : ReferenceResolver::ResolveAsset(name, accept);
    }

private:
    // In a single tree the path starts below the root, whose own name is left out. In a scene the
    // first part picks the top: "Canvas/Panel" selects "Canvas" and passes "/Panel" to FindChild.
    // The first top of that name decides, even when the rest is not found under it.
    SceneObject* FindFromTop(std::string_view path) const {
        if (!isScene_) return tops_.front()->FindChild(path);
        const std::string_view first = path.substr(0, path.find('/'));
        for (SceneObject* top : tops_) {
            if (top->Name() == first) return top->FindChild(path.substr(first.size()));
        }
        return nullptr;
    }

    const SceneObject& object_;
    const std::vector<SceneObject*>& tops_;
    bool isScene_;
    Bundle* bundle_;
};

// A bool refers to nothing, so the plain base resolver is enough.
bool ReadFlag(const FieldValue& value) {
    return FieldCodec<bool>::Read(value, ReferenceResolver());
}

}  // namespace

TreeBuilder::~TreeBuilder() {
    for (SceneObject* top : tops_) top->DestroyNow();
}

SceneObject& TreeBuilder::BuildObject(std::string_view json, std::string_view file, SceneObject* parent,
                                      Bundle* bundle) {
    const std::vector<SceneObject*> tops = Build(json, file, false, parent, bundle);
    Wake(tops);
    return *tops.front();
}

TemplatePtr TreeBuilder::BuildTemplate(std::string name, std::string_view json, std::string_view file, Bundle* bundle) {
    SceneObject& root = *Build(json, file, false, nullptr, bundle).front();
    // This has to come before `name` is moved into the Template.
    if (root.name_.empty()) root.name_ = name;

    // Only now does the tree become a template's, so a Prototype inside it does not keep its own template loaded.
    auto result = std::make_shared<Template>(std::move(name));
    result->root_ = root;
    // template_ changes between the two calls, so Unlink still sees an object of the scene and
    // Link sees one of the template.
    root.Unlink();
    root.template_ = result.get();
    root.Link(nullptr);
    return result;
}

std::vector<SceneObject*> TreeBuilder::BuildScene(std::string_view json, std::string_view file) {
    return Build(json, file, true, nullptr, nullptr);
}

// The first callback clears the flag on all tops and collects the affected components, the second
// brings one component in step. No top is left dormant while components of another are being
// synced.
void TreeBuilder::Wake(const std::vector<SceneObject*>& tops) {
    const auto mark = [&](std::vector<Component*>& affected) {
        for (SceneObject* top : tops) {
            top->dormant_ = false;
            top->MarkActivity(affected);
        }
    };
    World::I().state_->ForSnapshot(mark, [](Component& component) { component.SyncWithOwner(); });
    // Existing parents hear of the new child only after its components are in step. The tops of a
    // scene have no parent.
    for (SceneObject* top : tops) {
        if (top->parent_) top->parent_->Notify(&Component::OnChildrenChanged);
    }
}

SceneObject& TreeBuilder::Clone(const SceneObject& source, SceneObject* parent) {
    // Listed first, because the copy may be going into the tree that is copied.
    std::vector<SceneObject*> objects;
    // The predicate returns false each time, so the search does not stop early and merely
    // collects. Parents must precede their children in this list, since the loop below looks up
    // the copy of each parent.
    source.FindInTree([&](SceneObject& object) { return objects.push_back(&object), false; }, true);

    TreeBuilder builder;
    CloneMap map;
    for (const SceneObject* object : objects) {
        // The parent of the source itself is not in the map, so the top copy goes under `parent`
        // instead.
        const bool isTop = object == &source;
        SceneObject& copy =
            builder.AddObject(object->name_, object->hasRect_, isTop ? parent : map(object->parent_), isTop);
        copy.tag_ = object->tag_;
        copy.activeSelf_ = object->activeSelf_;
        map.Add(*object, copy);
        for (const auto& component : object->components_) {
            // The first component is the transform, which AddObject has already made for the copy.
            // It is only paired up, while the others are attached.
            const bool isTransform = component == object->components_.front();
            map.Add(*component, isTransform ? copy.GetTransform() : copy.Attach(component->Type()));
        }
    }
    // A field may refer to something later in the tree, so values are copied only when the map is
    // complete.
    for (const SceneObject* object : objects) {
        for (Component* component : object->GetComponents<Component>()) {
            Component& copy = *map(component);
            copy.SetEnabled(component->Enabled());
            component->Type().schema->Copy(*component, copy, map);
        }
    }

    // From here on the builder no longer owns the copy and will not destroy it.
    const std::vector<SceneObject*> tops = std::exchange(builder.tops_, {});
    Wake(tops);
    return *tops.front();
}

std::vector<SceneObject*> TreeBuilder::Build(std::string_view json, std::string_view file, bool isScene,
                                             SceneObject* parent, Bundle* bundle) {
    TreeBuilder builder;
    Within(file, [&] {
        // pending_ points into this document, so the fields must be read before the lambda ends.
        const FieldValue document = ToFieldValue(Json::Parse(json, Json::ObjectType::StringDict));
        if (isScene) {
            const FieldValue* objects = document.Find("objects");
            if (!objects) document.RaiseExpected("a record with \"objects\"");
            for (const FieldValue& record : objects->Items()) builder.ReadObject(record, nullptr, true);
        } else {
            builder.ReadObject(document, parent, true);
        }
        // Fields come last, so that they can refer to anything in the file.
        for (const PendingFields& pending : builder.pending_) builder.ReadFields(pending, isScene, bundle);
    });
    return std::exchange(builder.tops_, {});
}

SceneObject& TreeBuilder::AddObject(std::string name, bool hasRect, SceneObject* parent, bool isTop) {
    const ComponentType& transform = hasRect ? ComponentType::Of<RectTransform>() : ComponentType::Of<Transform>();
    SceneObject& object = SceneObject::CreateDormant(std::move(name), transform, parent);
    // Only the top carries the flag, which is why Wake need not clear it on descendants. Listing
    // the top at once lets the destructor find it if a later member raises.
    object.dormant_ = isTop;
    if (isTop) tops_.push_back(&object);
    return object;
}

void TreeBuilder::ReadObject(const FieldValue& record, SceneObject* parent, bool isTop) {
    SceneObject* object = nullptr;
    const FieldValue* children = record.Find("children");
    try {
        const FieldValue::Record& members = record.Members();
        const FieldValue* name = record.Find("name");
        // The transform is made together with the object, so "rect" is looked up ahead of the
        // other members.
        object = &AddObject(name ? name->Text() : "", record.Find("rect"), parent, isTop);
        for (const FieldValue::Member& member : members) {
            Within(member.name, [&] { ReadMember(*object, member.name, member.value); });
        }
    } catch (const Error& error) {
        // With neither an object nor a parent there is no path to name, so the error passes on
        // unchanged.
        if (!object && !parent) throw;
        RaiseWithin(object ? object->Path() : "a child of " + parent->Path(), error);
    }
    if (!children) return;
    // Outside the try block, so that an error gets the path of its own object without those of the
    // ancestors added.
    for (const FieldValue& child : children->Items()) ReadObject(child, object, false);
}

void TreeBuilder::ReadMember(SceneObject& object, const std::string& name, const FieldValue& value) {
    if (name == "tag") {
        object.tag_ = value.Text();
    } else if (name == "active") {
        object.activeSelf_ = ReadFlag(value);
    } else if (name == "transform" || name == "rect") {
        pending_.push_back({&object.GetTransform(), &value});
    } else if (name == "components") {
        for (const FieldValue::Member& member : value.Members()) {
            // A list adds one component per item, so two records make two components and an empty
            // list makes none. Any other value counts as a single record.
            const auto* several = member.value.As<FieldValue::List>();
            for (const FieldValue& fields : several ? std::span(*several) : std::span(&member.value, 1)) {
                pending_.push_back({&object.AddComponent(member.name), &fields});
            }
        }
    } else if (name == "children") {
        // Called only for its check, while an error can still name this member. ReadObject
        // descends into the children afterwards.
        value.Items();
    } else if (name != "name") {
        Raise(ErrorKind::KeyNotFound, "an object has no such member");
    }
}

void TreeBuilder::ReadFields(const PendingFields& pending, bool isScene, Bundle* bundle) const {
    // A later component may have replaced the plain transform that was listed.
    SceneObject& object = pending.component->Owner();
    Component& component = pending.component->IsAlive() ? *pending.component : object.GetTransform();
    Within(object.Path() + ": " + component.Type().name, [&] {
        // A copy, because "enabled" is handled here for all component types and must be taken out
        // before the schema reads the rest.
        FieldValue::Record fields = pending.record->Members();
        if (const FieldValue* enabled = pending.record->Find("enabled")) {
            Within("enabled", [&] { component.SetEnabled(ReadFlag(*enabled)); });
            std::erase_if(fields, [](const FieldValue::Member& member) { return member.name == "enabled"; });
        }
        component.Type().schema->Read(component, {std::move(fields)}, FileResolver(object, tops_, isScene, bundle));
    });
}

}  // namespace pyrrin::engine
