#include "host/outlet_infos_behaviour.h"

#include "engine/scene/fields.h"

namespace pyrrin {

using namespace engine;

void OutletInfosBehaviour::OutletInfo::Declare(Schema<OutletInfo>& schema) {
    schema.Field("Name", &OutletInfo::Name)
        .Field("ComponentType", &OutletInfo::ComponentType)
        .Field("Object", &OutletInfo::Object);
}

void OutletInfosBehaviour::Declare(ComponentSchema& schema) {
    schema.Field("OutletInfos", &OutletInfosBehaviour::OutletInfos);
}

void OutletInfosBehaviour::Init(const Value& instance) {
    ScriptBehaviour::Init(instance);
    Bind();
}

void OutletInfosBehaviour::Bind() {
    for (const std::shared_ptr<OutletInfo>& entry : OutletInfos) {
        const OutletInfo& outlet = Require(entry, "an outlet");
        if (outletInfoDict_.Contains(outlet.Name))
            Raise(ErrorKind::InvalidArgument, "the outlet {} is bound already", outlet.Name);
        const auto* object = dynamic_cast<SceneObject*>(outlet.Object.entity.Get());
        outletInfoDict_.Set(outlet.Name,
                            object ? ObjectRef{object->GetComponent(outlet.ComponentType), nullptr} : outlet.Object);
    }
}

ObjectRef OutletInfosBehaviour::Get(std::string_view name) const {
    const ObjectRef* bound = outletInfoDict_.Find(name);
    return bound ? *bound : ObjectRef{};
}

}  // namespace pyrrin
