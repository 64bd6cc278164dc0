# Precompiled headers. The standard library, GLM and fmt are nine tenths of what a source file parses, so each target
# that compiles many files parses them once. Our own headers stay out: a change to one would rebuild the whole target.
# CMAKE_DISABLE_PRECOMPILE_HEADERS turns this off, as clang-tidy cannot read g++'s precompiled headers.

set(glow_precompiled_headers
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <string_view> <unordered_map> <utility> <vector>
    <fmt/format.h>
    <glm/common.hpp> <glm/geometric.hpp> <glm/mat3x3.hpp> <glm/mat4x4.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
    <glm/ext/quaternion_common.hpp> <glm/ext/quaternion_float.hpp>)

# glow_precompile(TARGET [HEADER...]): precompiles the common headers and any others for that target.
function(glow_precompile target)
    target_precompile_headers(${target} PRIVATE ${glow_precompiled_headers} ${ARGN})
endfunction()

# glow_reuse_precompiled(TARGET FROM): compiles TARGET with the headers FROM has precompiled. Both must be compiled with
# the same options, as a program that only links FROM's library is.
function(glow_reuse_precompiled target from)
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${from})
    endif()
endfunction()
