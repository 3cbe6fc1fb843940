#pragma once

#include "base/ordered_map.h"
#include "engine/assets/template.h"
#include "host/script_behaviour.h"

namespace pyrrin {

/// Hands the parts of a screen to code by name.
class OutletInfosBehaviour : public ScriptBehaviour {
public:
    struct OutletInfo {
        static void Declare(engine::Schema<OutletInfo>& schema);

        std::string Name;
        /// The class of the component wanted, when `Object` is a scene object.
        std::string ComponentType;
        engine::ObjectRef Object;
    };

    static void Declare(engine::ComponentSchema& schema);

    /// Also binds.
    void Init(const Value& instance) override;

    /// Looks each outlet up, once: a name that is bound already raises.
    void Bind();

    /// Empty for an unknown name, and for an outlet whose object lacks the component.
    engine::ObjectRef Get(std::string_view name) const;
    engine::ObjectRef operator[](std::string_view name) const { return Get(name); }

    /// Null unless the outlet is a live T.
    template <class T>
    T* Get(std::string_view name) const {
        return dynamic_cast<T*>(Get(name).entity.Get());
    }

    std::vector<std::shared_ptr<OutletInfo>> OutletInfos;

private:
    OrderedMap<std::string, engine::ObjectRef> outletInfoDict_;
};

}  // namespace pyrrin
