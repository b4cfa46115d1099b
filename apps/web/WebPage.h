#pragma once

#include <string>

/// The page around the canvas: its loading state and its messages.
class WebPage {
public:
    /// Takes the loading state down: the game draws on the canvas from now on.
    static void ShowGame();
    /// Replaces the loading state with a message saying why the game cannot run.
    static void ShowProblem(const std::string& message);
};
