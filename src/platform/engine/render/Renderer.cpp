/*
 * Plays a draw list back through OpenGL ES 2. A draw first has the uploader get the textures ready
 * and arranges the batches in mDraws, then sends all vertices at once and issues one indexed call
 * a batch, changing GL state just where it differs from the batch before. capture takes the same
 * path into a texture. warmUp leans on the buffers and attribute pointers that the last draw left
 * bound, so it must follow one.
 */
#include "platform/engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/render/Uploader.h"

namespace velk {

namespace {

using Vertex = DrawList::Vertex;

// All programs share these locations, so the attribute pointers stay valid when the program
// changes.
enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
uniform vec2 designSize;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
  vUv = uv;
  vColor = color;
})";

// This text goes through fmt: doubled braces come out single, and the lone pair takes one of the
// expressions in kShaderResults.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vColor;
void main() {{
  vec4 c = texture2D(picture, vUv) * vColor;
  gl_FragColor = {};
}})";

// What each shader makes of the tinted pixel `c`, in the order of the enum.
constexpr std::array kShaderResults = {
    "c",
    "vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a)",
    "vec4(min(c.rgb * 1.3 + 0.04 * c.a, c.a), c.a)",
};

// Each of these is tried with each texture shape below, 16 combinations in all.
constexpr Paint kUsualPaints[] = {{}, {Shader::Gray}, {Shader::Light}, {Shader::Color, kBlendAdditive}};
// Sides that are powers of two are sampled by other code.
constexpr std::pair<int, int> kTextureShapes[] = {{3, 3}, {2, 2}, {2, 3}, {3, 2}};

void setBlend(Blend blend) { glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination)); }

void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The shader is just marked here; GL keeps it for as long as the program has it attached.
  glDeleteShader(shader);
}

GLuint buildProgram(const char* result) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, fmt::format(kFragmentShader, result).c_str());
  // Locations take effect at linking, so they must be bound before it.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kUv, "uv");
  glBindAttribLocation(program, kColor, "color");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A shader that failed to compile makes the link fail too, so this one test covers both steps.
  if (!linked) Log::fault("The graphics driver refused the shader {}", result);
  // glUniform2f writes to the program in use. The value stays with that program, so setting it
  // once is enough.
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "designSize"), kDesignSize.width, kDesignSize.height);
  return program;
}

