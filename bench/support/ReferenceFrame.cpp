/*
 * Draws a fixed workload with plain GL calls: blended, textured quads from a single vertex buffer
 * that is refilled for each frame. The constructor makes the program, textures and buffer, and
 * `draw` lays the quads out in `mVertices`, uploads them and issues one call for the backdrop and
 * one for the sprites. Positions depend only on the sprite's index and the frame number, so each
 * run repeats the same pictures.
 */
#include "support/ReferenceFrame.h"

#include <GLES2/gl2.h>

#include <utility>

namespace velk {
namespace {

constexpr int kWidth = static_cast<int>(kDesignSize.width);
constexpr int kHeight = static_cast<int>(kDesignSize.height);

constexpr const char* kVertexShader = R"(
attribute vec4 placeAndUv;
attribute vec4 color;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_Position = vec4(placeAndUv.xy, 0.0, 1.0);
  vUv = placeAndUv.zw;
  vColor = color;
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(picture, vUv) * vColor; })";

GLuint buildProgram() {
  const GLuint program = glCreateProgram();
  for (auto [kind, source] :
       {std::pair<GLenum, const char*>(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  // Locations take effect only if they are bound before linking; `draw` counts on 0 and 1.
  glBindAttribLocation(program, 0, "placeAndUv");
  glBindAttribLocation(program, 1, "color");
  glLinkProgram(program);
  return program;
}

GLuint makeTexture(const Image& image) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default minifying filter wants mipmaps, and none are made here, so the texture would be
  // incomplete without this.
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  // GLES2 samples a texture whose sides are not powers of two, such as the 48-pixel sprite, only
  // with clamped edges.
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  return name;
}

}  // namespace

Image ReferenceFrame::backdrop() { return {kWidth, kHeight, 255}; }

Image ReferenceFrame::sprite() { return {kSpriteSide, kSpriteSide, 128}; }

Vec2 ReferenceFrame::spriteCenter(int index, int frame) {
  // Sprite 10 in frame 5 starts from x = 370 + 10 = 380 and y = 1010 + 15 = 1025, each then
  // wrapped at the design size. The quarter point keeps sprites off whole pixels, so linear
  // filtering has to mix neighbouring texels.
  return {(index * 37 + frame * 2) % kWidth + 0.25f, (index * 101 + frame * 3) % kHeight + 0.25f};
}

ReferenceFrame::ReferenceFrame()
    : mProgram(buildProgram()), mBackdrop(makeTexture(backdrop())), mSprite(makeTexture(sprite())) {
  glGenBuffers(1, &mBuffer);
}

void ReferenceFrame::draw() {
  constexpr Size kSpriteSize(kSpriteSide, kSpriteSide);
  // Clearing keeps the capacity, so later frames refill the vector without allocating.
  mVertices.clear();
  // The backdrop has to be first: the draw calls below take vertices 0 to 5 for it and the rest
  // for sprites.
  addQuad({{}, kDesignSize});
  for (int i = 0; i < kSprites; ++i) addQuad({spriteCenter(i, mFrame) - kSpriteSize.center(), kSpriteSize});
  ++mFrame;

  glViewport(0, 0, kWidth, kHeight);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(mProgram);
  glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(float)), mVertices.data(),
               GL_STREAM_DRAW);
  for (GLuint attribute : {0u, 1u}) {
    glEnableVertexAttribArray(attribute);
    // A vertex is 8 floats, or 32 bytes: place and texture coordinates at byte 0, colour at byte
    // 16. The last argument is an offset into the bound buffer.
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float),
                          reinterpret_cast<const void*>(attribute * 4 * sizeof(float)));
  }
  glBindTexture(GL_TEXTURE_2D, mBackdrop);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindTexture(GL_TEXTURE_2D, mSprite);
  glDrawArrays(GL_TRIANGLES, 6, 6 * kSprites);
}

void ReferenceFrame::addQuad(const Rect& rect) {
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    // Maps the design size onto -1 to 1: a quarter of the width becomes 0.25 * 2 - 1 = -0.5.
    const float x = (rect.x + rect.width * corner.x) / kDesignSize.width * 2 - 1;
    const float y = (rect.y + rect.height * corner.y) / kDesignSize.height * 2 - 1;
    // The second texture coordinate is flipped because y grows upwards here, while an image's
    // first row is uploaded at 0.
    mVertices.insert(mVertices.end(), {x, y, corner.x, 1 - corner.y, 1, 1, 1, 1});
  }
}

}  // namespace velk
