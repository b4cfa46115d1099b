/*
 * Switches the page's state by running JavaScript from C++: a class on the body marks it, and
 * failures also fill the status text.
 */
#include "apps/web/WebPage.h"

#include <emscripten/em_asm.h>

void WebPage::ShowGame() {
    EM_ASM({ document.body.classList.add("running"); });
}

void WebPage::ShowProblem(const std::string& message) {
    // clang-format off
    EM_ASM({
        document.body.classList.add("failed");
        document.getElementById("status-text").textContent = UTF8ToString($0);
    }, message.c_str());
    // clang-format on
}
