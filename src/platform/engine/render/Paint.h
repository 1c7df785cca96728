// How a quad's pixels are coloured and mixed with what lies behind them.
#pragma once

#include <cstdint>
#include <string_view>

namespace velk {

enum class Shader : std::uint8_t { Color, Gray, Light };

// "ShaderPositionTextureColor", "ShaderPositionTextureGray" or "ShaderPositionTextureLight".
Shader shaderNamed(std::string_view name);

// The values are OpenGL's.
enum class BlendFactor : std::uint16_t {
  Zero = 0,
  One = 1,
  SrcColor = 0x300,
  OneMinusSrcColor,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstAlpha,
  OneMinusDstAlpha,
  DstColor,
  OneMinusDstColor,
};

// Colours reach the blend already multiplied by their alpha, so the usual source factor is One.
struct Blend {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

  bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal;
inline constexpr Blend kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kBlendScreen{BlendFactor::One, BlendFactor::OneMinusSrcColor};

struct Paint {
  Shader shader = Shader::Color;
  Blend blend;

  bool operator==(const Paint&) const = default;
};

}  // namespace velk
