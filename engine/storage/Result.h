#pragma once

#include "engine/runtime/Assert.h"

#include <optional>
#include <string>
#include <utility>

namespace Engine {

/// The outcome of an operation that can really fail (reading a file, parsing a record): a value, or a
/// message saying what went wrong.
template <class T> class [[nodiscard]] Result {
public:
    /// A successful outcome holding value.
    static Result Success(T value) {
        Result r;
        r.value.emplace(std::move(value));
        return r;
    }
    /// A failed outcome with a message for the log.
    static Result Failure(std::string message) {
        Result r;
        r.error = std::move(message);
        return r;
    }

    /// True when the operation succeeded.
    bool Ok() const { return value.has_value(); }
    /// Same as Ok().
    explicit operator bool() const { return Ok(); }

    /// The value of a successful outcome.
    const T& Value() const& {
        TW_ASSERT(Ok(), "Value() of a failed result");
        return *value;
    }
    T& Value() & {
        TW_ASSERT(Ok(), "Value() of a failed result");
        return *value;
    }
    T&& Value() && {
        TW_ASSERT(Ok(), "Value() of a failed result");
        return std::move(*value);
    }

    /// The message of a failed outcome; empty on success.
    const std::string& Error() const { return error; }

private:
    Result() = default;

    std::optional<T> value;
    std::string error;
};

/// The outcome of an operation that yields no value: success, or a message.
template <> class [[nodiscard]] Result<void> {
public:
    /// A successful outcome.
    static Result Success() { return Result(true, {}); }
    /// A failed outcome with a message for the log.
    static Result Failure(std::string message) { return Result(false, std::move(message)); }

    /// True when the operation succeeded.
    bool Ok() const { return ok; }
    /// Same as Ok().
    explicit operator bool() const { return ok; }
    /// The message of a failed outcome; empty on success.
    const std::string& Error() const { return error; }

private:
    Result(bool ok, std::string error) : ok(ok), error(std::move(error)) {}

    bool ok;
    std::string error;
};

} // namespace Engine
