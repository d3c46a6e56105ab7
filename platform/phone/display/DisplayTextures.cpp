/*
 * Keeps the books of the display textures on the main thread and sends their pixels to the render
 * thread. Create enters a texture in the live map, Upload queues a picture for it, and Destroy
 * moves it to the retiring list until Collect may delete it. The two threads share a Shape per
 * texture. The calls check first that the renderer which made the textures is still the current
 * one.
 */
#include "phone/display/DisplayTextures.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <map>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/MainThread.h"
#include "engine/render/RenderSystem.h"
#include "phone/display/DisplayFrame.h"

namespace phone {

namespace {

// The size the render thread last gave a texture, and whether it has passed the texture's end.
struct Shape {
  // After Create has filled them in, width and height belong to the render thread; the main thread
  // reads just the atomic flag.
  int width = 0;
  int height = 0;
  std::atomic<bool> retired{false};
};

void UploadOnRenderThread(GLuint texture, Shape& shape, const DisplayFrame& picture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // A picture of a new size, as after a resize or a turn, needs new storage; one of the same size
  // is written into the storage already there.
  if (shape.width != picture.width || shape.height != picture.height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    shape.width = picture.width;
    shape.height = picture.height;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.rgba.data());
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  // The main context samples the texture in the next frames.
  glFlush();
}

}  // namespace

struct DisplayTextures::State {
  engine::RenderSystem* renderer = nullptr;
  engine::RenderBackend* backend = nullptr;
  std::map<std::uint32_t, std::shared_ptr<Shape>> live;
  // Textures out of the live map whose queued uploads may still be running, so their names must
  // not be deleted yet.
  std::vector<std::pair<std::uint32_t, std::shared_ptr<Shape>>> retiring;

  void Forget() {
    renderer = nullptr;
    backend = nullptr;
    live.clear();
    retiring.clear();
  }
  // Whether the renderer that made the textures still runs; forgets them when not.
  bool Valid() {
    engine::RenderSystem* now = engine::RenderSystem::Current();
    // The backend is compared too, since the names belong to it.
    if (renderer != nullptr && (now != renderer || &now->backend() != backend)) Forget();
    return renderer != nullptr;
  }
};

namespace {

// Forgets the textures of a host's renderer when the host ends (the renderer may already be gone).
struct TexturesLink : engine::HostService {
  // Weak, so that the host's service does not keep the state of an ended phone alive.
  std::vector<std::weak_ptr<DisplayTextures::State>> states;
  ~TexturesLink() override {
    for (auto& weak : states)
      if (auto state = weak.lock()) state->Forget();
  }
};

}  // namespace

DisplayTextures::DisplayTextures() : m_State(std::make_shared<State>()) {}

DisplayTextures::~DisplayTextures() = default;

std::uint32_t DisplayTextures::Create(int width, int height) {
  if (!engine::MainThread::IsMainThread()) return 0;
  engine::RenderSystem* renderer = engine::RenderSystem::Current();
  engine::Host* host = engine::Host::Current();
  if (renderer == nullptr || host == nullptr || renderer->isNull()) return 0;
  State& state = *m_State;
  // True on first use and again after a renderer has gone: the state adopts the current renderer
  // and links itself to the host's end.
  if (!state.Valid()) {
    state.renderer = renderer;
    state.backend = &renderer->backend();
    host->Service<TexturesLink>().states.push_back(m_State);
  }
  Collect();
  const std::uint32_t texture = state.backend->CreateNativeTexture(width, height);
  if (texture == 0) return 0;
  auto shape = std::make_shared<Shape>();
  shape->width = width;
  shape->height = height;
  state.live[texture] = std::move(shape);
  return texture;
}

bool DisplayTextures::Upload(std::uint32_t texture, std::shared_ptr<const DisplayFrame> picture) {
  if (!picture || !engine::MainThread::IsMainThread() || !m_State->Valid()) return false;
  auto it = m_State->live.find(texture);
  if (it == m_State->live.end()) return false;
  // The closure shares ownership of shape and picture, so both outlive a Destroy or a newer
  // picture that comes before it runs.
  m_State->renderer->renderThread().Queue(
      [texture, shape = it->second, picture = std::move(picture)](int) {
        UploadOnRenderThread(texture, *shape, *picture);
      },
      0);
  return true;
}

void DisplayTextures::Destroy(std::uint32_t texture) {
  if (!engine::MainThread::IsMainThread() || !m_State->Valid()) return;
  auto it = m_State->live.find(texture);
  if (it == m_State->live.end()) return;
  std::shared_ptr<Shape> shape = it->second;
  m_State->live.erase(it);
  // Deleting the texture here would pull it away from uploads still in the queue. The flag set by
  // the last queued closure tells Collect that they have run.
  m_State->retiring.emplace_back(texture, shape);
  // Runs after every upload queued before it.
  m_State->renderer->renderThread().Queue([shape](int) { shape->retired = true; }, 0);
}

void DisplayTextures::Collect() {
  if (!engine::MainThread::IsMainThread() || !m_State->Valid()) return;
  auto& retiring = m_State->retiring;
  for (auto it = retiring.begin(); it != retiring.end();) {
    if (!it->second->retired) {
      ++it;
      continue;
    }
    m_State->backend->DestroyNativeTexture(it->first);
    it = retiring.erase(it);
  }
}

// May forget the textures although it is const, because Valid drops those of a renderer that has
// gone.
bool DisplayTextures::Holds(std::uint32_t texture) const {
  return m_State->Valid() && m_State->live.count(texture) > 0;
}

}  // namespace phone
