// What a frame costs before the game draws anything of its own: an OpenGL ES 2.0 window asked for as the
// game asks, cleared, covered by full-screen passes of the cheapest shader there is, shown and waited for.
// Each case runs 300 frames and prints its median and 95th percentile, so the game's frame report can be
// read against the floor the machine sets (bench/render_budget.sh runs the game the same way).
//   tidewatch_fill_floor [WIDTHxHEIGHT]
#include "bench/support/GameGlAttributes.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengles2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The OpenGL entry points this program calls, fetched at run time through SDL. A new call needs a
// field here and a matching line in LoadGl, or its pointer stays null.
struct Gl {
    PFNGLCLEARCOLORPROC clearColor;
    PFNGLCLEARPROC clear;
    PFNGLENABLEPROC enable;
    PFNGLDISABLEPROC disable;
    PFNGLDEPTHMASKPROC depthMask;
    PFNGLVIEWPORTPROC viewport;
    PFNGLCREATESHADERPROC createShader;
    PFNGLSHADERSOURCEPROC shaderSource;
    PFNGLCOMPILESHADERPROC compileShader;
    PFNGLCREATEPROGRAMPROC createProgram;
    PFNGLATTACHSHADERPROC attachShader;
    PFNGLBINDATTRIBLOCATIONPROC bindAttribLocation;
    PFNGLLINKPROGRAMPROC linkProgram;
    PFNGLGETPROGRAMIVPROC getProgramiv;
    PFNGLUSEPROGRAMPROC useProgram;
    PFNGLGENBUFFERSPROC genBuffers;
    PFNGLBINDBUFFERPROC bindBuffer;
    PFNGLBUFFERDATAPROC bufferData;
    PFNGLVERTEXATTRIBPOINTERPROC vertexAttribPointer;
    PFNGLENABLEVERTEXATTRIBARRAYPROC enableVertexAttribArray;
    PFNGLDRAWARRAYSPROC drawArrays;
    PFNGLFINISHPROC finish;
};

// The pointer type is deduced from the field, so the cast always fits the field it fills. Nothing
// checks that the name belongs to that field.
template <typename T> void Load(T& function, const char* name) {
    function = reinterpret_cast<T>(SDL_GL_GetProcAddress(name));
}

// Needs a current OpenGL context, so main calls it only after SDL_GL_CreateContext has succeeded.
Gl LoadGl() {
    Gl gl{};
    Load(gl.clearColor, "glClearColor");
    Load(gl.clear, "glClear");
    Load(gl.enable, "glEnable");
    Load(gl.disable, "glDisable");
    Load(gl.depthMask, "glDepthMask");
    Load(gl.viewport, "glViewport");
    Load(gl.createShader, "glCreateShader");
    Load(gl.shaderSource, "glShaderSource");
    Load(gl.compileShader, "glCompileShader");
    Load(gl.createProgram, "glCreateProgram");
    Load(gl.attachShader, "glAttachShader");
    Load(gl.bindAttribLocation, "glBindAttribLocation");
    Load(gl.linkProgram, "glLinkProgram");
    Load(gl.getProgramiv, "glGetProgramiv");
    Load(gl.useProgram, "glUseProgram");
    Load(gl.genBuffers, "glGenBuffers");
    Load(gl.bindBuffer, "glBindBuffer");
    Load(gl.bufferData, "glBufferData");
    Load(gl.vertexAttribPointer, "glVertexAttribPointer");
    Load(gl.enableVertexAttribArray, "glEnableVertexAttribArray");
    Load(gl.drawArrays, "glDrawArrays");
    Load(gl.finish, "glFinish");
    return gl;
}

// Every vertex has z 0.5 and w 1, which the default depth range turns into 0.75. That is nearer
// than the cleared depth of 1, so a first depth-tested pass is drawn in full; a second one at the
// same depth would be rejected by the default GL_LESS test.
constexpr const char* VERTEX = "attribute vec2 a_position;\n"
                               "void main() { gl_Position = vec4(a_position, 0.5, 1.0); }\n";
// The constant colour needs no texture, varying or arithmetic. The precision line is required,
// since OpenGL ES 2.0 gives fragment shaders no default precision for floats.
constexpr const char* FRAGMENT = "precision mediump float;\n"
                                 "void main() { gl_FragColor = vec4(0.1, 0.6, 0.7, 1.0); }\n";

// Builds the single program and leaves it in use for all cases, so the frame loop never switches
// programs. Compile results are not queried separately: a shader that fails to compile makes the
// link fail, and that is what the return value reports.
bool BuildProgram(const Gl& gl) {
    const GLuint vertex = gl.createShader(GL_VERTEX_SHADER);
    gl.shaderSource(vertex, 1, &VERTEX, nullptr);
    gl.compileShader(vertex);
    const GLuint fragment = gl.createShader(GL_FRAGMENT_SHADER);
    gl.shaderSource(fragment, 1, &FRAGMENT, nullptr);
    gl.compileShader(fragment);
    const GLuint program = gl.createProgram();
    gl.attachShader(program, vertex);
    gl.attachShader(program, fragment);
    // A binding only takes effect at the next link, so it must come before linkProgram. Main
    // relies on location 0 when it enables and describes the attribute.
    gl.bindAttribLocation(program, 0, "a_position");
    gl.linkProgram(program);
    GLint linked = GL_FALSE;
    gl.getProgramiv(program, GL_LINK_STATUS, &linked);
    gl.useProgram(program);
    return linked == GL_TRUE;
}

