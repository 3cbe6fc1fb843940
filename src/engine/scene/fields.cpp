/*
 * Turns loosely typed field values into typed ones and raises errors that tell what was expected.
 * Plain values go through ReadPlain, which tries the exact type first and a list or text form
 * second. References go through ResolveReference, which yields an ObjectRef with an entity or an
 * asset, and ReadEntity and ReadAsset then hold it against the wanted type. Null is a valid
 * reference and reads as an empty one.
 */
#include "engine/scene/fields.h"

#include <charconv>

namespace pyrrin::engine {
namespace {

using Channels = std::array<float, 4>;

// Items beyond the first `required` may be left out and then keep what `channels` holds.
Channels ReadChannels(const FieldValue& value, std::size_t required, std::size_t allowed, Channels channels,
                      std::string_view expected) {
    const auto* items = value.As<FieldValue::List>();
    // The array has room for four channels, so allowed must not exceed 4.
    if (!items || items->size() < required || items->size() > allowed) value.RaiseExpected(expected);
    for (std::size_t i = 0; i < items->size(); ++i) channels[i] = static_cast<float>((*items)[i].Number());
    return channels;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping short of the end
    // means a bad one.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: #FF8000 gives 0xFF8000, then 0xFF8000FF, whose channels are
    // 255, 128, 0 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return ToColor({channel(24), channel(16), channel(8), channel(0)});
}

// A bare name in a field that takes only assets is an asset's; anywhere else it is an object's path.
ObjectRef ResolveReference(const FieldValue& value, const ReferenceResolver& resolver,
                           bool (*acceptAsset)(const Asset&)) {
    if (value.IsNull()) return {};
    // A ready reference passes without acceptAsset being asked, which is why ReadAsset checks the
    // result again.
    if (const auto* reference = value.As<ObjectRef>()) return *reference;
    if (const auto* name = value.As<std::string>()) {
        if (acceptAsset) return {nullptr, resolver.ResolveAsset(*name, acceptAsset)};
        return {resolver.ResolveObject(*name), nullptr};
    }
    // A record with both an asset and an object is read as the asset.
    if (const FieldValue* name = value.Find("asset"))
        return {nullptr, resolver.ResolveAsset(name->Text(), acceptAsset)};

    const FieldValue* path = value.Find("object");
    if (!path) value.RaiseExpected("a reference");
    SceneObject& object = resolver.ResolveObject(path->Text());
    const FieldValue* typeName = value.Find("component");
    if (!typeName) return {object, nullptr};
    Component* component = object.GetComponent(typeName->Text());
    if (!component) Raise(ErrorKind::KeyNotFound, "'{}' has no {}", object.Path(), typeName->Text());
    return {component, nullptr};
}

}  // namespace

const FieldValue* FieldValue::Find(std::string_view name) const {
    if (const auto* record = As<Record>()) {
        for (const Member& member : *record) {
            if (member.name == name) return &member.value;
        }
    }
    return nullptr;
}

void FieldValue::RaiseExpected(std::string_view what) const {
    // Indexed by the variant's alternative, so the order must follow that of data; the assertion
    // below checks only the count.
    static constexpr std::array KINDS{"null",     "a boolean", "an integer",  "a number",    "a text", "a vector",
                                      "a vector", "a colour",  "a rectangle", "a reference", "a list", "a record"};
    static_assert(KINDS.size() == std::variant_size_v<decltype(data)>);
    Raise(ErrorKind::InvalidCast, "expected {}, found {}", what, KINDS[data.index()]);
}

double FieldValue::Number() const {
    // Whole numbers serve as real ones, so a file may give 2 for 2.0.
    if (const auto* integer = As<std::int64_t>()) return static_cast<double>(*integer);
    if (!As<double>()) RaiseExpected("a number");
    return *As<double>();
}

std::int64_t FieldValue::Integer(std::int64_t low, std::int64_t high) const {
    const auto* integer = As<std::int64_t>();
    const auto* real = As<double>();
    // 3.0 passes as 3, while 3.5 raises, and so does NaN, which is unequal even to itself.
    if (!integer && !(real && *real == std::trunc(*real))) RaiseExpected("an integer");
    const std::int64_t value = integer ? *integer : CheckedCast<std::int64_t>(*real);
    if (value < low || value > high) Raise(ErrorKind::Overflow, "{} is not from {} to {}", value, low, high);
    return value;
}

const std::string& FieldValue::Text() const {
    if (!As<std::string>()) RaiseExpected("a text");
    return *As<std::string>();
}

const FieldValue::List& FieldValue::Items() const {
    if (!As<List>()) RaiseExpected("a list");
    return *As<List>();
}

const FieldValue::Record& FieldValue::Members() const {
    if (!As<Record>()) RaiseExpected("a record");
    return *As<Record>();
}

SceneObject& ReferenceResolver::ResolveObject(std::string_view path) const {
    Raise(ErrorKind::KeyNotFound, "there is no object '{}'", path);
}

AssetPtr ReferenceResolver::ResolveAsset(std::string_view name, bool (*)(const Asset&)) const {
    Raise(ErrorKind::KeyNotFound, "there is no asset '{}' of the kind needed", name);
}

// The type's own alternative is tried first; after that the branch picked at compile time reads
// the list or text form. A bool or string has no second form, so the number 1 is not taken for
// true.
template <class T>
T detail::ReadPlain(const FieldValue& value) {
    if (const T* same = value.As<T>()) return *same;
    if constexpr (std::is_same_v<T, Vector2>) {
        const Channels c = ReadChannels(value, 2, 2, {}, "[x, y]");
        return {c[0], c[1]};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        const Channels c = ReadChannels(value, 3, 3, {}, "[x, y, z]");
        return {c[0], c[1], c[2]};
    } else if constexpr (std::is_same_v<T, Rect>) {
        const Channels c = ReadChannels(value, 4, 4, {}, "[x, y, width, height]");
        return {c[0], c[1], c[2], c[3]};
    } else if constexpr (std::is_same_v<T, Color>) {
        const auto* text = value.As<std::string>();
        // Text that is no colour falls through to ReadChannels, which raises because it is no
        // list.
        if (const std::optional<Color> color = text ? ParseHexColor(*text) : std::nullopt) return *color;
        // Three items leave alpha at 1.
        const Channels c = ReadChannels(value, 3, 4, {1, 1, 1, 1}, "[r, g, b, a] or \"#RRGGBBAA\"");
        return {c[0], c[1], c[2], c[3]};
    } else {
        value.RaiseExpected(std::is_same_v<T, bool> ? "a boolean" : "a text");
    }
}

// The template's body is visible only in this file, so a type added to PlainField needs its
// instantiation here or linking fails.
template bool detail::ReadPlain(const FieldValue&);
template std::string detail::ReadPlain(const FieldValue&);
template Vector2 detail::ReadPlain(const FieldValue&);
template Vector3 detail::ReadPlain(const FieldValue&);
template Color detail::ReadPlain(const FieldValue&);
template Rect detail::ReadPlain(const FieldValue&);

Prototype FieldCodec<Prototype>::Read(const FieldValue& value, const ReferenceResolver& resolver) {
    // ReadReference has no asset check to hand to the resolver, so a record that names an asset is
    // resolved here with the check for a Template. A bare text takes the other way and is an
    // object's path.
    const ObjectRef reference = value.Find("asset") ? ResolveReference(value, resolver, detail::Is<Template, Asset>)
                                                    : detail::ReadReference(value, resolver);
    if (const auto source = std::dynamic_pointer_cast<Template>(reference.asset)) return source;
    // A component stands for its owner here, null stays null, and an asset other than a Template
    // raises in ReadEntity.
    return FieldCodec<Handle<SceneObject>>::Read({reference}, resolver).Get();
}

ObjectRef detail::ReadReference(const FieldValue& value, const ReferenceResolver& resolver) {
    return ResolveReference(value, resolver, nullptr);
}

// Tries the referenced entity itself, then the object it is or belongs to, then that object's
// components in order, and returns the first that fits. A handle to one component can thus be
// given by a reference to its sibling. A null reference gives null, and an asset raises
// InvalidCast.
Entity* detail::ReadEntity(const FieldValue& value, const ReferenceResolver& resolver, bool (*accept)(const Entity&),
                           const std::type_info& type) {
    const ObjectRef reference = ReadReference(value, resolver);
    if (reference.asset) Raise(ErrorKind::InvalidCast, "'{}' is no {}", reference.asset->Name(), SimpleName(type));
    Entity* entity = reference.entity.Get();
    if (!entity || accept(*entity)) return entity;

    auto* object = dynamic_cast<SceneObject*>(entity);
    // An entity is taken to be either an object or a component, so what is not the one is cast to
    // the other unchecked.
    if (!object) object = &static_cast<Component*>(entity)->Owner();
    if (accept(*object)) return object;
    for (const auto& component : object->Components()) {
        if (accept(*component)) return component.get();
    }
    Raise(ErrorKind::KeyNotFound, "'{}' has no {}", object->Path(), SimpleName(type));
}

AssetPtr detail::ReadAsset(const FieldValue& value, const ReferenceResolver& resolver, bool (*accept)(const Asset&),
                           const std::type_info& type) {
    const ObjectRef reference = ResolveReference(value, resolver, accept);
    // An empty reference passes and yields a null asset.
    if (reference.entity || (reference.asset && !accept(*reference.asset))) {
        Raise(ErrorKind::InvalidCast, "expected a {}", SimpleName(type));
    }
    return reference.asset;
}

// A number must be an index into names. With Up and Down, the text Down and the number 1 both give
// 1, and the number 2 raises Overflow.
std::int64_t detail::ReadEnum(const FieldValue& value, std::span<const char* const> names) {
    const auto* name = value.As<std::string>();
    if (!name) return value.Integer(0, std::ssize(names) - 1);
    std::string choices;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (*name == names[i]) return static_cast<std::int64_t>(i);
        choices += fmt::format("{}{}", i == 0 ? "" : ", ", names[i]);
    }
    Raise(ErrorKind::KeyNotFound, "'{}' is none of {}", *name, choices);
}

}  // namespace pyrrin::engine
