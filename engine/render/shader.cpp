/*
 * Loads a shader by name and hands its text and default properties to a new Shader. Lines that
 * include another file are replaced with that file's text, recursively, while the header record is
 * read from the shader's own text before expansion, so a header in an included file sets nothing.
 * An unknown shader gives null, but a missing include throws a DataError.
 */
#include "engine/render/shader.h"

#include <set>
#include <sstream>

#include "engine/assets/resources.h"

namespace engine {
namespace {

constexpr std::string_view kGlsl = ".glsl";
constexpr std::string_view kHeaderStart = "/*{";
constexpr std::string_view kHeaderEnd = "}*/";
constexpr std::string_view kInclude = "#include \"";

/// The record between "/*" and "*/".
Properties ReadHeader(const std::string& text, const std::string& file) {
    Properties defaults;
    defaults.SetMainColor(kWhite);
    const std::size_t start = text.find(kHeaderStart);
    if (start == text.npos) return defaults;
    // Points at the opening brace, since the record is parsed with both of its braces. With the
    // start mark at 0 and the end mark at 10, brace is 2 and the length is 10 + 1 - 2 = 9.
    const std::size_t brace = start + kHeaderStart.size() - 1;
    defaults.ReadFields(Data::Parse(text.substr(brace, text.find(kHeaderEnd, start) + 1 - brace), file));
    return defaults;
}

/// Each file is included once, however often it is named.
std::string WithIncludes(const std::string& text, const std::string& file, std::set<std::string>& included) {
    std::string whole;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kInclude)) {
            whole += line + '\n';
            continue;
        }
        const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
        // The name is recorded before its file is read, so files that include each other do not
        // recurse forever.
        if (!included.insert(name).second) continue;
        const std::optional<std::string> part = resources::ReadFile("Shaders/Include/" + name, kGlsl);
        if (!part) {
            std::string message = file;
            message += ": there is no '";
            message += name;
            message += "' to include";
            throw DataError(message);
        }
        whole += WithIncludes(*part, file, included);
    }
    return whole;
}

}  // namespace

std::shared_ptr<Shader> Shader::Import(const std::string& name) {
    const std::optional<std::string> text = resources::ReadFile("Shaders/" + name, kGlsl);
    if (!text) return nullptr;
    const std::string file = "Shaders/" + name + std::string(kGlsl);
    std::set<std::string> included;
    return std::make_shared<Shader>(file, WithIncludes(*text, file, included), ReadHeader(*text, file));
}

}  // namespace engine
