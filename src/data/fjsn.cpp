#include "data/fjsn.h"

#include <algorithm>

#include "base/unicode.h"
#include "data/fjsn_stream.h"
#include "data/record_builder.h"
#include "fixed/float.h"

namespace pyrrin {
namespace {

constexpr std::size_t MIN_POOLED_LENGTH = 3;

/// The kinds whose arrays are stored without a tag on each element.
constexpr std::pair<ValueKind, JSONType> ELEMENT_TAGS[] = {
    {ValueKind::Bool, JSONType::eJT_Boolean},  {ValueKind::Int8, JSONType::eJT_SByte},
    {ValueKind::Int16, JSONType::eJT_Int16},   {ValueKind::Int32, JSONType::eJT_Int32},
    {ValueKind::Int64, JSONType::eJT_Int64},   {ValueKind::Uint8, JSONType::eJT_Byte},
    {ValueKind::Uint16, JSONType::eJT_UInt16}, {ValueKind::Uint32, JSONType::eJT_UInt32},
    {ValueKind::Uint64, JSONType::eJT_UInt64}, {ValueKind::Single, JSONType::eJT_Single},
    {ValueKind::Double, JSONType::eJT_Double}, {ValueKind::String, JSONType::eJT_String},
    {ValueKind::Fixed, JSONType::eJT_Single},
};

JSONType GetJsonType(ValueKind elementKind) {
    for (const auto& [kind, tag] : ELEMENT_TAGS) {
        if (kind == elementKind) return tag;
    }
    return JSONType::eJT_UserObject;
}

ValueKind StoredKind(JSONType elementTag) {
    for (const auto& [kind, tag] : ELEMENT_TAGS) {
        if (tag == elementTag) return kind;
    }
    return ValueKind::Any;
}

class Serializer {
public:
    Serializer(IJsonWriter& writer, bool enableValueCheck) : writer_(writer), enableValueCheck_(enableValueCheck) {}

    void SerializeObject(const Value& value) {
        switch (value.Kind()) {
        case ValueKind::Null: return writer_.WriteNull();
        case ValueKind::Bool: return writer_.WriteBoolean(value.As<bool>());
        case ValueKind::Int8: return writer_.WriteSByte(value.As<std::int8_t>());
        case ValueKind::Uint8: return writer_.WriteByte(value.As<std::uint8_t>());
        case ValueKind::Int16: return writer_.WriteInt16(value.As<std::int16_t>());
        case ValueKind::Uint16: return writer_.WriteUInt16(value.As<std::uint16_t>());
        case ValueKind::Int32: return writer_.WriteInt32(value.As<std::int32_t>());
        case ValueKind::Uint32: return writer_.WriteUInt32(value.As<std::uint32_t>());
        case ValueKind::Int64: return writer_.WriteInt64(value.As<std::int64_t>());
        case ValueKind::Uint64: return writer_.WriteUInt64(value.As<std::uint64_t>());
        case ValueKind::Single: return writer_.WriteSingle(value.As<float>());
        case ValueKind::Double: return writer_.WriteDouble(value.As<double>());
        case ValueKind::Fixed: return writer_.WriteSingle(value.As<Float>().flt_value());
        case ValueKind::String: return SerializeString(value.Text());
        case ValueKind::Record: return SerializeDictionary(*value.RecordRef().Data());
        case ValueKind::StringDict: return SerializeDictionary(value.StringDictRef());
        case ValueKind::IntDict: return SerializeDictionary(value.IntDictRef());
        case ValueKind::Array:
        case ValueKind::List: return SerializeArray(value.ListRef());
        default:
            if (const auto object = value.TryAsOpaque<UserObject>()) return SerializeUserObject(*object);
            Raise(ErrorKind::NotSupported, "Unsupported type when Serialize Json, type={}", value.TypeName());
        }
    }

private:
    void SerializeString(std::string_view text) {
        if (Utf16Length(text) >= MIN_POOLED_LENGTH) {
            writer_.WriteSharedString(text);
        } else {
            writer_.WriteString(text);
        }
    }

