#pragma once

#include <mutex>
#include <vector>

#include "phone/JavaValue.h"

namespace phone {

// What the PCM audio tracks ("ai.zelvo.android.diruduspaceproxy.ZVAudioTrack") of the phone played:
// every write made while a track was playing, in order, since the phone started. Thread-safe.
class AudioTrackLog {
public:
    static AudioTrackLog& Instance();
    void Clear();
    void Played(const JavaBytes& bytes);
    std::vector<JavaBytes> Writes() const;

private:
    mutable std::mutex m_Lock;
    std::vector<JavaBytes> m_Writes;
};

}  // namespace phone
