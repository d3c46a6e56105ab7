// dirudu-sound-generate: writes the sounds the home ships. Usage:
//   dirudu-sound-generate <sounds folder> <stamp file>
// The effects are short synthesised tones, 16-bit mono WAV files under <sounds>/SE; the music
// loop is MPEG-1 Layer I audio behind an ID3 tag (its subband samples are synthesised directly,
// so no encoder library is needed) under <sounds>/BGM. Each file is written to a temporary name and renamed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// One tone of an effect: a sine gliding from f0 to f1, with a 5 ms attack and a decay to its end.
struct Tone {
    double start;
    double length;
    double f0;
    double f1;
};

struct Effect {
    const char* file;
    std::vector<Tone> tones;
};

// Named by area and action; every effect the home plays is here.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        {"Overall_hover.wav", {{0.0, 0.06, 1180.0, 1260.0}}},
        {"StatusBar_Volume.wav", {{0.0, 0.08, 880.0, 880.0}}},
        {"Function_Window_appear.wav", {{0.0, 0.25, 420.0, 900.0}}},
        {"Function_Home_appear.wav", {{0.0, 0.12, 523.25, 523.25}, {0.1, 0.16, 659.25, 659.25}}},
        {"Function_Find_laser.wav", {{0.0, 0.08, 660.0, 660.0}, {0.07, 0.08, 880.0, 880.0}, {0.14, 0.12, 1320.0, 1320.0}}},
        {"Notification_Popup.wav", {{0.0, 0.14, 987.77, 987.77}, {0.12, 0.2, 783.99, 783.99}}},
        {"Notification_Confirm.wav", {{0.0, 0.09, 659.25, 659.25}, {0.08, 0.14, 987.77, 987.77}}},
        {"Notification_Cancel.wav", {{0.0, 0.09, 659.25, 659.25}, {0.08, 0.14, 440.0, 440.0}}},
        {"APP_hover_sound.wav", {{0.0, 0.05, 1480.0, 1560.0}}},
        {"APP_iconclick.wav", {{0.0, 0.05, 720.0, 640.0}}},
        {"APP_pickup.wav", {{0.0, 0.12, 500.0, 1000.0}}},
        {"APP_Hide&Place.wav", {{0.0, 0.15, 1000.0, 480.0}}},
        {"APP_bundle_delete.wav", {{0.0, 0.2, 620.0, 210.0}}},
        {"Tutorial_click_dissolve.wav", {{0.0, 0.3, 820.0, 300.0}, {0.02, 0.28, 1230.0, 450.0}}},
        // The tutorial's voice clips, as the tips file names them: a greeting and a closing chime.
        {"Tutorial_voice_hello.wav", {{0.0, 0.3, 392.0, 392.0}, {0.25, 0.3, 523.25, 523.25}, {0.5, 0.5, 659.25, 659.25}}},
        {"Tutorial_voice_finish.wav", {{0.0, 0.3, 659.25, 659.25}, {0.25, 0.3, 523.25, 523.25}, {0.5, 0.6, 783.99, 783.99}}},
        {"Scan_Successed.wav", {{0.0, 0.09, 1046.5, 1046.5}, {0.08, 0.09, 1318.5, 1318.5}, {0.16, 0.16, 1568.0, 1568.0}}},
        {"Scan_Failed.wav", {{0.0, 0.12, 220.0, 208.0}, {0.16, 0.16, 220.0, 196.0}}},
        {"delete_sound.wav", {{0.0, 0.18, 400.0, 150.0}}},
        {"gridtohelix_slide.wav", {{0.0, 0.35, 300.0, 1200.0}}},
    };
    return effects;
}

constexpr int kEffectRate = 22050;

