#pragma once

#include "data/value.h"

namespace pyrrin {

/// A developer's stopwatch for one record. Each function prints the average time of `times` runs (at least 1) to
/// standard output, and an encoder also the size. "json" is standard JSON and "jsontext" the framework's dialect.
struct TestRecordCodecs {
    static constexpr int DEFAULT_TIMES = 10000;

    /// All of the following, in this order.
    static void Test(const DbasePtr& db, int times);

    static void test_ser_bin(const DbasePtr& db, int times = DEFAULT_TIMES);
    static void test_ser_bin_sharestring(const DbasePtr& db, int times = DEFAULT_TIMES);
    static void test_ser_json(const DbasePtr& db, int times = DEFAULT_TIMES);
    static void test_ser_jsontext(const DbasePtr& db, int times = DEFAULT_TIMES);
    static void test_deser_bin(const DbasePtr& db, int times = DEFAULT_TIMES);
    static void test_deser_bin_sharestring(const DbasePtr& db, int times = DEFAULT_TIMES);
    static void test_deser_json(const DbasePtr& db, int times = DEFAULT_TIMES);
    static void test_deser_jsontext(const DbasePtr& db, int times = DEFAULT_TIMES);
};

}  // namespace pyrrin
