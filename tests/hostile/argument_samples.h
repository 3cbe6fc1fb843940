#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "script/surface.h"
#include "support/script.h"

namespace pyrrin::test {

/// One overload of a bound member, or one half of a property.
struct Signature {
    const script::Member* member;
    const script::Overload* overload;
    bool assigns;

    /// Those of an instance member start with the instance. An event takes a handler, to add it.
    std::vector<const script::Type*> Parameters() const;

    /// The Lua expression that uses it with these arguments.
    std::string Expression(std::vector<std::string> arguments) const;
};

/// Those that the class declares itself.
std::vector<Signature> SignaturesOf(const script::ClassInfo& info);
/// Also those of its bases.
std::vector<Signature> AllSignaturesOf(const script::ClassInfo& info);

/// Lua expressions for arguments of any type of the surface. They may refer to `self`, the instance under test, and to
/// `again`, a function that repeats the present call.
///
/// No text among them is an absolute path, climbs out of a folder or is a valid name of another host. So whichever
/// member gets them stays within the working and data folders, and on this machine.
class ArgumentSamples {
public:
    using Sources = std::vector<std::string>;

    /// The ordinary text. Content of this name lets members that look something up find it.
    static constexpr const char* NAME = "a b";

    /// Defines the globals that the expressions use. `ClearScene()` destroys the objects that they have made.
    /// The caller adds the table `Given`: by class name the instances that only native code makes, and the list makers.
    explicit ArgumentSamples(Script& lua);

    /// What a member expects. Nothing for a class of which scripts cannot get an instance.
    std::optional<std::string> Ordinary(const script::Type& type);
    std::optional<Sources> OrdinaryArguments(const Signature& signature);

    /// Of the right type, but extreme, unfinished, destroyed or misbehaving.
    Sources Extremes(const script::Type& type);

    /// An ordinary instance first, then the extreme ones. Empty when scripts cannot get one.
    const Sources& Instances(const script::ClassInfo& info);

private:
    const std::optional<std::string>& Instance(const script::ClassInfo& info);
    std::optional<std::string> FindInstance(const script::ClassInfo& info);
    Sources FindVariants(const script::ClassInfo& info);
    std::optional<std::string> FittingReference(const std::string& bare, const std::string& field);
    std::string Furnished(const script::ClassInfo& info, const std::string& bare);
    Sources ExtremeConstructions(const script::ClassInfo& info);
    bool Works(const std::string& source);

    Script& lua_;
    std::map<const script::ClassInfo*, std::optional<std::string>> instances_;
    std::map<const script::ClassInfo*, Sources> variants_;
};

}  // namespace pyrrin::test
