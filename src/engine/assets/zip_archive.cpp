/*
 * Reads zip archives through libzip. FromFile and FromBytes each prepare a State, whose Open opens
 * the archive and lists its entries; after that IndexOf searches the list and Read unpacks one
 * entry. Positions in the list are the library's own entry indices, so what IndexOf finds can go
 * straight into Read.
 */
#include "engine/assets/zip_archive.h"

#include <zip.h>

#include <algorithm>

#include "base/file.h"
#include "base/scope_exit.h"
#include "base/unicode.h"

namespace pyrrin::engine {

struct ZipArchive::State {
    // This runs before the members are destroyed, so `content` still exists while the library lets
    // go of it.
    ~State() {
        if (zip) zip_discard(zip);
    }

    /// Takes over `source`, which is null when making it has failed with `error`.
    void Open(zip_source_t* source, zip_error_t& error) {
        const ScopeExit release([&] { zip_error_fini(&error); });
        zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
        if (!zip) {
            // Only a successful open hands the source over to the library; after a failure it has
            // to be freed here.
            zip_source_free(source);
            Raise(ErrorKind::BadData, "{}: {}", name, zip_error_strerror(&error));
        }
        for (zip_int64_t i = 0, count = zip_get_num_entries(zip, 0); i < count; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &stat) != 0) {
                Raise(ErrorKind::BadData, "{}: {}", name, zip_strerror(zip));
            }
            entries.push_back({DecodeUtf8(AsBytes(stat.name)), stat.size});
        }
    }

    std::string name;
    Bytes content;
    zip_t* zip = nullptr;
    std::vector<Entry> entries;
};

ZipArchive::ZipArchive(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because unique_ptr needs the complete State to delete it.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

ZipArchive ZipArchive::FromFile(std::string_view path) {
    if (!FileExists(path)) Raise(ErrorKind::Io, "{}: there is no such file", path);
    auto state = std::make_unique<State>();
    state->name = path;
    zip_error_t error;
    zip_error_init(&error);
    state->Open(zip_source_file_create(state->name.c_str(), 0, -1, &error), error);
    return ZipArchive(std::move(state));
}

ZipArchive ZipArchive::FromBytes(Bytes content, std::string_view name) {
    // The library would take no bytes at all for an archive without entries.
    if (content.empty()) Raise(ErrorKind::BadData, "{}: the file is empty", name);
    auto state = std::make_unique<State>();
    state->name = name;
    state->content = std::move(content);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer in State's hands, so `content` must stay unchanged as long as `zip`
    // is open. Moving the ZipArchive does not disturb it, as State stays where it is.
    state->Open(zip_source_buffer_create(state->content.data(), state->content.size(), 0, &error), error);
    return ZipArchive(std::move(state));
}

const std::vector<ZipArchive::Entry>& ZipArchive::Entries() const {
    return state_->entries;
}

// Of several entries with the same name, the first is found.
std::int64_t ZipArchive::IndexOf(std::string_view name) const {
    const auto& entries = state_->entries;
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    return found == entries.end() ? -1 : found - entries.begin();
}

Bytes ZipArchive::Read(std::int64_t index) const {
    const Entry& entry = state_->entries[CheckIndex(index, state_->entries.size())];
    const auto refuse = [&](std::string_view reason) {
        Raise(ErrorKind::BadData, "{}: {}: {}", state_->name, entry.name, reason);
    };
    if (entry.size > MAX_ENTRY_SIZE) refuse("the entry is too large");
    zip_file_t* file = zip_fopen_index(state_->zip, static_cast<zip_uint64_t>(index), 0);
    if (!file) refuse(zip_strerror(state_->zip));
    const ScopeExit close([&] { zip_fclose(file); });

    // Asking for one byte too many makes the library reach the end, where it compares the checksum.
    constexpr std::uint64_t FIRST_PIECE = 1 << 20;
    Bytes content;
    std::uint64_t filled = 0;
    // For a size of 10 the buffer gets 11 bytes: the entry fills 10, and the next read returns 0.
    // An eleventh byte would end the loop with `filled` at 11, which is refused below. For 3 MiB
    // the buffer grows from 1 to 2 MiB and then to 3 MiB plus one byte.
    while (filled <= entry.size) {
        if (filled == content.size()) content.resize(std::min(entry.size + 1, std::max(FIRST_PIECE, filled * 2)));
        const zip_int64_t count = zip_fread(file, content.data() + filled, content.size() - filled);
        if (count < 0) refuse(zip_file_strerror(file));
        if (count == 0) break;
        filled += static_cast<std::uint64_t>(count);
    }
    if (filled != entry.size) refuse("the entry does not have its stated size");
    content.resize(filled);
    return content;
}

}  // namespace pyrrin::engine
