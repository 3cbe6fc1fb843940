#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

// The two dialects are described in docs/formats/text.md.

namespace pyrrin {

using CsvRow = std::vector<std::string>;
using CsvTable = std::vector<CsvRow>;

/// The lines of a text, one at a time.
class LineReader {
public:
    explicit LineReader(std::string_view text);

    std::optional<std::string> Next();
    void Close() { lines_ = {}; }

private:
    std::vector<std::string> lines_;  ///< The next one last.
};

/// The raw dialect: fields keep their quotes and escapes, and a quoted field may span lines.
class CsvHelper {
public:
    /// The rows with trimmed fields, without those that start with "#". Null content is logged and gives nothing.
    static std::optional<CsvTable> TryParse(const std::optional<Bytes>& content);

    /// The next record, untrimmed; nothing at the end.
    std::optional<CsvRow> ReadNext();
    void Dispose() { lines_.Close(); }

private:
    explicit CsvHelper(ByteSpan content);

    LineReader lines_;
};

/// The standard dialect: one row per line, quotes removed, escapes decoded, fields trimmed.
class CsvStandard {
public:
    explicit CsvStandard(std::string_view text) : lines_(text) {}

    /// All remaining rows, which must have the same number of fields.
    CsvTable ReadWhole();
    /// The next line that is neither blank nor a comment; nothing at the end, or after Dispose.
    std::optional<CsvRow> ReadLine();
    void Dispose() { lines_.Close(); }

private:
    LineReader lines_;
};

}  // namespace pyrrin
