/*
 * Writes Lua expressions that call the members of the script surface with ordinary and with
 * extreme arguments. Ordinary gives one plain value for a type and Extremes the borderline ones;
 * for an object both rest on a search for an expression that yields a living instance. That search
 * runs its candidates in Lua, and as a candidate's own arguments may need instances, it calls
 * itself through OrdinaryArguments. What it finds is kept per class. The expressions use helpers
 * that the constructor loads into the Lua state, so they mean something only there.
 */
#include "hostile/argument_samples.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/component.h"

namespace pyrrin::test {
namespace {

using script::ClassInfo;
using script::ClassKind;
using script::Shape;
using script::Type;
using Sources = ArgumentSamples::Sources;

// Helpers that the generated expressions call by name. NewObject notes its canvas in made, and
// ClearScene destroys what is noted there, so an object made by other means has to be noted as
// well, which Adopt does. ClearScene works on the global self and empties it before it lets go,
// since a container that holds itself would keep its count. Calls that may be refused go through
// pcall, so that one refusal does not stop the rest. LONG is 70 characters repeated 1000 times,
// 70,000 bytes.
constexpr std::string_view GLOBALS = R"lua(
    LONG = ("a b," .. ("x"):rep(66)):rep(1000)
    local made = {}

    -- In the middle of the screen, where the pointer finds it, with a child that has the ordinary name.
    function NewObject()
        local canvas = SceneObject.CreateRect("Canvas")
        made[#made + 1] = canvas
        canvas:AddComponent(Canvas)
        local object = SceneObject.CreateRect("Sample", canvas)
        SceneObject.CreateRect("a b", object):AddComponent(Image)
        return object
    end

    function ClearScene()
        -- Containers are counted, not collected: one that holds itself would stay for ever.
        pcall(function() self:Clear() end)
        pcall(function() self:SetDefaultDb(nil) end)
        self = nil
        for _, object in ipairs(made) do
            if IsAlive(object) then object:DestroyNow() end
        end
        made = {}
    end

    function Add(class)
        local object = NewObject()
        return object:GetComponent(class) or object:AddComponent(class)
    end

    function Inactive(component)
        component.Owner:SetActive(false)
        return component
    end

    -- A component of a new child.
    function Part(component, class)
        local object = SceneObject.CreateRect("Part", component.Owner)
        return object:GetComponent(class) or object:AddComponent(class)
    end

    -- Gives a component the neighbour that it works on, and all that it can refer to from a list of names and makers.
    function Furnish(component, neighbour, ...)
        local owner = component.Owner
        if not owner:GetComponent(Graphic) then owner:AddComponent(neighbour) end
        for index = 1, select("#", ...), 2 do
            local name, make = select(index, ...)
            pcall(function() component[name] = make(component) end)
        end
        return component
    end

    -- Takes charge of a list that native code has made.
    function Adopt(list)
        made[#made + 1] = list.Owner.Parent
        local cell = SceneObject.Find("cell")
        if cell then cell:SetParent(list.Owner.Parent) end
        return list
    end

    -- Enough for a tween of any kind, with one entry replaced.
    function TweenArguments(key, value)
        local arguments = Vorlo.VorloDictionary.new({
            time = 4, x = 1, r = 0.5, alpha = 0.5, volume = 0.5, from = 0, to = 1, onupdate = function() end})
        if key then arguments[key] = value end
        return arguments
    end

    -- Builders and threads do nothing until they are started.
    function Start(object)
        pcall(function() object:Start() end)
    end

    function Carousel()
        local carousel = Add(Carrowel)
        local items = {Part(carousel, CarrowelItem), Part(carousel, CarrowelItem), Part(carousel, CarrowelItem)}
        carousel:Init(items, 1, Curve.Linear(0, -1, 1, 1), nil)
        return carousel, items[1]
    end

    function Assign(target, key, value) target[key] = value end
    function Walk(container) for _ in pairs(container) do end end

    function Destroyed(object)
        pcall(function() object.Owner:DestroyNow() end)
        for _, name in ipairs({"DestroyNow", "Dispose", "Kill", "Abort", "Clear", "Stop"}) do
            pcall(function() object[name](object) end)
        end
        return object
    end

    function Cyclic(container, key)
        container[key] = container
        return container
    end

    function Deep()
        local outer = {}
        for _ = 1, 1000 do outer = {outer} end
        return outer
    end
)lua";

/// Instances that no member makes from ordinary arguments.
const std::map<std::string, std::string, std::less<>> RECIPES{
    {"SceneObject", "NewObject()"},
    {"Class", "Image"},
    {"Kind", "Kind.int32"},
    {"Dbase", "Dbase.new({['a b'] = 2, list = {1, 2, 3}})"},
    {"List", "Dbase.new({list = Kind.list(Kind.any)({1, 2, 3})}).list"},
    {"Decimal", "Dbase.new({number = Kind.decimal(2)}).number"},
    {"List.Field", "Add(OutletInfosBehaviour).OutletInfos"},
    {"MemoryReader", "MemoryReader.new(LONG, 0, 64)"},
    {"AnimControl.Anim",
     "(function(control) control:Play(AnimClip.new(), 2, nil) return control.currAnim end)(Add(AnimControl))"},
    {"PacketReader", "PacketReader.new(('\\1\\0'):rep(99))"},
    {"Ravelist", "Adopt(Given.MakeRavelist(1))"},
    {"RavelistHorizontal", "Adopt(Given.MakeRavelist(0))"},
    {"RavelistVertical", "Adopt(Given.MakeRavelist(1))"},
    {"ScrollDataSource", "Adopt(Given.MakeRavelist(1)).DefaultController"},
    {"ListViewEx", "Adopt(Given.MakeListView())"},
    {"Carrowel", "(Carousel())"},
    {"CarrowelItem", "(select(2, Carousel()))"},
    {"Vorlo.VorloDictionary", "TweenArguments()"},
    {"Event", "NewObject():AddComponent(Button).onClick"},
};

/// Components that need another than a graphic beside them.
const std::map<std::string, const char*, std::less<>> NEIGHBOURS{
    {"ScrollMoveBehaviour", "ScrollRect"},
    {"SceenMatchExtendMode", "Camera"},
};

// Tried from the top, and the first one that can be assigned wins. The self in them is the
// component that gets the reference, so the part becomes its child.
const Sources REFERENCES{"Part(self, RectTransform)",
                         "Part(self, Image)",
                         "Part(self, Text)",
                         "Part(self, Scrollbar)",
                         "Part(self, Camera)",
                         "Part(self, Canvas)",
                         "Given.Sprite",
                         "Given.Texture",
                         "Given.AudioClip",
                         "{Given.Sprite, Given.Sprite}",
                         "{Part(self, RectTransform), Part(self, RectTransform)}"};
// Each entry is a key and a value for TweenArguments: "'time', 0" becomes "TweenArguments('time',
// 0)", an otherwise complete set with that one entry replaced.
const Sources TWEEN_ARGUMENTS{"'time', 0",
                              "'time', 0/0",
                              "'delay', 0/0",
                              "'speed', 0",
                              "'x', math.huge",
                              "'path', {}",
                              "'path', {Vector3.new(0/0, 0, 0)}",
                              "'onupdate', function() Vorlo.Stop() end",
                              "'onstart', function() again() end",
                              "'oncomplete', function() ClearScene() end"};
// The limits of 32 and 64 bits. Int32, Int64 and Uint64 share the list, so a 32-bit parameter also
// meets numbers that it cannot hold.
const Sources INTEGERS{"0", "1", "-1", "100", "0x7fffffff", "-0x80000000", "math.maxinteger", "math.mininteger"};
// 1e-40 is below the normal range of a single and 3e38 is close to its top, while 1e308 fits a
// double only. 0/0 is Lua's way to write NaN.
const Sources FLOATS{"0", "-1", "1e-40", "1e9", "3e38", "-3e38", "1e308", "math.huge", "-math.huge", "0/0"};
// Among them are a zero byte, broken UTF-8, characters of three and four bytes, a number too large
// for a double, format placeholders, an opened bracket and quote, and a tag that is never closed.
const Sources TEXTS{
    "''",       "LONG",        R"(' \0')", R"('\xff\xf0 \xc3')",        "'砚 😀'",      "' -1 '",
    "' 1e999'", "'{0} {9} {'", "'[[{ \"'", "'<b><size=999999999> </i'", "'127.0.0.1'", "'http://127.0.0.1:1/'"};
// Only an instance that ClearScene can empty is put into itself.
const Sources VALUES{"0/0",
                     "math.mininteger",
                     "''",
                     "LONG",
                     "{}",
                     "{1, 'a b', {}}",
                     "Cyclic({}, 1)",
                     "Deep()",
                     "self.Clear and self",
                     "Kind.uint8(1)",
                     "1",
                     "0x7fffffff",
                     "{0/0, -1, 0x7fffffff}",
                     "self.Owner",
                     "self.Transform",
                     "NewObject()"};
// Callbacks that raise, return the wrong kind of value, destroy the instance during its own call,
// or yield.
const Sources FUNCTIONS{"function() error('on purpose') end", "function() return 0/0 end",
                        "function() return {} end",           "function() return -1 end",
                        "function() Destroyed(self) end",     "function() again() end",
                        "function() coroutine.yield(0/0) end"};

// The placeholders take up to three operands. Expression passes three in any case, and the format
// call ignores those that a pattern does not use, as with "-{}".
const std::map<std::string, std::string, std::less<>> OPERATORS{
    {"__add", "{} + {}"},
    {"__sub", "{} - {}"},
    {"__mul", "{} * {}"},
    {"__div", "{} / {}"},
    {"__mod", "{} % {}"},
    {"__unm", "-{}"},
    {"__eq", "{} == {}"},
    {"__lt", "{} < {}"},
    {"__le", "{} <= {}"},
    {"__len", "#{}"},
    {"__call", "{}({})"},
    {"__index", "{}[{}]"},
    {"__newindex", "Assign({}, {}, {})"},
    {"__tostring", "tostring({})"},
    {"__pairs", "Walk({})"},
};

// Reads type.native, so it may be asked about enumerations and objects only.
const ClassInfo& ClassOf(const Type& type) {
    return Require(ScriptSurface()->Find(*type.native), "the declaration of a type");
}

bool Is(const Type& type, const ClassInfo& info) {
    // A member that returns an instance or nothing still counts as a source of instances.
    if (type.shape == Shape::Optional) return Is(*type.parts[0], info);
    return type.shape == Shape::Object && info.native && *type.native == *info.native;
}

// Puts each source into the pattern; the default copies it as it is. The pattern is parsed as a
// format, so a literal brace in it is doubled, while braces in a source stay untouched.
void Append(Sources& sources, const Sources& more, std::string_view pattern = "{}") {
    for (const std::string& source : more) sources.push_back(fmt::format(fmt::runtime(pattern), source));
}

}  // namespace

// Turns a member and its argument sources into one Lua expression. Except for operators, a
// non-static member takes its first argument as the instance. For an instance x and an argument 2,
// a method gives "(x):Name(2)", a property that is read gives "(x)['Name']", and one that is set
// gives "Assign((x), 'Name', 2)".
std::string Signature::Expression(std::vector<std::string> arguments) const {
    const std::string& name = member->name;
    if (member->kind == script::MemberKind::Operator) {
        // Fills up to three so that unary operators can use the same call. The parentheses keep an
        // operand whole: "-1" and "2" under __add give "(-1) + (2)".
        arguments.resize(3, "nil");
        return fmt::format(fmt::runtime(OPERATORS.at(name)), "(" + arguments[0] + ")", "(" + arguments[1] + ")",
                           arguments[2]);
    }

    std::string target = member->owner->name;
    if (!member->IsStatic()) {
        // at raises if the instance is missing. It is then taken off the list, because the colon
        // of a method call passes it again.
        target = "(" + arguments.at(0) + ")";
        arguments.erase(arguments.begin());
    }
    const std::string list = fmt::to_string(fmt::join(arguments, ", "));
    if (!member->IsProperty()) return fmt::format("{}{}{}({})", target, member->IsStatic() ? '.' : ':', name, list);
    // An assignment is a statement in Lua, and the result has to be an expression, hence the
    // helper function.
    if (assigns) return fmt::format("Assign({}, '{}', {})", target, name, list.empty() ? "nil" : list);
    // An argument to a property that is read is the handler for an event, which Parameters has
    // added to the list.
    return fmt::format("{}['{}']{}", target, name, list.empty() ? "" : ":Add(" + list + ")");
}

// The entries point into info and are valid as long as it is. A property that can be read and set
// appears once for each overload on either side.
std::vector<Signature> SignaturesOf(const ClassInfo& info) {
    std::vector<Signature> signatures;
    for (const script::Member& member : info.members) {
        for (const script::Overload& overload : member.overloads) signatures.push_back({&member, &overload, false});
        for (const script::Overload& overload : member.setters) signatures.push_back({&member, &overload, true});
    }
    return signatures;
}

// The class's own members come first, then those of its bases, depth first. A base that is reached
// by two ways is listed twice.
std::vector<Signature> AllSignaturesOf(const ClassInfo& info) {
    std::vector<Signature> signatures = SignaturesOf(info);
    for (const ClassInfo::Base& base : info.bases) {
        for (const Signature& signature : AllSignaturesOf(*base.info)) signatures.push_back(signature);
    }
    return signatures;
}

std::vector<const Type*> Signature::Parameters() const {
    std::vector<const Type*> types(overload->parameters.begin(), overload->parameters.end());
    // Reading an event takes no argument in itself. The type of its handler is added so that
    // callers supply a function, which Expression then subscribes.
    if (member->IsProperty() && !assigns && overload->result->shape == Shape::Event)
        types.push_back(overload->result->parts[0]);
    return types;
}

// Keeps a reference to the script, which must therefore outlive this object. The helpers have to
// be there before the first candidate is tried.
ArgumentSamples::ArgumentSamples(Script& lua) : lua_(lua) {
    lua.Run(GLOBALS);
}

// Gives one harmless value, or nothing when the type is an object for which no instance was found.
// Inside an optional, a sequence or a function's result, that case becomes nil instead, so the
// outer type still has a value.
std::optional<std::string> ArgumentSamples::Ordinary(const Type& type) {
    switch (type.shape) {
    case Shape::Nothing:
    case Shape::Tuple: return "nil";
    case Shape::Boolean: return "true";
    case Shape::Character: return "' '";
    case Shape::Single:
    case Shape::Double: return "0.5";
    case Shape::Text:
    case Shape::Bytes: return fmt::format("'{}'", NAME);
    case Shape::Script:
    case Shape::Event: return "function() end";
    case Shape::Routine: return "function() coroutine.yield() end";
    case Shape::Function: return fmt::format("function() return {} end", Ordinary(*type.parts[0]).value_or("nil"));
    case Shape::Optional:
    case Shape::Rest: return Ordinary(*type.parts[0]).value_or("nil");
    // A sequence of integers gives "{2, 2, 2}".
    case Shape::Sequence: return fmt::format("{{{0}, {0}, {0}}}", Ordinary(*type.parts[0]).value_or("nil"));
    case Shape::Map:
        // A Lua table accepts no nil key, so a key without a value raises here, while the value
        // may be nil.
        return fmt::format("{{[{}] = {}}}", Ordinary(*type.parts[0]).value(), Ordinary(*type.parts[1]).value_or("nil"));
    case Shape::Enumeration: {
        const ClassInfo& info = ClassOf(type);
        return info.enumerators.empty() ? "1" : fmt::format("{}['{}']", info.name, info.enumerators[0].name);
    }
    case Shape::Object: return Instance(ClassOf(type));
    // The integers of all sizes end here, as do shapes without a case above; 2 fits even the
    // smallest.
    default: return "2";
    }
}

// All or nothing: one parameter without a value makes the whole signature unusable, and the caller
// goes on to the next.
std::optional<Sources> ArgumentSamples::OrdinaryArguments(const Signature& signature) {
    Sources arguments;
    for (const Type* parameter : signature.Parameters()) {
        const std::optional<std::string> argument = Ordinary(*parameter);
        if (!argument) return std::nullopt;
        arguments.push_back(*argument);
    }
    return arguments;
}

// Gives the borderline values for a type. An empty list means that there is nothing to vary.
Sources ArgumentSamples::Extremes(const Type& type) {
    Sources sources;
    switch (type.shape) {
    case Shape::Nothing:
    case Shape::Tuple: return {};
    case Shape::Boolean: return {"false"};
    case Shape::Character: return {R"('\0')", "'砚'"};
    case Shape::Int8: return {"0", "127", "-128"};
    case Shape::Uint8: return {"0", "255"};
    case Shape::Int16: return {"0", "32767", "-32768"};
    case Shape::Uint16: return {"0", "65535"};
    case Shape::Uint32: return {"0", "0x80000000", "0xffffffff"};
    case Shape::Int32:
    case Shape::Int64:
    case Shape::Uint64: return INTEGERS;
    case Shape::Single:
    case Shape::Double: return FLOATS;
    case Shape::Text:
    case Shape::Bytes: return TEXTS;
    case Shape::Any:
    case Shape::Rest: return VALUES;
    // A script function also gets tables in place of a function, then falls through to the same
    // callbacks as the others.
    case Shape::Script: Append(sources, {"{}", "Cyclic({}, 1)"}); [[fallthrough]];
    case Shape::Routine:
    case Shape::Event:
    case Shape::Function: Append(sources, FUNCTIONS); return sources;
    case Shape::Optional: return Extremes(*type.parts[0]);
    case Shape::Sequence:
    case Shape::Map: {
        // The key stays ordinary and only the value goes to extremes. An empty key marks a
        // sequence, whose single part is the element type, so that parts.back() serves both.
        const std::string key = type.shape == Shape::Map ? Ordinary(*type.parts[0]).value() : "";
        Append(sources, {"{}"});
        // A sequence of Uint8 gives "{}", "{0, 0}" and "{255, 255}".
        Append(sources, Extremes(*type.parts.back()), key.empty() ? "{{{0}, {0}}}" : "{{[" + key + "] = {}}}");
        return sources;
    }
    case Shape::Enumeration: {
        const ClassInfo& info = ClassOf(type);
        for (const auto& [name, value] : info.enumerators) sources.push_back(fmt::format("{}['{}']", info.name, name));
        // Plain numbers, which need not belong to the enumeration.
        Append(sources, {"-1", "0x7fffffff"});
        return sources;
    }
    case Shape::Object: break;
    }
    // A copy, because the sources added below depend on the call and must not enter the stored
    // list.
    sources = Instances(ClassOf(type));
    // An argument that is the instance, or what holds it, closes a circle.
    Append(sources, {"self", "self.Owner", "self.Transform", "self.Transform.Parent"});
    return sources;
}

// The variants are found by running scripts, so this happens once per class and later calls get
// the stored list.
const Sources& ArgumentSamples::Instances(const ClassInfo& info) {
    const auto [entry, isNew] = variants_.try_emplace(&info);
    if (isNew) entry->second = FindVariants(info);
    return entry->second;
}

// Collects the states in which an instance can be met. For a component X that can simply be added,
// that is furnished, bare, inactive and, if it is a reference class, destroyed, followed by what
// its widest constructor accepts at the extremes. Without an ordinary instance there are no
// variants.
Sources ArgumentSamples::FindVariants(const ClassInfo& info) {
    const std::optional<std::string> instance = Instance(info);
    if (!instance) return {};
    Sources sources{*instance};
    // Goes to the front because the next line takes sources[0]: the inactive variant is to be the
    // furnished one where there is one.
    if (instance->starts_with("Add(")) sources.insert(sources.begin(), Furnished(info, *instance));
    if (info.component) Append(sources, {"Inactive(" + sources[0] + ")"});
    // A recipe has taken the place of the plain component above, so the plain one is added here as
    // well.
    if (info.component && RECIPES.contains(info.name)) Append(sources, {"Add(" + info.name + ")"});
    if (info.kind == ClassKind::Reference) sources.push_back("Destroyed(" + *instance + ")");
    Append(sources, ExtremeConstructions(info));
    if (info.name == "Vorlo.VorloDictionary") Append(sources, TWEEN_ARGUMENTS, "TweenArguments({})");
    return sources;
}

// Searches once per class and remembers a failure too. An empty entry also answers during the
// search: if A is made from a B that itself needs an A, B gets no argument and that maker is
// passed over.
const std::optional<std::string>& ArgumentSamples::Instance(const ClassInfo& info) {
    // The entry is there during the search, which therefore never needs what it is looking for.
    const auto [entry, isNew] = instances_.try_emplace(&info);
    if (isNew) entry->second = FindInstance(info);
    return entry->second;
}

std::optional<std::string> ArgumentSamples::FindInstance(const ClassInfo& info) {
    // A recipe is taken as it stands, without a trial run.
    if (const auto recipe = RECIPES.find(info.name); recipe != RECIPES.end()) return recipe->second;
    // For a class named X the candidates are "Add(X)" and "Given['X']", in this order.
    for (const std::string& source : {"Add(" + info.name + ")", "Given['" + info.name + "']"}) {
        if (Works(source)) return source;
    }
    // A component that cannot be added itself is represented by a derived one, before the search
    // turns to members that return it.
    if (info.component) {
        for (const ClassInfo* derived : info.derived) {
            if (Instance(*derived)) return Instance(*derived);
        }
    }

    // The class's own members stand first, and the two steps below keep that order among those
    // that remain.
    std::vector<Signature> makers = SignaturesOf(info);
    for (const ClassInfo& other : ScriptSurface()->Classes()) {
        if (&other == &info) continue;
        for (const Signature& signature : SignaturesOf(other)) makers.push_back(signature);
    }
    std::erase_if(makers, [&](const Signature& maker) { return !Is(*maker.overload->result, info); });
    const auto isConstructor = [](const Signature& maker) { return maker.member->name == "new"; };
    // Constructors go to the front. The partition has to be stable, or a member of another class
    // could come before the class's own.
    std::stable_partition(makers.begin(), makers.end(), isConstructor);
    for (const Signature& maker : makers) {
        // May start the search for other classes, since a non-static maker needs an instance of
        // its own class as its first argument.
        const std::optional<Sources> arguments = OrdinaryArguments(maker);
        if (!arguments) continue;
        const std::string source = maker.Expression(*arguments);
        if (Works(source)) return source;
    }
    // The last resort for classes that are not components. For a component it asks again for
    // answers that are already stored, which costs no new search.
    for (const ClassInfo* derived : info.derived) {
        if (Instance(*derived)) return Instance(*derived);
    }
    return std::nullopt;
}

// Builds a call such as "Furnish(Add(X), Image, 'name', function(self) return 'a b' end)". It
// covers settable fields that hold references, functions, text or anything at all; numbers,
// booleans and the rest keep their defaults.
std::string ArgumentSamples::Furnished(const ClassInfo& info, const std::string& bare) {
    std::string fields;
    for (const Signature& signature : AllSignaturesOf(info)) {
        if (!signature.assigns || signature.member->IsStatic()) continue;
        const std::string& name = signature.member->name;
        // The value stands last, behind the instance.
        const Type& type = *signature.overload->parameters.back();
        const bool isReference = type.shape == Shape::Object && ClassOf(type).kind == ClassKind::Reference;
        std::optional<std::string> value;
        if (type.shape == Shape::Any) {
            value = FittingReference(bare, name);
        } else if (isReference || type.shape == Shape::Function || type.shape == Shape::Text) {
            value = Ordinary(type);
        }
        // The value is wrapped in a function because sources such as "Part(self, Image)" need the
        // component, which exists only once Furnish runs.
        if (value) fields += fmt::format(", '{}', function(self) return {} end", name, *value);
    }
    const auto neighbour = NEIGHBOURS.find(info.name);
    // The graphic goes by the class name: one that contains "Text" gets a Text, others an Image.
    // An entry in NEIGHBOURS comes before both.
    const char* graphic = info.name.find("Text") == std::string::npos ? "Image" : "Text";
    return fmt::format("Furnish({}, {}{})", bare, neighbour == NEIGHBOURS.end() ? graphic : neighbour->second, fields);
}

/// The surface does not say what a field from a component's schema refers to, so this tries.
std::optional<std::string> ArgumentSamples::FittingReference(const std::string& bare, const std::string& field) {
    for (const std::string& reference : REFERENCES) {
        // Fitting means that the assignment runs without an error, not that the component makes
        // use of the reference.
        const bool fits =
            lua_.Runs(fmt::format("local self = {0}; self['{1}'] = {2}; ClearScene()", bare, field, reference));
        if (fits) return reference;
    }
    return std::nullopt;
}

/// Calls the constructor with the most parameters once for each kind of extreme, in all its numbers at once.
Sources ArgumentSamples::ExtremeConstructions(const ClassInfo& info) {
    std::optional<Signature> widest;
    for (const Signature& signature : SignaturesOf(info)) {
        // Strictly more, so the first of several equally wide constructors is kept.
        const bool isWider = !widest || signature.Parameters().size() > widest->Parameters().size();
        if (signature.member->name == "new" && isWider) widest = signature;
    }
    // The parameters that are not numbers keep these values in all rounds, so a constructor with
    // one that has no ordinary value is left out.
    const std::optional<Sources> ordinary = widest ? OrdinaryArguments(*widest) : std::nullopt;
    if (!ordinary) return {};

    Sources sources;
    // FLOATS is the longest of the number lists, so ten rounds reach the end of each. Shorter
    // lists start again: in round 8 an Int32, with eight extremes, is back at "0".
    for (std::size_t index = 0; index < FLOATS.size(); ++index) {
        Sources arguments = *ordinary;
        for (std::size_t position = 0; position < arguments.size(); ++position) {
            // Parameters returns a new list each time, but its pointers lead to types owned by the
            // overload, so the reference stays valid.
            const Type& type = *widest->Parameters()[position];
            // Compares positions in the enumeration, so the number shapes have to stay together
            // between Int8 and Double.
            if (type.shape < Shape::Int8 || type.shape > Shape::Double) continue;
            const Sources extremes = Extremes(type);
            arguments[position] = extremes[index % extremes.size()];
        }
        const std::string source = widest->Expression(arguments);
        const bool isNew = std::find(sources.begin(), sources.end(), source) == sources.end();
        // Without a number among the parameters nothing differs from the ordinary call, and short
        // lists repeat the same one; both are dropped. The rest must also give a living instance,
        // so what the constructor refuses is not a variant.
        if (arguments != *ordinary && isNew && Works(source)) sources.push_back(source);
    }
    return sources;
}

// The source has to run without an error and yield something alive, so nil is turned down as well.
// The inner parentheses cut several results down to the first, as Lua would otherwise pass them
// all on.
bool ArgumentSamples::Works(const std::string& source) {
    return lua_.Runs("assert(IsAlive((" + source + ")))");
}

}  // namespace pyrrin::test
