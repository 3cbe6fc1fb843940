#pragma once

namespace pyrrin {

enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

}  // namespace pyrrin
