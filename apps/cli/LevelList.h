#pragma once

#include <filesystem>
#include <ostream>

/// Prints the levels the game would play, in play order, from the content folder the game would use
/// (contentDir when not empty). Returns 0, or 2 with a line on err when the content cannot be read.
int ListLevels(std::ostream& out, std::ostream& err, const std::filesystem::path& contentDir);