    template <class Entries>
    void SerializeDictionary(const Entries& entries) {
        const NestingGuard nesting(depth_);
        int count = 0;
        for (const auto& entry : entries) count += !IsDefaultValue(entry.value);
        writer_.WriteDictionary(count);
        for (const auto& [key, value] : entries) {
            if (IsDefaultValue(value)) continue;
            SerializeObject(key);
            SerializeObject(value);
        }
    }

    void SerializeArray(const ValueList& list) {
        const NestingGuard nesting(depth_);
        const JSONType tag = GetJsonType(list.IsArray() ? list.ElementKind() : ValueKind::Any);
        writer_.WriteArray(tag, list.Count());
        for (const Value& element : list) {
            if (tag == JSONType::eJT_UserObject) {
                SerializeObject(element);
            } else {
                writer_.WriteObject(tag, element);
            }
        }
    }

    void SerializeUserObject(UserObject& object) {
        const NestingGuard nesting(depth_);
        std::vector<UserObject::Field> fields = object.Fields();
        std::erase_if(fields, [this](const UserObject::Field& field) { return IsDefaultValue(field.get()); });
        writer_.WriteUserObject(static_cast<int>(fields.size()));
        for (const UserObject::Field& field : fields) {
            SerializeString(field.name);
            if (field.type->isEnum) {
                writer_.WriteEnum(field.get().As<std::int32_t>());
            } else {
                SerializeObject(field.get());
            }
        }
    }

    bool IsDefaultValue(const Value& value) const {
        if (!enableValueCheck_) return false;
        switch (value.Kind()) {
        case ValueKind::Bool: return !value.As<bool>();
        case ValueKind::Int32:
        case ValueKind::Single:
        case ValueKind::Double: return value.ToDouble() == 0;
        case ValueKind::Char:
        case ValueKind::Decimal:
            Raise(ErrorKind::NotSupported, "Unexpected type found in function IsDefaultValue. type={} value={}",
                  value.TypeName(), value.ToString());
        default: return false;
        }
    }

    IJsonWriter& writer_;
    bool enableValueCheck_;
    int depth_ = 0;
};

class Deserializer {
public:
    explicit Deserializer(ByteSpan document) : reader_(document) {}

    Value DeserializeObject(const ValueType& type) {
        switch (const JSONType tag = reader_.ReadType()) {
        case JSONType::eJT_Dictionary:
        case JSONType::eJT_UserObject: return DeserializeDictionary(type);
        case JSONType::eJT_Array: return DeserializeArray(type);
        case JSONType::eJT_Int32:
        case JSONType::eJT_Single:
        case JSONType::eJT_Double:
            // Tables write whole numbers as int32, and every fraction is stored as a float whatever it was.
            if (type.kind >= ValueKind::Single && type.kind <= ValueKind::Fixed)
                return type.Convert(reader_.ReadObject(tag));
            return reader_.ReadObject(tag);
        default: return DeserializeScalar(tag, &type);
        }
    }

private:
    Value DeserializeScalar(JSONType tag, const ValueType* type) {
        switch (tag) {
        case JSONType::eJT_Null: return nullptr;
        case JSONType::eJT_Enum: return reader_.ReadInt32();
        case JSONType::eJT_String: return reader_.ReadString();
        case JSONType::eJT_SharedString: return reader_.ReadSharedString();
        case JSONType::eJT_Dictionary:
        case JSONType::eJT_UserObject:
        case JSONType::eJT_Array: Raise(ErrorKind::InvalidArgument, "a key cannot be of type {}", TagName(tag));
        default:
            if (tag > JSONType::eJT_SharedString)
                Raise(ErrorKind::BadData, "Unkown JSON type, type={}", type ? type->Name() : "");
            return reader_.ReadObject(tag);
        }
    }

    Value DeserializeKey() { return DeserializeScalar(reader_.ReadType(), nullptr); }

    /// Where no IntDict is asked for, one comes back as a record with the numbers' texts for keys.
    SharedString DeserializeRecordKey() {
        const JSONType tag = reader_.ReadType();
        if (tag == JSONType::eJT_SharedString) return reader_.ReadSharedString();
        const Value key = DeserializeScalar(tag, nullptr);
        return key.IsInteger() ? SharedString(key.ToString()) : TextOfKey(key);
    }

