#pragma once

namespace engine {

// The encoding of audio data, as callers name it when loading a clip. The data decides in the
// end: WAV, Ogg Vorbis and MPEG audio decode whatever the type says; VAG does not decode here.
enum class AudioType { UNKNOWN = 0, AIFF = 2, MPEG = 13, OGGVORBIS = 14, WAV = 20, VAG = 23 };

}  // namespace engine
