#pragma once

#include <cstdint>

// How a parameter takes a value that arrives from another source (the cloud
// copy): always (Server), never (Local), or when the merge allows it (Greater).
enum class MergeType : std::int32_t { Local = 0, Server = 1, Greater = 2 };
