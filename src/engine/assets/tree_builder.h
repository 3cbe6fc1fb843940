#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/field_value.h"

namespace pyrrin::engine {

class Bundle;

/// Makes object trees from JSON (docs/formats/scenes.md) and from each other. A mistake raises an error that names the
/// file, the object and the field, and leaves nothing behind.
class TreeBuilder {
public:
    /// One object and its descendants, live in the scene. Bare asset names are looked up in `bundle`.
    static SceneObject& BuildObject(std::string_view json, std::string_view file, SceneObject* parent = nullptr,
                                    Bundle* bundle = nullptr);

    static TemplatePtr BuildTemplate(std::string name, std::string_view json, std::string_view file, Bundle* bundle);

    /// The top objects, which stay inactive until they are woken.
    static std::vector<SceneObject*> BuildScene(std::string_view json, std::string_view file);
    static void Wake(const std::vector<SceneObject*>& tops);

    static SceneObject& Clone(const SceneObject& source, SceneObject* parent);

private:
    struct PendingFields {
        Component* component;
        const FieldValue* record;
    };

    TreeBuilder() = default;

    /// Destroys what was not taken.
    ~TreeBuilder();

    static std::vector<SceneObject*> Build(std::string_view json, std::string_view file, bool isScene,
                                           SceneObject* parent, Bundle* bundle);
    SceneObject& AddObject(std::string name, bool hasRect, SceneObject* parent, bool isTop);
    void ReadObject(const FieldValue& record, SceneObject* parent, bool isTop);
    void ReadMember(SceneObject& object, const std::string& name, const FieldValue& value);
    void ReadFields(const PendingFields& pending, bool isScene, Bundle* bundle) const;

    std::vector<SceneObject*> tops_;
    std::vector<PendingFields> pending_;
};

}  // namespace pyrrin::engine
