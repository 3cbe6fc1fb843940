#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "log/log_device.h"

namespace pyrrin {

using LogDevicePtr = std::shared_ptr<ILogDevice>;

/// Which entries are recorded, and by which devices. It may be changed while other threads log.
class LogSetting {
public:
    static constexpr int MAX_DEVICE = 2;

    /// The lowest level that is recorded.
    LogLevel Level() const { return level_.load(std::memory_order_relaxed); }
    void SetLevel(LogLevel level) { level_ = level; }

    /// From this level on, entries without a tag are red and carry the call stack.
    LogLevel MarkedLevel() const { return markedLevel_; }
    void SetMarkedLevel(LogLevel level) { markedLevel_ = level; }

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }

    /// A copy of the slots; empty ones are null.
    std::vector<LogDevicePtr> Devices() const;
    void SetDevices(std::vector<LogDevicePtr> devices);
    bool HasDevice() const;

    void BindDevice(int index, LogDevicePtr device);
    void UnbindDevice(int index) { BindDevice(index, nullptr); }

private:
    std::atomic<LogLevel> level_ = LogLevel::INFO;
    std::atomic<LogLevel> markedLevel_ = LogLevel::ERROR;
    std::atomic<bool> isEnabled_ = true;
    mutable std::mutex mutex_;
    std::vector<LogDevicePtr> devices_ = std::vector<LogDevicePtr>(MAX_DEVICE);
};

using LogSettingPtr = std::shared_ptr<LogSetting>;

}  // namespace pyrrin
