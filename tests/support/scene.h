#pragma once

#include <map>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/assets/tree_builder.h"
#include "engine/assets/zip_writer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace pyrrin::test {

constexpr float FRAME = 1.0f / 60;

inline void Step(int frames = 1, float seconds = FRAME) {
    for (int i = 0; i < frames; ++i) engine::World::I().Step(seconds);
}

/// Steps through that much unscaled time, to the nearest whole frame.
inline void RunFor(float seconds, float frameLength = FRAME) {
    Step(static_cast<int>(std::lround(seconds / frameLength)), frameLength);
}

/// Makes Time::RealTime the sum of the frames stepped.
inline void UseFrameClock() {
    engine::World::I().UseFrameClock();
}

/// Builds a live object from JSON. Component types must have been registered.
///
///     Build(R"({"name": "Panel", "rect": {"sizeDelta": [200, 100]}, "components": {"Light": {"color": "#FF0000"}},
///               "children": [{"name": "Icon", "rect": {}, "active": false}]})");
inline engine::SceneObject& Build(std::string_view json, engine::SceneObject* parent = nullptr) {
    return engine::TreeBuilder::BuildObject(json, "test", parent);
}

/// A centred rectangle of this size.
inline engine::RectTransform& MakeRect(std::string name, Vector2 size, engine::SceneObject* parent = nullptr) {
    engine::RectTransform& rect = engine::SceneObject::CreateRect(std::move(name), parent).GetRectTransform();
    rect.SetSizeDelta(size);
    return rect;
}

/// The bytes of a bundle or package that holds these files. A template's name ends in ".template".
inline Bytes ZipOf(const std::map<std::string, std::string>& files) {
    engine::FileTree tree;
    for (const auto& [path, content] : files) tree[path] = ToBytes(content);
    return engine::WriteZip(tree);
}

}  // namespace pyrrin::test
