/*
 * Hands out copies of templates and takes them back, keyed by an integer type. CreateObject stamps
 * each copy with its type, and Recycle relies on that stamp to choose the queue, so the template
 * need not be known by then. Take draws from the front of the queue and Recycle adds to the back.
 * Forgetting a type empties the tables but leaves the objects in the scene.
 */
#include "ui/lists/instance_pool.h"

#include "engine/scene/fields.h"
#include "engine/scene/transform.h"
#include "platform/console.h"

namespace pyrrin {

using namespace engine;

void PoolObject::Declare(ComponentSchema& schema) {
    schema.Field("type", &PoolObject::type).Field("label", &PoolObject::label);
}

void InstancePool::PoolObjectTemplate::Declare(Schema<PoolObjectTemplate>& schema) {
    schema.Field("type", &PoolObjectTemplate::type)
        .Field("initCount", &PoolObjectTemplate::initCount)
        .Field("template", &PoolObjectTemplate::prototype);
}

void InstancePool::Declare(ComponentSchema& schema) {
    schema.Field("templateList", &InstancePool::templateList);
}

void InstancePool::OnCreated() {
    // Entries without a prototype are skipped. The loop runs over a copy, so changes to the list
    // meanwhile do not disturb it.
    for (const PoolObjectTemplate& entry : std::vector(templateList)) {
        if (entry.prototype) AddTemplate(entry.type, entry.initCount, *entry.prototype);
    }
}

void InstancePool::AddTemplate(int type, int initNum, SceneObject& prototype) {
    constexpr int MAX_INIT_NUM = 10'000;
    // Checked before anything is stored, so a refused call leaves the present template and its
    // queue as they were. Zero or less makes no instances up front.
    if (initNum > MAX_INIT_NUM) Raise(ErrorKind::InvalidArgument, "a pool cannot start with {} instances", initNum);
    // Every instance would hold copies of all those before it.
    if (Owner().IsWithin(prototype)) Raise(ErrorKind::InvalidArgument, "a template cannot contain its own pool");
    // The second member is false when the type was already there and its template has been
    // replaced.
    if (!allTemplate_.insert_or_assign(type, prototype).second) {
        Console::LogWarning(fmt::format("[InstancePool] A template of type {} already exists", type));
    }
    InitPool(prototype, type, initNum);
}

void InstancePool::InitPool(const SceneObject& prototype, int type, int count) {
    objectPools_.erase(type);
    // New instances enter through Recycle, which switches them off and parents them to the pool.
    for (int i = 0; i < count; ++i) Recycle(CreateObject(type, prototype));
}

SceneObject& InstancePool::CreateObject(int type, const SceneObject& prototype) {
    SceneObject& instance = prototype.Clone();
    // A prototype that carries a mark already passes it to the copy, where it is overwritten
    // instead of doubled.
    auto& mark = instance.GetOrAddComponent<PoolObject>();
    mark.type = type;
    mark.label = prototype.Name();
    return instance;
}

SceneObject* InstancePool::Take(int type) {
    SceneObject* instance = nullptr;
    if (const auto idle = objectPools_.find(type); idle != objectPools_.end()) {
        // The pop runs after each read, so the handle taken leaves the queue, and handles to
        // destroyed instances are dropped on the way to a live one.
        for (auto& queue = idle->second; !instance && !queue.empty(); queue.pop_front()) instance = queue.front().Get();
    }
    if (!instance) {
        const auto entry = allTemplate_.find(type);
        if (entry == allTemplate_.end() || !entry->second) return nullptr;
        instance = &CreateObject(type, *entry->second);
    }
    instance->SetActive(true);
    return instance;
}

bool InstancePool::Recycle(SceneObject& go) {
    const auto* mark = go.GetComponent<PoolObject>();
    if (!mark) {
        Console::LogWarning("Specified object is not a pooled instance: " + go.Name());
        return false;
    }
    go.SetActive(false);
    go.SetParent(&Owner(), Keep::Local);
    // The queue is created on demand, so an instance returned after Remove or Clear can be taken
    // again even without a template.
    objectPools_[mark->type].emplace_back(go);
    return true;
}

bool InstancePool::Recycle(Transform& transform) {
    return Recycle(transform.Owner());
}

void InstancePool::Clear() {
    allTemplate_.clear();
    objectPools_.clear();
}

void InstancePool::Remove(int type) {
    allTemplate_.erase(type);
    objectPools_.erase(type);
}

std::vector<SceneObject*> InstancePool::InternalGetTemplates() const {
    std::vector<SceneObject*> templates;
    for (const PoolObjectTemplate& entry : templateList) {
        if (entry.prototype) templates.push_back(entry.prototype.Get());
    }
    return templates;
}

}  // namespace pyrrin
