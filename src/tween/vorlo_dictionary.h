#pragma once

#include <initializer_list>
#include <optional>

#include "tween/vorlo_value.h"

namespace pyrrin {

/// The arguments of a tween, in the order added. Keys are compared exactly; a launch lower-cases them.
///
///     Vorlo::MoveTo(object, {{"x", 100}, {"easetype", "linear"}, {"oncomplete", Action(done)}});
class VorloDictionary {
public:
    using Entry = std::pair<std::string, VorloValue>;

    VorloDictionary() = default;
    explicit VorloDictionary(int capacity);
    VorloDictionary(std::initializer_list<Entry> entries);

    /// The null value for a key that is absent.
    VorloValue operator[](std::string_view key) const;
    const VorloValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    int Count() const { return static_cast<int>(entries_.size()); }

    /// Nothing for a key that is absent; raises InvalidCast for a value of another type.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const VorloValue* value = Find(key);
        return value ? std::optional<T>(value->As<T>(key)) : std::nullopt;
    }

    /// As Get, but a key that is absent raises KeyNotFound.
    template <class T>
    T Required(std::string_view key) const {
        if (!Contains(key)) Raise(ErrorKind::KeyNotFound, "the tween argument '{}' is missing", key);
        return *Get<T>(key);
    }

    /// Raises InvalidArgument when the key exists.
    void Add(std::string key, VorloValue value);
    void Set(std::string_view key, VorloValue value);
    void SetIfAbsent(std::string_view key, VorloValue value);
    bool Remove(std::string_view key);

    void SetVector3Array(std::string_view key, VorloPoints points) { Set(key, std::move(points)); }
    void SetCb(std::string_view key, Action callback) { Set(key, std::move(callback)); }
    void SetCb(std::string_view key, VorloFloatCallback callback) { Set(key, std::move(callback)); }
    void SetCb(std::string_view key, VorloObjectCallback callback) { Set(key, std::move(callback)); }
    void SetLoopType(VorloLoopType type) { Set("loopType", type); }
    void SetEaseType(VorloEaseType type) { Set("easeType", type); }
    void SetNamedValueColor(VorloNamedValueColor name) { Set("namedcolorvalue", name); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // A dozen entries at most, which a scan finds sooner than a hash would.
    std::vector<Entry> entries_;
};

/// The arguments handed to a launch. A launch leaves floats for the integers and doubles in the caller's map, so this
/// refers to that map; a braced list of entries makes a map that lasts for the call.
class VorloArgs {
public:
    VorloArgs() : args_(&own_) {}
    VorloArgs(std::initializer_list<VorloDictionary::Entry> entries) : own_(entries), args_(&own_) {}
    VorloArgs(VorloDictionary& args) : args_(&args) {}

    /// A temporary lasts until the end of the call that it is handed to.
    VorloArgs(VorloDictionary&& args) : args_(&args) {}

    /// Refers to the same map, which must outlive the copy: pass these on, never keep them.
    VorloArgs(const VorloArgs& other) : args_(other.args_) {}
    VorloArgs& operator=(const VorloArgs&) = delete;
    ~VorloArgs() = default;

    VorloDictionary& operator*() const { return *args_; }
    VorloDictionary* operator->() const { return args_; }
    operator const VorloDictionary&() const { return *args_; }

private:
    VorloDictionary own_;
    VorloDictionary* args_;
};

}  // namespace pyrrin
