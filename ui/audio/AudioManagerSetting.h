#pragma once

#include <string>

#include "ui/audio/AudioCacheType.h"

namespace dirudu {

// The tunables of the audio managers, read from the resource "AudioManagerSetting" (a JSON object
// with these field names; a field left out keeps its default). The import options at the end
// describe how the clips were prepared and are not read at run time.
struct AudioManagerSetting {
    bool _isAutoUpdateAudioPath = true;
    int _bgmAudioPlayerNum = 3;
    int _seAudioPlayerNum = 10;
    float _bgmBaseVolume = 1.0f;
    float _seBaseVolume = 1.0f;
    bool _shouldAdjustSEVolumeRate = true;
    bool _isAutoGenerateBGMManager = true;
    bool _isAutoGenerateSEManager = true;
    // False keeps the manager across scene changes.
    bool _isDestroyBGMManager = false;
    bool _isDestroySEManager = false;
    AudioCacheType _bgmCacheType = AudioCacheType::All;
    AudioCacheType _seCacheType = AudioCacheType::All;
    bool _isReleaseBGMCache = false;
    bool _isReleaseSECache = false;

    bool _isAutoUpdateBGMSetting = true;
    bool _isAutoUpdateSESetting = true;
    bool _forceToMonoForBGM = true;
    bool _forceToMonoForSE = true;
    bool _normalizeForBGM = true;
    bool _normalizeForSE = true;
    bool _ambisonicForBGM = false;
    bool _ambisonicForSE = false;
    bool _loadInBackgroundForBGM = false;
    bool _loadInBackgroundForSE = false;
    std::string _loadTypeForBGM = "Streaming";
    std::string _loadTypeForSE = "CompressedInMemory";
    float _qualityForBGM = 0.3f;
    float _qualityForSE = 0.3f;
    std::string _compressionFormatForBGM = "Vorbis";
    std::string _compressionFormatForSE = "Vorbis";

    // The record of the running host, loaded on first use; null (logged once per host) when the
    // resource is missing or not a valid record, and then the managers cannot start.
    static const AudioManagerSetting* Entity();
};

}  // namespace dirudu
