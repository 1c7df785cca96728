/*
 * Maps a shader's name to its enum value; an unknown name is reported and falls back to Color.
 */
#include "platform/engine/render/Paint.h"

#include "platform/base/Log.h"

namespace velk {

Shader shaderNamed(std::string_view name) {
  if (name == "ShaderPositionTextureGray") return Shader::Gray;
  if (name == "ShaderPositionTextureLight") return Shader::Light;
  if (name != "ShaderPositionTextureColor") Log::fault("No shader is named {}", name);
  return Shader::Color;
}

}  // namespace velk
