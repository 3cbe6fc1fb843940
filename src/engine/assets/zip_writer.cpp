#include "engine/assets/zip_writer.h"

#include <zip.h>

#include <ctime>

#include "base/scope_exit.h"

namespace pyrrin::engine {
namespace {

// The library stores local time, so this is the same date in every zone only when it is made from local time.
std::time_t FixedDate() {
    std::tm noon{};
    noon.tm_year = 100;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

bool AddFile(zip_t* zip, const std::string& path, const Bytes& content) {
    zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
    const zip_int64_t added = source ? zip_file_add(zip, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) zip_source_free(source);
    return added >= 0 && zip_file_set_mtime(zip, static_cast<zip_uint64_t>(added), FixedDate(), 0) == 0;
}

Bytes ReadBack(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
        Raise(ErrorKind::Io, "cannot finish a zip");
    Bytes bytes(stat.size);
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (count != std::ssize(bytes)) Raise(ErrorKind::Io, "cannot finish a zip");
    return bytes;
}

}  // namespace

Bytes WriteZip(const FileTree& files) {
    if (files.empty()) {
        // The library writes nothing at all in this case; an empty archive is just its closing record.
        Bytes closingRecord{'P', 'K', 5, 6};
        closingRecord.resize(22);
        return closingRecord;
    }

    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    const ScopeExit release([&] { zip_source_free(target); });
    zip_t* zip = target ? zip_open_from_source(target, ZIP_TRUNCATE, nullptr) : nullptr;
    if (!zip) Raise(ErrorKind::Io, "cannot start a zip");
    zip_source_keep(target);

    const auto fail = [&](std::string_view what) {
        const std::string reason = zip_strerror(zip);
        zip_discard(zip);
        Raise(ErrorKind::Io, "cannot zip {}: {}", what, reason);
    };
    for (const auto& [path, content] : files) {
        if (!AddFile(zip, path, content)) fail(path);
    }
    if (zip_close(zip) != 0) fail("the files");
    return ReadBack(target);
}

}  // namespace pyrrin::engine
