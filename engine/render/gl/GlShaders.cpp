#include "engine/render/gl/GlShaders.h"

namespace engine::gl {
namespace {

// Attribute locations match GlRenderer's vertex layout: the mesh's position,
// normal and colour, then per instance the model matrix (four columns) and
// the colour.
constexpr std::string_view VERTEX = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in mat4 i_Model;
layout(location = 7) in vec4 i_Color;

uniform mat4 u_View;
uniform mat4 u_Projection;

out vec3 v_Normal;
out vec4 v_Color;
out float v_Depth;

void main() {
    vec4 eye = u_View * (i_Model * vec4(a_Position, 1.0));
    gl_Position = u_Projection * eye;
    // The inverse transpose keeps normals square to surfaces under uneven scale.
    v_Normal = transpose(inverse(mat3(i_Model))) * a_Normal;
    v_Color = a_Color * i_Color;
    v_Depth = eye.z;
}
)";

constexpr std::string_view FRAGMENT = R"(
in vec3 v_Normal;
in vec4 v_Color;
in float v_Depth;

// material values, else global ones
uniform vec4 _Color;
uniform float _Opacity;
uniform float _Alpha;
uniform vec4 _FogColor;
uniform float _FogStart;
uniform float _FogEnd;
// global values the world's visuals push: the tint of the hour and weather
uniform vec4 AmbientColor;

uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform float u_Softness;
uniform float u_ShadowStrength;

out vec4 o_Color;

vec3 ApplyFog(vec3 color) {
    if (_FogEnd <= _FogStart) return color;
    float amount = clamp((v_Depth - _FogStart) / (_FogEnd - _FogStart), 0.0, 1.0);
    return mix(color, _FogColor.rgb, amount * _FogColor.a);
}

void main() {
    vec4 albedo = v_Color * _Color;
#ifdef LIT
    vec3 normal = normalize(v_Normal);
    float wrap = max(u_Softness, 0.0);
    float wrapped = clamp((dot(normal, -normalize(u_LightDirection)) + wrap) / (1.0 + wrap), 0.0, 1.0);
    float diffuse = mix(1.0, wrapped, clamp(u_ShadowStrength, 0.0, 1.0));
    vec3 color = albedo.rgb * (u_Ambient + u_LightColor * diffuse);
#else
    vec3 color = albedo.rgb;
#endif
    color *= AmbientColor.rgb;
    o_Color = vec4(ApplyFog(min(color, vec3(1.0))), albedo.a * _Opacity * _Alpha);
}
)";

}  // namespace

std::string GlShaders::Vertex() { return std::string(VERTEX); }

std::string GlShaders::Fragment(bool lit) {
    return std::string("#version 330 core\n") + (lit ? "#define LIT 1\n" : "") + std::string(FRAGMENT);
}

}  // namespace engine::gl
