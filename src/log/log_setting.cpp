#include "log/log_setting.h"

#include <algorithm>

namespace pyrrin {

std::vector<LogDevicePtr> LogSetting::Devices() const {
    const std::lock_guard lock(mutex_);
    return devices_;
}

void LogSetting::SetDevices(std::vector<LogDevicePtr> devices) {
    const std::lock_guard lock(mutex_);
    devices_.swap(devices);
}

bool LogSetting::HasDevice() const {
    const std::lock_guard lock(mutex_);
    return std::count(devices_.begin(), devices_.end(), nullptr) < std::ssize(devices_);
}

void LogSetting::BindDevice(int index, LogDevicePtr device) {
    const std::lock_guard lock(mutex_);
    devices_[CheckIndex(index, devices_.size())].swap(device);
}

}  // namespace pyrrin
