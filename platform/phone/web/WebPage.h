#pragma once
// The web display service's record of one page: a display's or a web-view container's browser target.
// Guarded by the service's lock.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "phone/JavaObject.h"
#include "phone/display/DisplayFrame.h"
#include "phone/web/WebService.h"

namespace phone {

struct WebService::Page {
  enum class State { Opening, Ready, Failed };

  int id = 0;
  std::string key;
  int width = 0;
  int height = 0;
  std::string targetId;
  std::string sessionId;
  std::uint64_t generation = 0;
  State state = State::Opening;
  // A load was asked for: until then the target's blank start reports nothing.
  bool navigated = false;
  std::optional<std::pair<std::string, bool>> pendingSearch;
  std::string url;
  std::string loadingUrl;
  bool loading = false;
  std::string title;
  bool mobile = false;
  bool paused = false;
  JavaObject callback;
  std::vector<int> historyIds;
  int historyIndex = 0;
  int historyFirst = 0;
  std::shared_ptr<const DisplayFrame> picture;
  std::uint64_t sequence = 0;
  std::uint32_t texture = 0;
  std::uint64_t uploaded = 0;

  // A web-view container of the home (no display): its reports name the page in every call, it
  // takes the page-side bindings, and while immersive it draws stereo frames into its surface.
  bool container = false;
  // The browser has taken the page bindings' script; a container's loads wait for it.
  bool bindingsReady = false;
  int immersiveWidth = 0;
  int immersiveHeight = 0;
  int zoom = 100;
  bool inLayout = false;
  bool immersive = false;
  JavaObject dataSource;
  JavaObject drawListener;
  JavaObject surface;
  std::int32_t drawIndex = 0;
  bool drawScheduled = false;
  // An activity's own web view: no texture, every frame goes into its surface, flat until the page
  // is immersive; its touches come as a touching flag.
  bool drawsAlways = false;
  bool touching = false;
  // The side-by-side picture made from the page picture of that sequence.
  std::shared_ptr<const DisplayFrame> stereo;
  std::uint64_t stereoSequence = 0;
};

template <class V>
V WebService::PageValue(int displayId, V Page::*field, std::type_identity_t<V> otherwise) const {
  std::lock_guard lock(m_Mutex);
  auto page = Find(displayId);
  return page ? (*page).*field : otherwise;
}

}  // namespace phone
