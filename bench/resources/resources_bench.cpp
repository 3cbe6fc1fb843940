/*
 * Checks that two operations scale with the size of their data: finding a file in a zip, and
 * grouping and ordering table rows. Both bodies do the same amount of work at either size, so a
 * ratio near 1 means that size does not matter.
 */
#include <filesystem>

#include "base/file.h"
#include "bench/support/ratio.h"
#include "engine/assets/zip_writer.h"
#include "resources/config/table_shapes.h"
#include "resources/files/ro_zip_fs.h"

namespace pyrrin::bench {
namespace {

Body LookUpAmong(int entries) {
    return [entries](benchmark::State& state) {
        // Starting at 100,000 gives all names six digits and so equal length.
        const auto nameOf = [](int i) { return "assets/abs/" + std::to_string(100'000 + i) + ".ab"; };
        engine::FileTree files;
        for (int i = 0; i < entries; ++i) files[nameOf(i)] = {};
        const std::string path = std::filesystem::temp_directory_path() / "pyrrin-look-up-bench.zip";
        WriteFileAtomically(path, engine::WriteZip(files));
        const RoZipFS zip(path);
        RemoveFile(path);

        std::vector<std::string> names;
        // Picks 100 existing names spread evenly, every 500th of 50,000 or each one of 100.
        for (int i = 0; i < 100; ++i) names.push_back(nameOf(i * (entries / 100)));
        for (auto _ : state) {
            for (const std::string& name : names) benchmark::DoNotOptimize(zip.ExistFile(name));
        }
    };
}

/// Always shapes 20,000 rows, in tables of this size.
Body ShapeTablesOf(int size) {
    return [size](benchmark::State& state) {
        std::vector<ValueListPtr> tables;
        for (int i = 0; i < 20'000; ++i) {
            if (i % size == 0) tables.push_back(ValueList::NewList(ValueKind::Record));
            // 7919 shares no factor with the sizes used, so each table gets every id once, out of
            // order: with 1,000 rows 0, 919, 838 and so on. Dividing by 4 then makes groups of
            // four.
            const int id = i * 7919 % size;
            tables.back()->Add(Dbase::New({{"id", id}, {"type", id / 4}}));
        }
        for (auto _ : state) {
            for (const ValueListPtr& rows : tables) {
                benchmark::DoNotOptimize(TableShapes::GroupBy(*rows, "type"));
                benchmark::DoNotOptimize(TableShapes::OrderBy(*rows, "id", *ValueList::NewList()));
            }
        }
    };
}

const Ratio lookUp("zip look-up, 50,000 entries / 100", LookUpAmong(50'000), LookUpAmong(100), AtMost(1.3));
// Sorting costs about log n per row, 14.3 against 10 here, so some growth is expected.
const Ratio shapes("group and order a row, table of 20,000 / of 1,000", ShapeTablesOf(20'000), ShapeTablesOf(1'000),
                   AtMost(2));

}  // namespace
}  // namespace pyrrin::bench
