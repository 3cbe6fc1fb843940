#include "base/file.h"
#include "script/runtime/builtins.h"
#include "script/runtime/state.h"
#include "script/runtime/values.h"

namespace pyrrin::script {
namespace {

constexpr std::pair<std::string_view, ValueKind> KINDS[] = {
    {"any", ValueKind::Any},         {"bool", ValueKind::Bool},     {"char", ValueKind::Char},
    {"int8", ValueKind::Int8},       {"uint8", ValueKind::Uint8},   {"int16", ValueKind::Int16},
    {"uint16", ValueKind::Uint16},   {"int32", ValueKind::Int32},   {"uint32", ValueKind::Uint32},
    {"int64", ValueKind::Int64},     {"uint64", ValueKind::Uint64}, {"float", ValueKind::Single},
    {"double", ValueKind::Double},   {"Float", ValueKind::Fixed},   {"decimal", ValueKind::Decimal},
    {"string", ValueKind::String},   {"Dbase", ValueKind::Record},  {"StringDict", ValueKind::StringDict},
    {"IntDict", ValueKind::IntDict},
};

std::string KindText(KindRef kind) {
    return kind.IsList() ? fmt::format("{} of {}", KindName(kind.kind), KindText(kind.Element()))
                         : std::string(KindName(kind.kind));
}

void BindKind(Binder& lua) {
    lua.Struct<Marker>("Kind.Marker").Note("A value of exactly one kind, made by calling the kind: `Kind.int64(5)`.");
    auto kind = lua.Struct<KindRef>("Kind");
    kind.Note("The kinds of stored values. Pass one to a generic operation, or call it to mark a value.")
        .Operator(Op::Call,
                  [](KindRef self, Slot<Value> value) { return Marker{ReadAs(value.lua, value.index, self)}; })
        .Operator(Op::Text, KindText)
        .Function("array", [](KindRef element) { return KindRef::ListOf(ValueKind::Array, element); })
        .Args("element")
        .Function("list", [](KindRef element) { return KindRef::ListOf(ValueKind::List, element); })
        .Args("element")
        .Constant("bytes", KindRef{ValueKind::Array, ValueKind::Uint8})
        .From([](ClassRef bound) {
            for (const auto& [name, value] : KINDS) {
                if (name == bound.Name()) return KindRef{value};
            }
            Raise(ErrorKind::InvalidArgument, "{} is no kind of stored value", bound.Name());
        });
    for (const auto& [name, value] : KINDS) kind.Constant(name, KindRef{value});
}

void WriteAllBytes(std::string_view path, ByteSpan content) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string_view::npos && slash > 0) CreateFolder(path.substr(0, slash));
    WriteFileAtomically(path, content);
}

void BindFile(Binder& lua) {
    // clang-format off
    lua.Static("File")
        .Function<&FileExists>("Exists").Args("path")
        .Function<&ReadFile>("ReadAllBytes").Args("path")
        .Function<&WriteAllBytes>("WriteAllBytes").Args("path, bytes")
        .Note("Makes missing folders, and replaces the file in one step.")
        .Function("Delete", [](std::string_view path) { RemoveFile(path); }).Args("path");
    // clang-format on
}

template <bool ADD>
void ChangeEvent(const EventView& self, Slot<Action> handler) {
    self.access->change(handler.lua, self.Target(), handler.index, ADD);
}

void BindEvent(Binder& lua) {
    lua.Struct<EventView>("Event")
        .Method<&ChangeEvent<true>>("Add")
        .Args("handler")
        .Method<&ChangeEvent<false>>("Remove")
        .Args("handler")
        .Method("Clear", [](const EventView& self) { self.access->clear(self.Target()); })
        .Property("Count", [](const EventView& self) { return static_cast<int>(self.access->count(self.Target())); })
        .Operator(Op::Equal, [](const EventView& a, const EventView& b) { return a.target == b.target; });
}

}  // namespace

void BindCore(Binder& lua) {
    lua.Struct<ClassRef>("Class").Note("What the name of a native class stands for.");
    lua.Struct<Decimal>("Decimal").Method<&Decimal::ToDouble>("ToDouble");
    lua.Class<OpaqueObject>("Opaque").Note("A native value that a script can only pass on.");
    lua.Class<Reference, OpaqueObject>("Opaque.Foreign")
        .Note("A table or function of another stage. It can be read and called.")
        .Operator(Op::Call,
                  [](Reference& self, const Rest<>& arguments) {
                      return Object(self.shared_from_this()).Call<Value>(arguments);
                  })
        .Indexer(
            [](Reference& self, std::string_view name) { return Object(self.shared_from_this()).Get<Value>(name); });
    BindKind(lua);
    BindFile(lua);
    BindEvent(lua);
}

}  // namespace pyrrin::script
