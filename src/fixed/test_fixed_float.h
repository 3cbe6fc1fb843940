#pragma once

#include <string>
#include <string_view>

namespace pyrrin {

/// A diagnostic report: the functions of Float beside their double-precision counterparts, with timings.
class TestFixedFloat {
public:
    std::string log;

    /// Appends the report to `log`.
    void Run();
    /// Replaces the file with `log`.
    void LogToFile(std::string_view path) const;
};

}  // namespace pyrrin
