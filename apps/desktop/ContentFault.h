#pragma once

#include <string>

/// Tells the player that the game's content cannot be used, before any window opens.
class ContentFault {
public:
    /// One line on stderr; for an interactive run with a display, also an error message box, since a
    /// game started from a desktop menu has no terminal to read.
    static void Report(const std::string& message, bool interactive);
};
