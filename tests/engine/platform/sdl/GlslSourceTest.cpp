/*
 * Checks how GlslSource::Adapt rewrites a shader written for OpenGL ES so that desktop GLSL 1.20
 * accepts it. Each case holds a source and its expected desktop text, and runs through both
 * dialects: the desktop result must match exactly, and the ES result must equal the input.
 */
#include "engine/platform/sdl/gles2/GlslSource.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

namespace {

using Engine::GlslSource;
using Engine::ShaderDialect;

struct AdaptCase {
    const char* label;
    const char* source;
    const char* desktop;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as AdaptCase.
void PrintTo(const AdaptCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "source", c.source, "desktop", c.desktop);
}

class GlslSourceAdapt : public ::testing::TestWithParam<AdaptCase> {};

TEST_P(GlslSourceAdapt, DesktopDialectDropsWhatGlsl120Rejects) {
    EXPECT_EQ(GlslSource::Adapt(GetParam().source, ShaderDialect::Desktop120), GetParam().desktop);
}

TEST_P(GlslSourceAdapt, EsDialectKeepsTheSourceAsWritten) {
    EXPECT_EQ(GlslSource::Adapt(GetParam().source, ShaderDialect::Es100), GetParam().source);
}

// Precision qualifiers go only as whole words, so highpass and my_lowp survive. A precision
// statement takes its line break with it, but the preprocessor lines around it stay, which keeps
// #ifdef and #endif paired.
INSTANTIATE_TEST_SUITE_P(
    Sources, GlslSourceAdapt,
    ::testing::Values(
        AdaptCase{"version line replaced", "#version 100\nvoid main() {}\n",
                  "#version 120\nvoid main() {}\n"},
        AdaptCase{"version added when missing", "void main() {}", "#version 120\nvoid main() {}"},
        AdaptCase{"indented version line", "  #version 100\nvoid main() {}", "#version 120\nvoid main() {}"},
        AdaptCase{"precision statement removed", "#version 100\nprecision mediump float;\nvoid main() {}",
                  "#version 120\nvoid main() {}"},
        AdaptCase{"qualifiers in declarations removed", "varying lowp vec4 v_color;\nuniform highp mat4 m;",
                  "#version 120\nvarying vec4 v_color;\nuniform mat4 m;"},
        AdaptCase{"qualifier words inside names kept", "float highpass;\nfloat my_lowp = mediump_gain;",
                  "#version 120\nfloat highpass;\nfloat my_lowp = mediump_gain;"},
        AdaptCase{"qualifier after a bracket removed", "vec4 f(lowp vec4 c) { return c; }",
                  "#version 120\nvec4 f(vec4 c) { return c; }"},
        AdaptCase{"conditional precision block keeps its directives",
                  "#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump "
                  "float;\n#endif\nvoid main() {}",
                  "#version 120\n#ifdef GL_FRAGMENT_PRECISION_HIGH\n#else\n#endif\nvoid main() {}"}),
    [](const ::testing::TestParamInfo<AdaptCase>& info) {
        // Turns a label such as "version line replaced" into version_line_replaced, so labels must
        // still differ after this. The cast keeps isalnum defined for negative char values.
        std::string name = info.param.label;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        return name;
    });

} // namespace