std::vector<std::int16_t> Synthesise(const std::vector<Tone>& tones) {
    double end = 0.0;
    for (const Tone& tone : tones) end = std::max(end, tone.start + tone.length);
    std::vector<double> mix(static_cast<std::size_t>(std::ceil(end * kEffectRate)) + 1, 0.0);
    for (const Tone& tone : tones) {
        const auto first = static_cast<std::size_t>(tone.start * kEffectRate);
        const auto count = static_cast<std::size_t>(tone.length * kEffectRate);
        double phase = 0.0;
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / kEffectRate;
            const double progress = t / tone.length;
            const double frequency = tone.f0 + (tone.f1 - tone.f0) * progress;
            phase += 2.0 * kPi * frequency / kEffectRate;
            const double attack = std::min(t / 0.005, 1.0);
            const double decay = std::pow(1.0 - progress, 2.0);
            mix[first + i] += 0.35 * attack * decay * (std::sin(phase) + 0.2 * std::sin(2.0 * phase));
        }
    }
    std::vector<std::int16_t> samples(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767.0));
    return samples;
}

void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Wav(const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, 1, 2);  // mono
    PutLE(out, kEffectRate, 4);
    PutLE(out, kEffectRate * 2, 4);
    PutLE(out, 2, 2);
    PutLE(out, 16, 2);
    out += "data";
    PutLE(out, dataBytes, 4);
    for (const std::int16_t sample : samples) PutLE(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

// Writes bits most significant first.
class BitWriter {
public:
    void Put(std::uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            m_Current = static_cast<std::uint8_t>((m_Current << 1) | ((value >> i) & 1u));
            if (++m_Filled == 8) {
                m_Bytes += static_cast<char>(m_Current);
                m_Current = 0;
                m_Filled = 0;
            }
        }
    }
    std::size_t BitCount() const { return m_Bytes.size() * 8 + static_cast<std::size_t>(m_Filled); }
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
    std::uint8_t m_Current = 0;
    int m_Filled = 0;
};

// MPEG-1 Layer I, mono at 48 kHz and 64 kbit/s: 384 samples in 64-byte frames. Only the lowest
// subband (0-750 Hz) carries sound, at 15 bits a sample, which the loop's notes all fall into.
constexpr int kMusicRate = 48000;
constexpr int kSubbandRate = kMusicRate / 32;
constexpr int kFrameBits = 64 * 8;
constexpr int kBits = 15;
constexpr int kAllocation = kBits - 1;

// Scale factor index: the smallest factor 2^(1 - i/3) that still holds the peak.
int ScaleIndex(double peak) {
    int index = 0;
    while (index < 62 && std::pow(2.0, 1.0 - (index + 1) / 3.0) >= peak) ++index;
    return index;
}

// An ID3v2.3 tag with the title: players recognise MPEG audio that does not start with a
// Layer III frame by it.
std::string Id3Tag(const std::string& title) {
    std::string frame = "TIT2";
    const auto length = static_cast<std::uint32_t>(title.size() + 1);
    for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>((length >> shift) & 0xFF);
    frame += std::string(2, '\0');  // flags
    frame += '\0';                   // ISO-8859-1
    frame += title;
    std::string tag = "ID3";
    tag += '\x03';
    tag += '\0';
    tag += '\0';
    const auto size = static_cast<std::uint32_t>(frame.size());
    for (int shift = 21; shift >= 0; shift -= 7) tag += static_cast<char>((size >> shift) & 0x7F);
    return tag + frame;
}

