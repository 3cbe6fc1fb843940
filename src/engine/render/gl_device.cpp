/*
 * Draws meshes through OpenGL ES 3. SetTarget chooses the screen or a texture and records its
 * size, which Draw and SetClip rely on, so it has to come before them. Draw picks the linked
 * program for the pass, sets its uniforms, binds the texture and uploads the mesh into two buffers
 * that stay bound. Textures and programs are made on first use, kept by the address of their
 * engine object, and deleted by Forget.
 */
#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <unordered_map>

#include "engine/app/screen.h"
#include "platform/console.h"

namespace pyrrin::engine {
namespace {

// Turns pixels into clip space: on a target 800 wide, x of 0, 400 and 800 becomes -1, 0 and 1.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec4 color;
    layout(location = 2) in vec2 texCoord;
    uniform vec2 targetSize;
    uniform vec4 _Color;
    out vec2 uv;
    out vec4 tint;
    void main() {
        uv = texCoord;
        tint = color * _Color;
        gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    })";

// A pass is appended to this and must define Shade. The line directive makes compile errors count
// from the pass's own first line.
constexpr const char* FRAGMENT_PROLOGUE = R"(#version 300 es
    precision highp float;
    uniform sampler2D _MainTex;
    uniform vec2 _MainTex_TexelSize;
    in vec2 uv;
    in vec4 tint;
    out vec4 result;
    vec4 Shade();
    void main() { result = Shade(); }
    #line 1
)";

// A stage that fails to compile is logged and attached all the same; linking then fails, and Link
// reports that.
void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        Console::LogError(fmt::format("shader {}: {}", name, log.data()));
    }
    glAttachShader(program, shader);
    // Only marks the shader: it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

// Gives 0 when the pass does not compile.
GLuint Link(const std::string& pass, const std::string& name) {
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, VERTEX_SOURCE, name);
    AttachStage(program, GL_FRAGMENT_SHADER, FRAGMENT_PROLOGUE + pass, name);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    glDeleteProgram(program);
    return 0;
}

void SetAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    // Bytes are normalised, so a colour value of 255 reaches the shader as 1.0, while floats pass
    // unchanged.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
}

class GlDevice final : public RenderDevice {
public:
    // The vertex array and both buffers stay bound for good, which is why Upload needs no buffer
    // name. The attributes have to be set after the loop, because each one records the array
    // buffer bound at that moment.
    GlDevice() {
        GLuint vertexArray = 0;
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        for (const GLenum kind : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
            GLuint buffer = 0;
            glGenBuffers(1, &buffer);
            glBindBuffer(kind, buffer);
        }
        SetAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
        SetAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        SetAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
        glGenFramebuffers(1, &framebuffer_);
        // Alpha has its own source factor of one so that coverage builds up: 0.5 over 0.5 gives
        // 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    // Null means the screen. The framebuffer has to be bound before the texture can be attached to
    // it.
    void SetTarget(Texture* target) override {
        glBindFramebuffer(GL_FRAMEBUFFER, target ? framebuffer_ : 0);
        if (target) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Bind(*target), 0);
        targetSize_ = target ? target->Size() : Screen::Size();
        glViewport(0, 0, static_cast<GLsizei>(targetSize_.x), static_cast<GLsizei>(targetSize_.y));
    }

    void Clear(Color color) override {
        // The scissor test limits glClear too, so a clip left by the last draw would leave part of
        // the target uncleared.
        SetClip(std::nullopt);
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void Draw(const DrawCall& call) override {
        const Shader& shader = *call.material.GetShader();
        // An unsupported shader may have a 0 among its programs, so the default material's first
        // pass stands in for it, still with this material's values.
        const GLuint program =
            shader.IsSupported() ? Programs(shader)[call.pass] : Programs(*Material::Default().GetShader())[0];
        glUseProgram(program);
        // A name the program lacks gives -1, which glUniform ignores, so a material may carry
        // values its shader does not use.
        const auto uniform = [program](const char* name) { return glGetUniformLocation(program, name); };
        glUniform2f(uniform("targetSize"), targetSize_.x, targetSize_.y);
        glUniform2f(uniform("_MainTex_TexelSize"), 1 / call.texture.Size().x, 1 / call.texture.Size().y);
        for (const auto& [name, color] : call.material.Colors())
            glUniform4f(uniform(name.c_str()), color.r, color.g, color.b, color.a);
        for (const auto& [name, value] : call.material.Floats()) glUniform1f(uniform(name.c_str()), value);

        Bind(call.texture);
        SetClip(call.clip);
        call.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        Upload(GL_ARRAY_BUFFER, std::as_bytes(call.mesh.Vertices()));
        Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(call.mesh.Indices()));
        // The null pointer is an offset of zero into the bound index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.mesh.Indices().size()), GL_UNSIGNED_INT, nullptr);
    }

