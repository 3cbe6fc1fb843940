#pragma once

#include <cstdint>
#include <optional>

#include "base/callback.h"
#include "data/packet_reader.h"
#include "data/packet_writer.h"

namespace pyrrin {

/// How each message id's arguments become bytes and back; JsonBinary with shared strings unless a handler says
/// otherwise. A response carries no id, so it is always read as id 0. Any thread may use the table.
struct MsgSerializeHandler {
    /// Ids from here on are outside the table, and raise.
    static constexpr int HANDLER_COUNT = 32767;

    using Serializer = Callback<std::optional<Bytes>(const PacketWriterPtr&, const DbasePtr&)>;
    using Deserializer = Callback<DbasePtr(const PacketReaderPtr&)>;

    /// An empty function leaves its direction to the default.
    static void RegisterHandler(std::uint16_t msgId, Serializer ser, Deserializer deser);
    /// Restores both defaults, whatever functions are passed.
    static void UnregisterHandler(std::uint16_t msgId, const Serializer& ser = {}, const Deserializer& deser = {});

    static std::optional<Bytes> Serialize(std::uint16_t msgId, const DbasePtr& args);
    static DbasePtr Deserialize(std::uint16_t msgId, ByteSpan bytes);
    /// For I/O threads: as Deserialize, but gives nothing when the deserializer must run on the main thread.
    static std::optional<DbasePtr> TryDeserializeHere(std::uint16_t msgId, ByteSpan bytes);

    static Bytes DefaultSerHandler(const DbasePtr& args);
    static DbasePtr DefaultDeserHandler(ByteSpan bytes);
};

}  // namespace pyrrin