std::vector<GLushort> quadIndices() {
  std::vector<GLushort> indices;
  for (int quad = 0; quad < DrawList::kMaxBatchQuads; ++quad) {
    // The triangles are 0, 1, 2 and 2, 1, 3 in the corner order of the vertices. The last quad,
    // 16383, ends at index 65535, the most that 16 bits hold.
    for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
  }
  return indices;
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& data, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

void pointAtQuad(int quad) {
  // Indices start at 0 in each call, so the pointers move to the batch's first quad instead; quad
  // 20000 starts at vertex 80000, out of reach of a 16-bit index. The values are offsets into the
  // bound vertex buffer, not addresses.
  const auto at = [=](std::size_t member) {
    return reinterpret_cast<const void*>(static_cast<std::size_t>(quad) * 4 * sizeof(Vertex) + member);
  };
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
  // GL_TRUE maps the bytes 0 to 255 onto 0 to 1 for the shader.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
}

Rect boundsOf(const DrawList::Batch& batch, const DrawList& list) {
  const auto vertices = std::span(list.vertices()).subspan(batch.firstQuad * 4, batch.quads * 4);
  // There is a first vertex because DrawList counts a quad as soon as it opens a batch.
  Vec2 low = vertices.front().position, high = low;
  for (const Vertex& vertex : vertices) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool overlap(const Rect& a, const Rect& b) {
  // Strict comparisons let rectangles that merely touch pass each other in schedule.
  return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

int pixel(float value) { return static_cast<int>(std::lround(value)); }

void clipTo(const std::optional<Rect>& clip, const Rect& viewport) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const Vec2 scale(viewport.width / kDesignSize.width, viewport.height / kDesignSize.height);
  const Rect box = Transform::of(viewport.origin(), 0, scale).apply(*clip);
  glEnable(GL_SCISSOR_TEST);
  // The edges are rounded, not the size, so neighbouring clips meet without a gap. From 10.4 to
  // 20.6 the box is 21 - 10 = 11 wide, where the rounded width would be 10.
  glScissor(pixel(box.x), pixel(box.y), pixel(box.right()) - pixel(box.x), pixel(box.top()) - pixel(box.y));
}

}  // namespace

Rect letterbox(Size surface) {
  const Size fit = kDesignSize * std::min(surface.width / kDesignSize.width, surface.height / kDesignSize.height);
  // On a very narrow or flat surface a side could round to 0; the viewport keeps at least one
  // pixel.
  const Size size(std::max(1, pixel(fit.width)), std::max(1, pixel(fit.height)));
  return {{std::floor((surface.width - size.width) / 2), std::floor((surface.height - size.height) / 2)}, size};
}

Renderer::Renderer() : mUploader(std::make_unique<Uploader>()) {
  // The programs land in the order of the Shader enum, which draw and warmUp use as the index.
  std::ranges::transform(kShaderResults, mPrograms.begin(), buildProgram);
  glGenBuffers(1, &mVertexBuffer);
  glGenBuffers(1, &mIndexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
  fillBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices(), GL_STATIC_DRAW);
}

Renderer::~Renderer() {
  for (GLuint program : mPrograms) glDeleteProgram(program);
  glDeleteBuffers(1, &mVertexBuffer);
  glDeleteBuffers(1, &mIndexBuffer);
}

// All uploads come before the first draw, which a driver would have to finish before it could change a texture.
void Renderer::gatherDraws(const DrawList& list) {
  mUploader->beginFrame(/*busy=*/!list.isComplete());
  mDraws.clear();
  for (const auto& batch : list.batches()) {
    if (!batch.streamed) {
      mUploader->require(*batch.texture, batch.minified);
    } else if (!mUploader->request(*batch.texture, batch.minified)) {
      continue;
    }
    // An opaque picture over the whole screen hides all that was gathered so far. The test comes
    // after the skip above, so a picture that is still on its way does not wipe out what lies
    // behind it.
    if (batch.fillsScreen && Uploader::isOpaque(*batch.texture)) mDraws.clear();
    schedule({&batch, Uploader::nameOf(*batch.texture, batch.minified), boundsOf(batch, list)});
  }
  mUploader->prefetch();
  // The frame is incomplete if glyphs were refused while the list was made or if the uploader
  // still has work left.
  mComplete = list.isComplete() && !mUploader->isBehind();
}

// A change of texture is the dearest thing in a draw call: a software driver stores some 30 KB of state for each. So a
// batch moves up behind an earlier one of its kind, if nothing that it would pass shares a pixel with it.
void Renderer::schedule(const Draw& draw) {
  // The clip is no part of the likeness: each draw keeps its own, and changing it costs no texture
  // change.
  const auto isAlike = [&](const Draw& other) {
    return other.texture == draw.texture && other.batch->paint == draw.batch->paint;
  };
  // Searches from the newest draw back and stops at the first that is alike or in the way.
  const auto stop = std::find_if(mDraws.rbegin(), mDraws.rend(), [&](const Draw& other) {
    return isAlike(other) || overlap(other.bounds, draw.bounds);
  });
  // base() of a reverse iterator points just behind the element found. After A, B, C, a draw like
  // A that overlaps neither B nor C gives A, new, B, C; if it overlaps C, it goes to the end.
  mDraws.insert(stop != mDraws.rend() && isAlike(*stop) ? stop.base() : mDraws.end(), draw);
}

void Renderer::draw(const DrawList& list, Size surface) {
  gatherDraws(list);
  const Rect viewport = letterbox(surface);
  glViewport(pixel(viewport.x), pixel(viewport.y), pixel(viewport.width), pixel(viewport.height));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
  // The whole list goes up, even batches that were skipped, so that firstQuad stays right as an
  // offset.
  fillBuffer(GL_ARRAY_BUFFER, list.vertices(), GL_STREAM_DRAW);
  for (GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);

  // With no last batch and no bound texture, the first draw sets everything afresh, whatever
  // uploads or a warm-up left behind.
  const DrawList::Batch* last = nullptr;
  GLuint bound = 0;
  for (const Draw& next : mDraws) {
    const DrawList::Batch& batch = *next.batch;
    const auto& [shader, blend] = batch.paint;
    if (!last || shader != last->paint.shader) glUseProgram(mPrograms[static_cast<std::size_t>(shader)]);
    if (!last || blend != last->paint.blend) setBlend(blend);
    if (!last || batch.clip != last->clip) clipTo(batch.clip, viewport);
    // exchange stores the new name and returns the old one, so the texture is bound just when the
    // two differ.
    if (std::exchange(bound, next.texture) != next.texture) glBindTexture(GL_TEXTURE_2D, bound);
    pointAtQuad(batch.firstQuad);
    glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT, nullptr);
    last = &batch;
  }
  // glClear obeys the scissor, so a clip left on would limit the clearing of the next frame.
  glDisable(GL_SCISSOR_TEST);
}

bool Renderer::warmUp() {
  // Without a draw in the last frame there may be no vertices or attribute pointers to use.
  if (mDraws.empty() || mWarmUps == std::size(kUsualPaints) * std::size(kTextureShapes)) return false;
  // Call number 6, counted from 0, takes paint 6 / 4 = 1, Gray, and shape 6 % 4 = 2, which is 2 by
  // 3. The count goes up on the next line, after both have read it.
  const Paint paint = kUsualPaints[mWarmUps / std::size(kTextureShapes)];
  const auto [width, height] = kTextureShapes[mWarmUps++ % std::size(kTextureShapes)];
  // The image is all zeros, and each shader turns zeros into zeros, Light too, since it scales its
  // lift by alpha. The usual blends then leave the destination as it is.
  const Texture clear(Image(width, height));
  mUploader->require(clear);
  glBindTexture(GL_TEXTURE_2D, Uploader::nameOf(clear));
  glUseProgram(mPrograms[static_cast<std::size_t>(paint.shader)]);
  setBlend(paint.blend);
  // Half of a quad of the frame, in a picture that changes no pixel.
  glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, nullptr);
  return true;
}

Image Renderer::capture(const DrawList& list, Size surface) {
  Image upsideDown(pixel(surface.width), pixel(surface.height));
  const Texture target(upsideDown);
  mUploader->require(target);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Uploader::nameOf(target), 0);
  // The picture stays as opaque as a window is.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  // With the mask on alpha alone this sets alpha to 1. The mask is then reversed, so the clear in
  // draw and the blending change colours but not alpha.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  draw(list, surface);
  // The mask is context state and would otherwise stay on for the window.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glReadPixels(0, 0, upsideDown.width, upsideDown.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.rgba.data());
  // Deleting the framebuffer that is bound puts the default one back.
  glDeleteFramebuffers(1, &framebuffer);

  // GL hands rows over from the bottom up and Image starts at the top, so row 0 takes the last row
  // read.
  Image image(upsideDown.width, upsideDown.height);
  for (int y = 0; y < image.height; ++y)
    std::copy_n(upsideDown.at(0, image.height - 1 - y), image.width * 4, image.at(0, y));
  return image;
}

}  // namespace velk
