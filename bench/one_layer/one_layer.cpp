// Draws one window-sized picture a frame, blended, through SDL's renderer as the game sets it up, at 45
// frames a second: what a single layer of drawing costs on this machine. Every five seconds it prints its
// frame rate. Usage: orvessa-one-layer [WIDTH HEIGHT]

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr int kFramesPerSecond = 45;
constexpr double kReportSeconds = 5;

}  // namespace

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 540;
  const int height = argc > 2 ? std::atoi(argv[2]) : 960;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("one layer", 0, 0, width, height, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_Texture* picture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                                      SDL_TEXTUREACCESS_STATIC, width, height)
                                  : nullptr;
  if (!picture) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  // Half transparent stripes, so that blending has something to do.
  std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      pixels[y * width + x] = ((x / 16 + y / 16) % 2 ? 0x80406080u : 0xFF2080C0u);
  }
  SDL_UpdateTexture(picture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);

  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / kFramesPerSecond;
  Clock::time_point due = Clock::now(), counted = due;
  int frames = 0;
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 30, 20, 10, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    ++frames;
    const double seconds = std::chrono::duration<double>(Clock::now() - counted).count();
    if (seconds >= kReportSeconds) {
      std::printf("fps %.1f\n", frames / seconds);
      std::fflush(stdout);
      frames = 0;
      counted = Clock::now();
    }
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
  SDL_Quit();
  return 0;
}
