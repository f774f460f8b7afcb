#include "platform/render/sdl/LitProgram.h"

namespace platform {

namespace {
const char* kPerVertex = "#define LIT_PER_VERTEX\n";
const char* kTwoSided = "#define LIT_TWO_SIDED\n";

const char* kShade = R"(
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
// Wrapped diffuse: the shade turns away from the sun gently, so low-poly
// faces read as soft forms rather than hard black sides.
vec3 Shade(vec3 color, vec3 n) {
    float diffuse = clamp(dot(n, uLightDir) * 0.65 + 0.35, 0.0, 1.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    return color * (ambient + uLightColor * diffuse);
}
)";

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uForward;
uniform float uPull;
// Lit per vertex, a pixel needs only the colour's alpha: it rides in the
// position's fourth place, one interpolated value instead of four.
#ifdef LIT_PER_VERTEX
out vec4 vWorldAlpha;
out vec3 vLitFront;
#ifdef LIT_TWO_SIDED
out vec3 vLitBack;
#endif
#else
out vec3 vWorld;
out vec4 vColor;
out vec3 vNormal;
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // The hidden-shape pass draws nearer the camera by uPull, so that only
    // what stands that far in front hides it, never the character's own parts.
    world.xyz -= uForward * uPull;
    // Normals through a rotation-and-scale matrix: divide by the squared scale
    // of each axis, which is the inverse transpose without inverting.
    mat3 m = mat3(iModel);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 normal = m * (aNormal / max(s2, vec3(1e-8)));
    vec4 color = vec4(mix(aColor.rgb, aColor.rgb * iColor.rgb, aColor.a), iColor.a);
#ifdef LIT_PER_VERTEX
    vWorldAlpha = vec4(world.xyz, color.a);
    vec3 n = normalize(normal);
    vLitFront = Shade(color.rgb, n);
#ifdef LIT_TWO_SIDED
    vLitBack = Shade(color.rgb, -n);
#endif
#else
    vWorld = world.xyz;
    vColor = color;
    vNormal = normal;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* kFragment = R"(
#ifdef LIT_PER_VERTEX
in vec4 vWorldAlpha;
in vec3 vLitFront;
#ifdef LIT_TWO_SIDED
in vec3 vLitBack;
#endif
#else
in vec3 vWorld;
in vec4 vColor;
in vec3 vNormal;
#endif
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
#ifdef LIT_PER_VERTEX
#ifdef LIT_TWO_SIDED
    vec3 lit = gl_FrontFacing ? vLitFront : vLitBack;
#else
    vec3 lit = vLitFront;  // back faces are culled: every pixel is a front face's
#endif
    vec3 at = vWorldAlpha.xyz;
    float alpha = vWorldAlpha.w;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 lit = Shade(vColor.rgb, n);
    vec3 at = vWorld;
    float alpha = vColor.a;
#endif
    // uFog scales and offsets the distance (both 0 without fog): no branch, no division.
    float fog = clamp(distance(at, uEye) * uFog.x + uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog * fog), alpha);
}
)";
}  // namespace

std::string LitProgram::UnlitVertexSource() { return kVertex; }

bool LitProgram::Build(bool perVertex, bool twoSided) {
    const std::string head =
        std::string(perVertex ? kPerVertex : "") + (perVertex && twoSided ? kTwoSided : "");
    const std::string vertex = head + (perVertex ? kShade : "") + kVertex;
    const std::string fragment = head + (perVertex ? "" : kShade) + kFragment;
    if (!program_.Build(vertex.c_str(), fragment.c_str(),
                        !perVertex ? "scene"
                        : twoSided ? "scene, lit per vertex, two-sided"
                                   : "scene, lit per vertex"))
        return false;
    uViewProjection_ = program_.Location("uViewProjection");
    uLightDir_ = program_.Location("uLightDir");
    uLightColor_ = program_.Location("uLightColor");
    uSky_ = program_.Location("uSkyAmbient");
    uGround_ = program_.Location("uGroundAmbient");
    uEye_ = program_.Location("uEye");
    uFogColor_ = program_.Location("uFogColor");
    uFog_ = program_.Location("uFog");
    uForward_ = program_.Location("uForward");
    uPull_ = program_.Location("uPull");
    return true;
}

void LitProgram::SetFrame(const Frame& f) const {
    program_.Use();
    program_.Set(uViewProjection_, f.viewProjection);
    program_.Set(uLightDir_, f.toLight);
    program_.Set(uLightColor_, f.lightColor);
    program_.Set(uSky_, f.skyAmbient);
    program_.Set(uGround_, f.groundAmbient);
    program_.Set(uEye_, f.eye);
    program_.Set(uForward_, f.forward);
    program_.Set(uPull_, 0.0f);
    program_.Set(uFogColor_, f.fogColor);
    const bool fog = f.fogEnd > f.fogStart;
    const float scale = fog ? 1.0f / (f.fogEnd - f.fogStart) : 0.0f;
    glUniform2f(uFog_, scale, -f.fogStart * scale);
}

}  // namespace platform
