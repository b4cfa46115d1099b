#pragma once

#include "engine/runtime/Assert.h"

#include <optional>
#include <string>
#include <utility>

namespace Velora::Tidewatch {

/// The outcome of reading or writing a data file: the value, or a message saying what was wrong and
/// where.
template <class T> class FileResult {
public:
    static FileResult Success(T value) {
        FileResult result;
        result.value.emplace(std::move(value));
        return result;
    }
    static FileResult Failure(std::string message) {
        FileResult result;
        result.error = std::move(message);
        return result;
    }

    bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }
    /// The value; only on success.
    const T& Value() const& {
        TW_ASSERT(Ok(), "reading the value of a failed result");
        return *value;
    }
    T& Value() & {
        TW_ASSERT(Ok(), "reading the value of a failed result");
        return *value;
    }
    /// Why the operation failed; empty on success.
    const std::string& Error() const { return error; }

private:
    FileResult() = default;
    std::optional<T> value;
    std::string error;
};

} // namespace Velora::Tidewatch
