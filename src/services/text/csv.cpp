#include "services/text/csv.h"

#include "base/text.h"
#include "base/text_encoding.h"
#include "log/log_mgr.h"

namespace pyrrin {
namespace {

void TrimFields(CsvRow& row) {
    for (std::string& field : row) field = std::string(Trim(field));
}

// Adds one physical line to a record, and tells whether a quote is still open at its end.
bool ContinueRawRecord(std::string_view line, bool quoted, CsvRow& row) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::string_view pair = line.substr(i, 2);
        if (quoted && (pair == R"("")" || pair == R"(\")" || pair == R"(\\)")) {
            row.back() += {'\\', line[++i]};
        } else if (!quoted && line[i] == ',') {
            row.emplace_back();
        } else {
            if (line[i] == '"') quoted = !quoted;
            row.back() += line[i];
        }
    }
    return quoted;
}

CsvRow ParseStandardLine(std::string_view line) {
    constexpr std::string_view ESCAPES = "\"\\nr";
    constexpr std::string_view ESCAPED = "\"\\\n\r";

    CsvRow row(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quoted && line.substr(i, 2) == R"("")") {
            row.back() += line[++i];
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && line[i] == ',') {
            row.emplace_back();
        } else if (line[i] != '\\' || i + 1 == line.size()) {
            row.back() += line[i];
        } else if (const std::size_t escape = ESCAPES.find(line[i + 1]); escape != std::string_view::npos) {
            row.back() += ESCAPED[escape];
            ++i;
        }
    }
    TrimFields(row);
    return row;
}

}  // namespace

LineReader::LineReader(std::string_view text) {
    const auto lines = SplitLines(text);
    lines_.assign(lines.rbegin(), lines.rend());
}

std::optional<std::string> LineReader::Next() {
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.back());
    lines_.pop_back();
    return line;
}

CsvHelper::CsvHelper(ByteSpan content) : lines_(DecodeText(content)) {}

std::optional<CsvTable> CsvHelper::TryParse(const std::optional<Bytes>& content) {
    CsvTable table;
    const bool parsed = RunLoggingErrors([&] {
        CsvHelper reader(Require(content, "content"));
        while (std::optional<CsvRow> row = reader.ReadNext()) {
            TrimFields(*row);
            if (!row->front().starts_with('#')) table.push_back(std::move(*row));
        }
    });
    return parsed ? std::optional(std::move(table)) : std::nullopt;
}

std::optional<CsvRow> CsvHelper::ReadNext() {
    std::optional<std::string> line = lines_.Next();
    if (!line) return std::nullopt;
    CsvRow row(1);
    for (bool quoted = false; line && ContinueRawRecord(*line, quoted, row); quoted = true) {
        row.back() += '\n';
        line = lines_.Next();
    }
    return row;
}

CsvTable CsvStandard::ReadWhole() {
    CsvTable table;
    while (std::optional<CsvRow> row = ReadLine()) {
        if (!table.empty() && row->size() != table.back().size()) Raise(ErrorKind::BadData, "字段数量不一致");
        table.push_back(std::move(*row));
    }
    return table;
}

std::optional<CsvRow> CsvStandard::ReadLine() {
    while (const std::optional<std::string> line = lines_.Next()) {
        const std::string_view trimmed = Trim(*line);
        if (!trimmed.empty() && !trimmed.starts_with('#')) return ParseStandardLine(trimmed);
    }
    return std::nullopt;
}

}  // namespace pyrrin
