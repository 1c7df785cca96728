// Ownership of SDL's objects. Only the engine's own code includes this.
#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <memory>

namespace velk {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

inline const std::uint8_t* rowOf(const Surface& surface, int y) {
  return static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
}

}  // namespace velk
