#pragma once

// Ownership and errors for SDL's objects. Only source files of the engine include this.

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <memory>
#include <stdexcept>
#include <string>

namespace orv {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& action)
      : std::runtime_error("cannot " + action + ": " + SDL_GetError()) {}
};

// Takes what an SDL function made, or throws why it could not.
template <class T>
SdlPtr<T> Own(T* made, const std::string& action) {
  if (!made) throw SdlError(action);
  return SdlPtr<T>(made);
}

// The graphics driver keeps some of what it sets up until the process ends. Hold one while calling it for
// that, so that the leak checker looks only at the game's own memory.
#ifdef __SANITIZE_ADDRESS__
using SystemLeftovers = __lsan::ScopedDisabler;
#else
struct SystemLeftovers {};
#endif

class SdlSubsystem {
 public:
  SdlSubsystem(Uint32 flags, const std::string& action) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) throw SdlError(action);
  }
  ~SdlSubsystem() {
    SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  Uint32 flags_;
};

}  // namespace orv
