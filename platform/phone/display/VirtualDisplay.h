#pragma once
// One virtual display of the launch service and the simulated app that runs in it. The geometry
// (size, rotation, off) is read and changed from any thread under the display's lock; the app and its
// canvas live on the phone's UI thread, which draws and publishes each changed picture for the texture.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "phone/display/DisplayFrame.h"

namespace phone {

class SimulatedApp;

class VirtualDisplay {
 public:
  VirtualDisplay(int id, std::string packageName, std::string kind, int width, int height, bool main);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  int Id() const { return m_Id; }
  const std::string& PackageName() const { return m_PackageName; }
  bool IsMain() const { return m_Main; }

  int Width() const;
  int Height() const;
  // Quarter turns, 0 to 3.
  int Rotation() const;
  // "x,y,z,ex,ey,ez": where the display hangs and how it is turned, as the service reports it.
  std::string Translation() const;
  bool Removed() const;
  bool IsOff() const;
  bool WantsTicks() const;

  void SetSize(int width, int height);
  void SetRotation(int rotation);
  void MarkRemoved();
  void SetOff(bool off);

  // On the phone's UI thread: start the app, hand it input, redraw after a change. Each publishes the
  // picture when it changed. Back answers false when the app was on its root screen.
  void Start();
  void Touch(int x, int y, int action);
  void Scroll(float horizontal, float vertical);
  bool Back();
  void Tick(std::int64_t epochSeconds);
  void Redraw();
  void Stop();

  // The last published picture and its number (0 before the first).
  std::shared_ptr<const DisplayFrame> Picture() const;
  std::uint64_t PictureSequence() const;

 private:
  template <class Step>
  void Draw(Step&& step);
  void Publish();

  const int m_Id;
  const std::string m_PackageName;
  const std::string m_Kind;
  const bool m_Main;

  mutable std::mutex m_Mutex;
  int m_Width;
  int m_Height;
  int m_Rotation = 0;
  bool m_Removed = false;
  bool m_Off = false;
  bool m_WantsTicks = false;
  std::shared_ptr<const DisplayFrame> m_Picture;
  std::uint64_t m_Sequence = 0;

  // The UI thread's own.
  std::unique_ptr<SimulatedApp> m_App;
  DisplayFrame m_Canvas;
  int m_CanvasRotation = 0;
  bool m_ShowsOff = false;
};

}  // namespace phone
