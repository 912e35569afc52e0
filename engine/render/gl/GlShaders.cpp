/*
 * Holds the GLSL text of the 3D path and puts together the Lit and Unlit variants. The vertex
 * stage places each instance, bends it in the wind when its sway is above 0, and hands world
 * position, normal, colour and depth to the fragment stage, which lights, tints and fogs. The in
 * and out names and types of the two texts must match, or the program does not link. GlRenderer
 * sets the u_ uniforms directly, and the others are filled through GlProgram::ApplyProperties.
 */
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
layout(location = 8) in float i_Sway;

uniform mat4 u_View;
uniform mat4 u_Projection;
// global values of the weather: the wind bends swaying instances by their
// height and their leaves flutter
uniform float WindTime;
uniform float WindPower;
uniform float FoliageRigidness;
uniform float LeafMoveTime;
uniform float LeafMaxAmp;

out vec3 v_Normal;
out vec4 v_Color;
out float v_Depth;
out vec3 v_World;

vec3 Sway(vec3 world) {
    if (i_Sway <= 0.0) return world;
    float phase = dot(i_Model[3].xz, vec2(0.37, 0.61));
    float gust = sin(WindTime * 6.2832 + phase) * 0.7 + sin(WindTime * 2.7 + phase * 1.3) * 0.3;
    float height = max(world.y, 0.0);
    float bend = WindPower * gust * height * 0.1 / max(FoliageRigidness, 0.25);
    // Flutter by position, so the faces of a faceted crown keep their shared corners.
    float flutter = LeafMaxAmp * sin(LeafMoveTime + dot(world, vec3(3.1, 1.7, 2.3)));
    return world + vec3(0.93, 0.0, 0.37) * (bend + flutter) * i_Sway + vec3(0.0, flutter * 0.4 * i_Sway, 0.0);
}

void main() {
    v_World = Sway((i_Model * vec4(a_Position, 1.0)).xyz);
    vec4 eye = u_View * vec4(v_World, 1.0);
    gl_Position = u_Projection * eye;
    // The inverse transpose keeps normals square to surfaces under uneven scale.
    v_Normal = transpose(inverse(mat3(i_Model))) * a_Normal;
    v_Color = a_Color * i_Color;
    v_Depth = eye.z;
}
)";

// Starts without a version line, which Fragment puts in front. Softness lets light reach past the
// edge: at a right angle to the light with softness 0.5, wrapped is (0 + 0.5) / 1.5 = 0.33, and a
// shadow strength of 0.5 lifts diffuse to 0.67. Fog from 10 to 30 gives a depth of 15 an amount of
// 0.25; an end not beyond the start turns fog off and avoids dividing by zero. Colour is capped at
// 1 before fog is mixed in, so overbright surfaces fade like others, and the fog colour itself is
// not tinted.
constexpr std::string_view FRAGMENT = R"(
in vec3 v_Normal;
in vec4 v_Color;
in float v_Depth;
in vec3 v_World;

// material values, else global ones
uniform vec4 _Color;
uniform float _Opacity;
uniform float _Alpha;
uniform vec4 _FogColor;
uniform float _FogStart;
uniform float _FogEnd;
// global values the world's visuals push: the tint of the hour and weather
uniform vec4 AmbientColor;
// cloud shadows drifting over the ground: a mask, bent by a distortion
// texture, scrolled by the seconds since the start ("_Time")
uniform sampler2D _CloudsMask;
uniform sampler2D _CloudsDistortion;
uniform float CloudsTiling;
uniform float CloudsOpacity;
uniform float CloudsIntensity;
uniform float CloudsBlur;
uniform float CloudsDistortionIntensity;
uniform float CloudsScrollSpeed;
uniform float _Time;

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

// How much of the light a cloud takes away here: 0 to 1. An unbound mask reads black: no clouds.
float CloudShadow() {
    if (CloudsOpacity <= 0.0) return 0.0;
    vec2 drift = vec2(1.0, 0.6) * _Time * CloudsScrollSpeed;
    vec2 uv = v_World.xz * CloudsTiling + drift;
    vec2 bend = (texture(_CloudsDistortion, uv * 0.5 - drift * 0.3).rg - 0.5) * 2.0 * CloudsDistortionIntensity;
    uv += bend;
    float mask = texture(_CloudsMask, uv + vec2(CloudsBlur, 0.0)).r + texture(_CloudsMask, uv - vec2(CloudsBlur, 0.0)).r +
                 texture(_CloudsMask, uv + vec2(0.0, CloudsBlur)).r + texture(_CloudsMask, uv - vec2(0.0, CloudsBlur)).r;
    return clamp(mask * 0.25 * CloudsOpacity, 0.0, 1.0);
}

void main() {
    vec4 albedo = v_Color * _Color;
#ifdef LIT
    vec3 normal = normalize(v_Normal);
    float wrap = max(u_Softness, 0.0);
    float wrapped = clamp((dot(normal, -normalize(u_LightDirection)) + wrap) / (1.0 + wrap), 0.0, 1.0);
    float diffuse = mix(1.0, wrapped, clamp(u_ShadowStrength, 0.0, 1.0));
    vec3 color = albedo.rgb * (u_Ambient + u_LightColor * diffuse);
    color *= 1.0 - CloudShadow() * (0.5 + CloudsIntensity);
#else
    vec3 color = albedo.rgb;
#endif
    color *= AmbientColor.rgb;
    o_Color = vec4(ApplyFog(min(color, vec3(1.0))), albedo.a * _Opacity * _Alpha);
}
)";

}  // namespace

// Complete as it stands, version line included, and the same for both variants.
std::string GlShaders::Vertex() { return std::string(VERTEX); }

// GLSL wants the version line ahead of everything else, so the define can only go between it and
// the body. Without LIT the lighting and cloud code is left out, and light uniforms no longer used
// may report a place of -1.
std::string GlShaders::Fragment(bool lit) {
    return std::string("#version 330 core\n") + (lit ? "#define LIT 1\n" : "") + std::string(FRAGMENT);
}

}  // namespace engine::gl
