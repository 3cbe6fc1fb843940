#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/template.h"

namespace pyrrin {

/// Marks an instance that an InstancePool made.
class PoolObject : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    int type = -1;
    std::string label;  ///< The name of its template.
};

/// Keeps copies of templates for reuse, by type. Idle ones wait as inactive children of the pool's object; the pool
/// destroys none, not even those that it forgets.
class InstancePool : public engine::Component {
public:
    struct PoolObjectTemplate {
        int type = 0;
        int initCount = 0;
        engine::Prototype prototype;  ///< "template" in files.

        static void Declare(engine::Schema<PoolObjectTemplate>& schema);
    };

    static void Declare(engine::ComponentSchema& schema);

    /// The type's idle instances are forgotten and `initNum` new ones made. A second template for a type replaces the
    /// first, with a warning.
    void AddTemplate(int type, int initNum, engine::SceneObject& prototype);

    /// The longest idle instance or a new one, active and for the caller to re-parent. Null when there is neither an
    /// idle instance nor a template.
    engine::SceneObject* Take(int type);

    /// False, with a warning, for an object that no pool made: that one is left alone.
    bool Recycle(engine::SceneObject& go);
    bool Recycle(engine::Transform& transform);

    void Clear();
    void Remove(int type);

    /// Those of `templateList` alone.
    std::vector<engine::SceneObject*> InternalGetTemplates() const;

    void OnCreated() override;

    std::vector<PoolObjectTemplate> templateList;

private:
    static engine::SceneObject& CreateObject(int type, const engine::SceneObject& prototype);
    void InitPool(const engine::SceneObject& prototype, int type, int count);

    std::unordered_map<int, engine::Prototype> allTemplate_;
    std::unordered_map<int, std::deque<engine::Handle<engine::SceneObject>>> objectPools_;
};

}  // namespace pyrrin
