// A picture's red channel, row by row from the bottom.
layout(local_size_x = 8, local_size_y = 8) in;

#kernel CSMain
uniform sampler2D Input;
layout(std430, binding = 0) writeonly buffer computeBuffer { float values[]; };

void main() {
    ivec2 size = textureSize(Input, 0);
    ivec2 first = ivec2(gl_GlobalInvocationID);
    ivec2 stride = ivec2(gl_NumWorkGroups * gl_WorkGroupSize);
    for (int y = first.y; y < size.y; y += stride.y) {
        for (int x = first.x; x < size.x; x += stride.x) values[y * size.x + x] = texelFetch(Input, ivec2(x, y), 0).r;
    }
}