// The screen cut into columns x rows cells of two triangles each, as a tessellated sea covers it.
std::vector<float> Grid(int columns, int rows) {
    // Each cell adds 12 floats, six vertices of x and y. A 1 x 1 grid is two triangles over the
    // whole screen; 16 x 28 gives 448 cells, 896 triangles and 2688 vertices.
    std::vector<float> out;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Edges run from -1 to 1 in clip space: column 4 of 16 starts at -0.5. A cell's right
            // edge comes from the same expression as its neighbour's left edge, so the two are
            // equal and no pixel is missed or drawn twice between them.
            const float x0 = -1.0f + 2.0f * static_cast<float>(column) / static_cast<float>(columns);
            const float x1 = -1.0f + 2.0f * static_cast<float>(column + 1) / static_cast<float>(columns);
            const float y0 = -1.0f + 2.0f * static_cast<float>(row) / static_cast<float>(rows);
            const float y1 = -1.0f + 2.0f * static_cast<float>(row + 1) / static_cast<float>(rows);
            out.insert(out.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
        }
    }
    return out;
}

// One row of the report. Zero passes leaves only the clear and the swap, depth switches testing
// and writing together, and columns and rows set how finely each pass is cut without changing the
// area it covers.
struct Case {
    const char* name;
    int passes;
    bool depth;
    int columns;
    int rows;
};

} // namespace

int main(int argc, char** argv) {
    int width = 1080;
    int height = 1920;
    // Both numbers must be read: "540x960" replaces the defaults, while "540" converts only one
    // and ends with the usage line.
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: tidewatch_fill_floor [WIDTHxHEIGHT]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "fill floor: %s\n", SDL_GetError());
        return 1;
    }
    // SDL applies these attributes when the window and context are created, so asking later would
    // have no effect on them.
    AskForTheGamesGlContext();
    SDL_Window* window = SDL_CreateWindow("fill floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "fill floor: %s\n", SDL_GetError());
        return 1;
    }
    // Turns off waiting for the display's refresh, which would otherwise hide the cost of a frame
    // behind the refresh interval.
    SDL_GL_SetSwapInterval(0);
    const Gl gl = LoadGl();
    if (!BuildProgram(gl)) {
        std::fprintf(stderr, "fill floor: the shader did not build\n");
        return 1;
    }
    GLuint buffer = 0;
    gl.genBuffers(1, &buffer);
    // The buffer stays bound from here on; the uploads and the attribute pointer in the case loop
    // both work on it.
    gl.bindBuffer(GL_ARRAY_BUFFER, buffer);
    gl.enableVertexAttribArray(0);
    gl.viewport(0, 0, width, height);
    gl.clearColor(0.05f, 0.45f, 0.55f, 1.0f);

    static constexpr Case CASES[] = {
        {"clear and show", 0, false, 1, 1},
        {"one full-screen pass", 1, false, 1, 1},
        {"one full-screen pass, depth tested and written", 1, true, 1, 1},
        {"two full-screen passes", 2, false, 1, 1},
        {"one pass as 16 x 28 cells, depth tested", 1, true, 16, 28},
    };
    constexpr int FRAMES = 300;
    constexpr int WARM_UP = 30;
    for (const Case& c : CASES) {
        const std::vector<float> grid = Grid(c.columns, c.rows);
        // Replaces the previous case's vertices before timing begins, so the upload is not part of
        // any measured frame.
        gl.bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(grid.size() * sizeof(float)), grid.data(),
                      GL_STATIC_DRAW);
        gl.vertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        if (c.depth)
            gl.enable(GL_DEPTH_TEST);
        else
            gl.disable(GL_DEPTH_TEST);
        gl.depthMask(c.depth ? GL_TRUE : GL_FALSE);
        std::vector<double> times;
        for (int frame = 0; frame < WARM_UP + FRAMES; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            // glClear obeys the depth mask. Opening it first makes every case clear depth as well
            // as colour, and the mask is then put back to what the case's passes need.
            gl.depthMask(GL_TRUE);
            gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            gl.depthMask(c.depth ? GL_TRUE : GL_FALSE);
            for (int pass = 0; pass < c.passes; ++pass)
                gl.drawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(grid.size() / 2));
            SDL_GL_SwapWindow(window);
            // Waits until the GPU has carried out the commands, so the time covers the drawing and
            // not just the queuing of it.
            gl.finish();
            // The first 30 frames are drawn but not recorded. The clock is read before push_back
            // runs, so growth of the vector falls outside the measured span.
            if (frame >= WARM_UP)
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
        }
        std::sort(times.begin(), times.end());
        // With 300 sorted times these are entries 150 and 285, counted from zero; the median is
        // thus the upper of the two middle values.
        std::printf("%dx%d %-48s median %.2f ms, 95th percentile %.2f ms\n", width, height, c.name,
                    times[times.size() / 2], times[times.size() * 95 / 100]);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