    // Links the passes if that has not been done yet; a single 0 among them makes the whole shader
    // unsupported.
    bool Supports(const Shader& shader) override {
        const std::vector<GLuint>& programs = Programs(shader);
        return std::find(programs.begin(), programs.end(), 0) == programs.end();
    }

    // Leaves the screen as the target, so a caller drawing into a texture must set it again.
    // OpenGL counts rows from the bottom, so row 0 of the image is the lowest.
    TexturePtr ReadScreen() override {
        SetTarget(nullptr);
        auto image = std::make_shared<Texture>(Screen::Width(), Screen::Height(), Color32{});
        for (int y = 0; y < image->Height(); ++y) {
            const std::span<Color32> row = image->EditRow(y);
            glReadPixels(0, y, image->Width(), 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
            // Blending can leave the screen's alpha below full, which would make the picture
            // see-through.
            for (Color32& pixel : row) pixel.a = 255;
        }
        return image;
    }

    // Has to be called before the texture's address is used again, or a new texture there would
    // inherit the old entry.
    void Forget(const Texture& texture) override {
        if (const auto entry = textures_.extract(&texture)) glDeleteTextures(1, &entry.mapped().name);
    }

    void Forget(const Shader& shader) override {
        if (const auto entry = programs_.extract(&shader)) {
            // A 0 from a failed pass is ignored by glDeleteProgram.
            for (const GLuint program : entry.mapped()) glDeleteProgram(program);
        }
    }

private:
    struct Resident {
        GLuint name = 0;
        Vector2 size;
    };

    static void Upload(GLenum buffer, std::span<const std::byte> data) {
        // Replaces the buffer's whole storage, so meshes may grow or shrink from draw to draw.
        glBufferData(buffer, std::ssize(data), data.data(), GL_STREAM_DRAW);
    }

    void SetClip(const std::optional<Rect>& clip) const {
        if (!clip) return glDisable(GL_SCISSOR_TEST);
        const auto pixel = [this](Vector2 point, int axis) {
            // Edges are rounded, not the width, so clips that share an edge meet without a gap:
            // edges at 100.5 and 200.5 become 101 and 201, a width of 100.
            return SaturatingCast<GLint>(Clamp(point[axis], 0, targetSize_[axis]) + 0.5f);
        };
        const GLint left = pixel(clip->Min(), 0);
        const GLint bottom = pixel(clip->Min(), 1);
        glEnable(GL_SCISSOR_TEST);
        // A negative width or height is an error in OpenGL, so a reversed clip becomes an empty
        // one.
        glScissor(left, bottom, std::max(pixel(clip->Max(), 0) - left, 0), std::max(pixel(clip->Max(), 1) - bottom, 0));
    }

    // Also brings the card's copy up to date.
    GLuint Bind(Texture& texture) {
        Resident& resident = textures_[&texture];
        if (resident.name == 0) glGenTextures(1, &resident.name);
        glBindTexture(GL_TEXTURE_2D, resident.name);

        const auto [firstRow, endRow] = texture.TakeEditedRows();
        // A changed size needs new storage and sends the whole picture; otherwise only the edited
        // rows go. Rows 2 up to 5 of a texture 256 wide start at pixel 512 and make three rows.
        if (std::exchange(resident.size, texture.Size()) != texture.Size()) {
            // The default minifying filter expects mipmaps, and without them the texture would be
            // incomplete.
            for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture.Pixels().data());
        } else if (firstRow < endRow && !texture.Pixels().empty()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.Width(), endRow - firstRow, GL_RGBA,
                            GL_UNSIGNED_BYTE, &texture.Pixels()[std::size_t{1} * firstRow * texture.Width()]);
        }
        return resident.name;
    }

    const std::vector<GLuint>& Programs(const Shader& shader) {
        std::vector<GLuint>& programs = programs_[&shader];
        // Keeps program and pass at the same index. A failed pass stays as 0, so it is not linked
        // again at every draw.
        while (programs.size() < shader.Passes().size())
            programs.push_back(Link(shader.Passes()[programs.size()], shader.Name()));
        return programs;
    }

    GLuint framebuffer_ = 0;
    Vector2 targetSize_;
    std::unordered_map<const Texture*, Resident> textures_;
    std::unordered_map<const Shader*, std::vector<GLuint>> programs_;
};

}  // namespace

// The constructor already calls OpenGL, so a context must be current on this thread.
std::shared_ptr<RenderDevice> NewGlDevice() {
    return std::make_shared<GlDevice>();
}

}  // namespace pyrrin::engine
