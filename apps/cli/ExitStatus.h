#pragma once

/// What the level tools return to the shell.
struct ExitStatus {
    static constexpr int OK = 0;
    /// A check failed: a level did not validate, a stroke missed what was expected of it.
    static constexpr int CHECK_FAILED = 1;
    /// The command could not run: unknown command or option, a file that cannot be read or is not what
    /// it should be, an unknown level.
    static constexpr int BAD_INPUT = 2;
};
