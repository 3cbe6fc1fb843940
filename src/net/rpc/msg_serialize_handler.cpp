/*
 * Maps message ids to pairs of functions in one locked table, and falls back to JsonBinary where a
 * function is empty. A lookup copies the function out under the lock and calls it after the
 * unlock, so a handler may itself use the table.
 */
#include "net/rpc/msg_serialize_handler.h"

#include <mutex>
#include <unordered_map>

#include "base/singleton.h"
#include "data/json_binary.h"

namespace pyrrin {
namespace {

struct SerializeHandler {
    MsgSerializeHandler::Serializer ser;
    MsgSerializeHandler::Deserializer deser;
};

struct Table : Singleton<Table> {
    std::mutex mutex;
    std::unordered_map<std::uint16_t, SerializeHandler> handlers;
};

// Runs `use` on an id's slot under the table's lock.
template <class Use>
auto WithSlot(std::uint16_t msgId, Use use) {
    // The id type reaches 65535 but the last slot is 32766, so the larger ids must be refused
    // here.
    CheckIndex(msgId, MsgSerializeHandler::HANDLER_COUNT);
    Table& table = Table::I();
    const std::lock_guard lock(table.mutex);
    // An id without a handler gets an empty slot, which selects the defaults. The result is
    // returned by value, so no reference into the table outlives the lock.
    return use(table.handlers[msgId]);
}

DbasePtr DeserializeWith(const MsgSerializeHandler::Deserializer& deser, ByteSpan bytes) {
    // The reader owns its bytes, since a script may keep it.
    return deser ? deser(std::make_shared<PacketReader>(ToBytes(bytes)))
                 : MsgSerializeHandler::DefaultDeserHandler(bytes);
}

}  // namespace

// The swap leaves the old functions in `handler`, which is destroyed after the lock is released,
// so their cleanup cannot block on the table.
void MsgSerializeHandler::RegisterHandler(std::uint16_t msgId, Serializer ser, Deserializer deser) {
    SerializeHandler handler{std::move(ser), std::move(deser)};
    WithSlot(msgId, [&](SerializeHandler& slot) { std::swap(slot, handler); });
}

void MsgSerializeHandler::UnregisterHandler(std::uint16_t msgId, const Serializer&, const Deserializer&) {
    RegisterHandler(msgId, nullptr, nullptr);
}

std::optional<Bytes> MsgSerializeHandler::Serialize(std::uint16_t msgId, const DbasePtr& args) {
    const Serializer ser = WithSlot(msgId, [](const SerializeHandler& slot) { return slot.ser; });
    return ser ? ser(PacketWriter::CurWriter().shared_from_this(), args) : DefaultSerHandler(args);
}

DbasePtr MsgSerializeHandler::Deserialize(std::uint16_t msgId, ByteSpan bytes) {
    return DeserializeWith(WithSlot(msgId, [](const SerializeHandler& slot) { return slot.deser; }), bytes);
}

// No value means that the main thread must do the work; a value holding null is a finished result,
// as for empty bytes.
std::optional<DbasePtr> MsgSerializeHandler::TryDeserializeHere(std::uint16_t msgId, ByteSpan bytes) {
    // Such a function is not even copied here, or this thread might become the one to release it.
    const std::optional<Deserializer> deser = WithSlot(msgId, [](const SerializeHandler& slot) {
        // Test and copy share one hold of the lock, so the function cannot be replaced between
        // them. An empty one passes as a value and leads to the default.
        return slot.deser && slot.deser.GetTarget()->NeedsMainThread() ? std::nullopt : std::optional(slot.deser);
    });
    if (!deser) return std::nullopt;
    return DeserializeWith(*deser, bytes);
}

Bytes MsgSerializeHandler::DefaultSerHandler(const DbasePtr& args) {
    return JsonBinary::Serialize(args, true);
}

// Empty bytes stand for null arguments and never reach the JSON reader.
DbasePtr MsgSerializeHandler::DefaultDeserHandler(ByteSpan bytes) {
    return bytes.empty() ? nullptr : JsonBinary::Deserialize<DbasePtr>(bytes);
}

}  // namespace pyrrin