    static SharedString TextOfKey(const Value& key) {
        if (!key.IsString()) Raise(ErrorKind::InvalidArgument, "a key cannot be of type {}", key.TypeName());
        return key.Text();
    }

    Value DeserializeDictionary(const ValueType& type) {
        const NestingGuard nesting(depth_);
        const int count = reader_.ReadCount();
        switch (type.kind) {
        case ValueKind::Any:
        case ValueKind::Record: {
            DbasePtr record = RecordBuilder::NewRecord(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                SharedString key = DeserializeRecordKey();
                record->Data()->Set(std::move(key), DeserializeObject(objectType_));
            }
            return record;
        }
        case ValueKind::StringDict: return FillDictionary<StringDict>(count, TextOfKey);
        case ValueKind::IntDict: return FillDictionary<IntDict>(count, [](const Value& key) { return key.As<int>(); });
        default: return DeserializeUserObject(type, count);
        }
    }

    template <class Entries, class ToKey>
    Value FillDictionary(int count, ToKey toKey) {
        auto dictionary = std::make_shared<Entries>();
        for (int i = 0; i < count; ++i) {
            auto key = toKey(DeserializeKey());
            dictionary->Add(std::move(key), DeserializeObject(objectType_));
        }
        return dictionary;
    }

    Value DeserializeUserObject(const ValueType& type, int count) {
        if (!type.newObject) Raise(ErrorKind::InvalidCast, "cannot use a dictionary as {}", type.Name());
        const std::shared_ptr<UserObject> object = type.newObject();
        const std::vector<UserObject::Field> fields = object->Fields();
        for (int i = 0; i < count; ++i) {
            const Value name = DeserializeKey();
            const UserObject::Field* field = UserObject::FindField(fields, name.Text());
            const Value value = DeserializeObject(field ? *field->type : objectType_);
            if (field) field->Store(value);
        }
        return object;
    }

    Value DeserializeArray(const ValueType& type) {
        const NestingGuard nesting(depth_);
        const JSONType tag = reader_.ReadType();
        const int count = reader_.ReadCount();
        const ValueType element = type.element ? *type.element : ValueType{.kind = StoredKind(tag)};
        return RecordBuilder::FillArray(
            element.kind, count,
            [&] {
                return element.Convert(tag == JSONType::eJT_UserObject ? DeserializeObject(element)
                                                                       : reader_.ReadObject(tag));
            },
            records_.Reservation(count));
    }

    const ValueType objectType_;
    BinaryJsonReader reader_;
    RecordBuilder records_;
    int depth_ = 0;
};

}  // namespace

bool Fjsn::IsFjsn(ByteSpan rawBytes) {
    return AsText(rawBytes).starts_with(AsText(FourCC));
}

std::optional<Bytes> Fjsn::BinarySerialize(const Value& jsonOb, bool enableValueCheck, int capacity) {
    if (jsonOb.IsNull()) return std::nullopt;
    BinaryJsonWriter writer(capacity);
    Serializer(writer, enableValueCheck).SerializeObject(jsonOb);
    return writer.GetBytes();
}

void Fjsn::BinarySerialize(std::string_view filename, const Value& jsonOb, bool enableValueCheck, int capacity) {
    const std::optional<Bytes> document = BinarySerialize(jsonOb, enableValueCheck, capacity);
    if (!document)
        Raise(ErrorKind::InvalidArgument, "[Fjsn] Failed to Serialize db to file, empty dbase! file={}", filename);
    WriteFileAtomically(filename, *document);
}

DbasePtr Fjsn::BinaryDeserialize(ByteSpan rawBytes) {
    return BinaryDeserialize(rawBytes, TypeOf<DbasePtr>()).TryAs<DbasePtr>().value_or(nullptr);
}

Value Fjsn::BinaryDeserialize(ByteSpan rawBytes, const ValueType& type) {
    return IsFjsn(rawBytes) ? Deserializer(rawBytes).DeserializeObject(type) : Value();
}

}  // namespace pyrrin
