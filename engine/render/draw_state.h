#pragma once

namespace engine {

class Data;

/// How a shader's result joins what is already there.
enum class Blend { Opaque, Alpha, Premultiplied, Additive, Multiply };
enum class Cull { Back, Front, None };
/// What a material does with the number in its "_Stencil": marks its pixels with it, or shows only where that mark is,
/// or is not.
enum class Stencil { Ignore, Write, Equal, NotEqual };

/// The passes of a camera, in order. Opaque things go from near to far, all others from far to near.
enum class Pass { Opaque, Decal, Transparent };

/// The fixed-function side of a shader, which a material may override.
struct DrawState {
    /// Takes over `field` if it is one of these; "blend" also sets the pass and the depth write that usually go
    /// with it.
    bool Read(const Data& field);

    bool operator==(const DrawState&) const = default;

    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    Pass pass = Pass::Opaque;
    int order = 0;  ///< Within the pass, lower goes first whatever the distance.
    bool depthTest = true;
    bool depthWrite = true;
    Stencil stencil = Stencil::Ignore;
};

}  // namespace engine