std::string MusicLoop() {
    // Four bars of arpeggios (C, A minor, F, G), a quarter of a second a note, with the chord's
    // root held under each bar. The subband signal of band 0 is the tone itself.
    const double bars[4][4] = {{261.63, 329.63, 392.0, 523.25},
                               {220.0, 261.63, 329.63, 440.0},
                               {174.61, 220.0, 261.63, 349.23},
                               {196.0, 246.94, 293.66, 392.0}};
    const double noteLength = 0.25;
    const int total = static_cast<int>(4 * 4 * noteLength * kSubbandRate);
    std::vector<double> band(static_cast<std::size_t>(total), 0.0);
    for (int bar = 0; bar < 4; ++bar) {
        for (int note = 0; note < 4; ++note) {
            const int first = static_cast<int>((bar * 4 + note) * noteLength * kSubbandRate);
            const int count = static_cast<int>(noteLength * 2.0 * kSubbandRate);
            for (int i = 0; i < count && first + i < total; ++i) {
                const double t = static_cast<double>(i) / kSubbandRate;
                const double envelope = std::min(t / 0.01, 1.0) * std::exp(-t * 5.0);
                band[static_cast<std::size_t>(first + i)] += 0.22 * envelope * std::sin(2.0 * kPi * bars[bar][note] * t);
            }
        }
        const int first = static_cast<int>(bar * 4 * noteLength * kSubbandRate);
        const int count = static_cast<int>(4 * noteLength * kSubbandRate);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSubbandRate;
            const double envelope = std::min(t / 0.05, 1.0) * std::min((4 * noteLength - t) / 0.05, 1.0);
            band[static_cast<std::size_t>(first + i)] += 0.12 * envelope * std::sin(2.0 * kPi * bars[bar][0] / 2.0 * t);
        }
    }

    BitWriter out;
    for (int frame = 0; frame * 12 < total; ++frame) {
        const std::size_t start = out.BitCount();
        out.Put(0xFFF, 12);  // sync
        out.Put(1, 1);       // MPEG-1
        out.Put(3, 2);       // Layer I
        out.Put(1, 1);       // no CRC
        out.Put(2, 4);       // 64 kbit/s
        out.Put(1, 2);       // 48 kHz
        out.Put(0, 1);       // no padding
        out.Put(0, 1);       // private
        out.Put(3, 2);       // single channel
        out.Put(0, 2);       // mode extension
        out.Put(0, 1);       // copyright
        out.Put(1, 1);       // original
        out.Put(0, 2);       // no emphasis
        for (int subband = 0; subband < 32; ++subband) out.Put(subband == 0 ? kAllocation : 0, 4);
        double peak = 0.0;
        for (int s = 0; s < 12; ++s) {
            const int at = frame * 12 + s;
            if (at < total) peak = std::max(peak, std::abs(band[static_cast<std::size_t>(at)]));
        }
        const int scaleIndex = ScaleIndex(peak);
        const double scale = std::pow(2.0, 1.0 - scaleIndex / 3.0);
        out.Put(static_cast<std::uint32_t>(scaleIndex), 6);
        // Levels are 2m / (2^nb - 1); the code is m - 1 with its top bit inverted.
        const int limit = (1 << (kBits - 1)) - 1;
        for (int s = 0; s < 12; ++s) {
            const int at = frame * 12 + s;
            const double value = at < total ? band[static_cast<std::size_t>(at)] / scale : 0.0;
            const int m = std::clamp(static_cast<int>(std::lround(value * ((1 << kBits) - 1) / 2.0)), -limit, limit);
            out.Put(static_cast<std::uint32_t>(m - 1 + (1 << (kBits - 1))), kBits);
        }
        while (out.BitCount() - start < static_cast<std::size_t>(kFrameBits)) out.Put(0, 1);
    }
    return Id3Tag("Tutorial BG") + out.Bytes();
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "dirudu-sound-generate: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::fprintf(stderr, "dirudu-sound-generate: cannot write %s: %s\n", path.c_str(), error.message().c_str());
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dirudu-sound-generate <sounds folder> <stamp file>\n");
        return 2;
    }
    const std::filesystem::path sounds = argv[1];
    for (const Effect& effect : Effects())
        if (!WriteFile(sounds / "SE" / effect.file, Wav(Synthesise(effect.tones)))) return 1;
    if (!WriteFile(sounds / "BGM" / "Tutorial_BG.mp3", MusicLoop())) return 1;
    return WriteFile(argv[2], "") ? 0 : 1;
}
