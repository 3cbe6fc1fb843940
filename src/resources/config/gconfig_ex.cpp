#include "resources/config/gconfig_ex.h"

#include <fmt/format.h>

#include "log/log_mgr.h"

namespace pyrrin {
namespace {

struct State : Singleton<State> {
    StringDictPtr cfgConvertDict;
    std::string contentSet;
};

std::vector<std::string> ConvertAll(ConfigPaths paths) {
    std::vector<std::string> converted;
    for (const std::string& path : paths) converted.push_back(GConfigEx::ConvertCfgFile(path));
    return converted;
}

template <class Dict, class FileRow>
std::shared_ptr<Dict> FileRows(ConfigPaths paths, FileRow fileRow) {
    auto result = std::make_shared<Dict>();
    const ValueListPtr rows = GConfigEx::ReadListDbase(paths);
    for (const Value& row : *rows) {
        try {
            fileRow(*result, row.RecordRef(), row);
        } catch (const Error& error) {
            const std::string files = fmt::to_string(fmt::join(paths, ";"));
            LogMgr::I().Error("{0}===>{1}", files, row);
            RaiseWithin(files, error);
        }
    }
    return result;
}

}  // namespace

void GConfigEx::SetCfgConvertDict(StringDictPtr table, std::string contentSet) {
    State::I().cfgConvertDict = std::move(table);
    State::I().contentSet = std::move(contentSet);
}

std::string GConfigEx::ConvertCfgFile(std::string_view contentSet, std::string_view path) {
    const StringDictPtr& table = State::I().cfgConvertDict;
    const Value map = table ? table->Query(contentSet) : Value();
    if (map.IsNull()) return std::string(path);
    const Value replacement = map.IsRecord() ? map.RecordRef().Query(path) : map.StringDictRef().Query(path);
    return replacement.AsOr(std::string(path));
}

std::string GConfigEx::ConvertCfgFile(std::string_view path) {
    return path == CFG_CONVERT_FILE ? std::string(path) : ConvertCfgFile(State::I().contentSet, path);
}

std::optional<Bytes> GConfigEx::ReadBytes(std::string_view path) {
    return GConfig::I().ReadBytes(ConvertCfgFile(path));
}

std::optional<std::string> GConfigEx::ReadString(std::string_view path) {
    return GConfig::I().ReadString(ConvertCfgFile(path));
}

DbasePtr GConfigEx::ReadDbase(std::string_view path) {
    return GConfig::I().ReadDbase(ConvertCfgFile(path));
}

ValueListPtr GConfigEx::ReadListDbase(std::string_view path) {
    return GConfig::I().ReadListDbase(ConvertCfgFile(path));
}

ValueListPtr GConfigEx::ReadListDbase(ConfigPaths paths) {
    return GConfig::I().ReadListDbase(ConvertAll(paths));
}

StringDictPtr GConfigEx::ReadDictDbase(std::string_view path, Field key) {
    return GConfig::I().ReadDictDbase(ConvertCfgFile(path), key);
}

StringDictPtr GConfigEx::ReadDictDbase(ConfigPaths paths, Field key) {
    return GConfig::I().ReadDictDbase(ConvertAll(paths), key);
}

IntDictPtr GConfigEx::ReadIntDictDbase(std::string_view path, Field key) {
    return GConfig::I().ReadIntDictDbase(ConvertCfgFile(path), key);
}

IntDictPtr GConfigEx::ReadIntDictDbase(ConfigPaths paths, Field key) {
    return GConfig::I().ReadIntDictDbase(ConvertAll(paths), key);
}

std::optional<Bytes> GConfigEx::ReadMixedEncBytes(std::string_view path) {
    return GConfig::I().ReadMixedEncBytes(ConvertCfgFile(path));
}

IntDictPtr GConfigEx::ReadIntIntDictDbase(ConfigPaths paths, Field key0, Field key1) {
    return FileRows<IntDict>(paths, [&](IntDict& top, const Dbase& fields, const Value& row) {
        IntLevel(top, QueryInt(fields, key0)).Add(QueryInt(fields, key1), row);
    });
}

IntDictPtr GConfigEx::ReadIntIntIntDictDbase(ConfigPaths paths, Field key0, Field key1, Field key2) {
    return FileRows<IntDict>(paths, [&](IntDict& top, const Dbase& fields, const Value& row) {
        IntDict& middle = IntLevel(top, QueryInt(fields, key0));
        IntLevel(middle, QueryInt(fields, key1)).Add(QueryInt(fields, key2), row);
    });
}

IntDictPtr GConfigEx::ReadIntStringDictDbase(ConfigPaths paths, Field key0, Field key1) {
    return FileRows<IntDict>(paths, [&](IntDict& top, const Dbase& fields, const Value& row) {
        StringLevel(top, QueryInt(fields, key0)).Add(QueryKeyText(fields, key1), row);
    });
}

StringDictPtr GConfigEx::ReadStringStringDictDbase(ConfigPaths paths, Field key0, Field key1) {
    return FileRows<StringDict>(paths, [&](StringDict& top, const Dbase& fields, const Value& row) {
        StringLevel(top, QueryKeyText(fields, key0)).Add(QueryKeyText(fields, key1), row);
    });
}

IntDictPtr GConfigEx::ReadIntListDbase(ConfigPaths paths, Field key0) {
    return FileRows<IntDict>(paths, [&](IntDict& top, const Dbase& fields, const Value& row) {
        ListLevel(top, QueryInt(fields, key0)).Add(row);
    });
}

}  // namespace pyrrin
