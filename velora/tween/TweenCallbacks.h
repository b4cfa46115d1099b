#pragma once

#include <functional>

namespace Velora {

/// A notification without arguments (completion, events).
using SimpleCallback = std::function<void()>;
/// A notification carrying one float.
using SimpleFloatCallback = std::function<void(float)>;

} // namespace Velora
