#pragma once
// The GL textures of the virtual displays. They are made in the engine's renderer on the main thread
// (as the Android side makes a display's texture in the application's GL context) and filled on the
// engine's render thread, so the main thread only hands the picture over. Textures belong to the
// renderer that made them: when its host ends or another renderer starts, they are forgotten, never
// touched again; a phone that stops before its host leaves them to the renderer, which frees them when
// it ends. Main thread only.
#include <cstdint>
#include <memory>

namespace phone {

struct DisplayFrame;

class DisplayTextures {
 public:
  DisplayTextures();
  ~DisplayTextures();
  DisplayTextures(const DisplayTextures&) = delete;
  DisplayTextures& operator=(const DisplayTextures&) = delete;

  // A texture of the size; 0 without a host, on the null renderer or off the main thread.
  std::uint32_t Create(int width, int height);
  // Queues the picture for the texture on the render thread; false when the texture is gone.
  bool Upload(std::uint32_t texture, std::shared_ptr<const DisplayFrame> picture);
  // The texture goes once the uploads queued before have run (see Collect).
  void Destroy(std::uint32_t texture);
  // Deletes the textures whose last uploads are done.
  void Collect();
  bool Holds(std::uint32_t texture) const;

  struct State;

 private:
  std::shared_ptr<State> m_State;
};

}  // namespace phone
