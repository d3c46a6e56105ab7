// dirudu-media-generate: writes the live channels' test streams and icons the services serve, and
// the riding routes' videos and covers.
// Usage: dirudu-media-generate <media fixture folder> <stamp file> [<riding fixture folder>]
// Each channel gets a short 720p HLS stream (live/<name>/index.m3u8 with its MPEG-TS segments) of
// a moving bar over its own colour, which the players loop, and a small PNG icon (icons/<name>.png).
// Each catalogue film gets a longer 360p HLS stream (films/<name>/index.m3u8); its poster
// (posters/<name>.png) is drawn by dirudu-picture-generate.
// Each route gets a short road ride at 480p and 1080p (videos/<name>_480p.mp4, _1080p.mp4) and a
// PNG cover (covers/<name>.png). The online-video player page's clip is a short VP9 WebM
// (youtube/clip.webm), which a headless web engine decodes. Every file is written under a temporary name and renamed.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "imaging/ImageCodec.h"
#include "vendor/media_codec/Mp4Recorder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFramesPerSecond = 25;
// Three seconds at 25 frames a second.
constexpr int kFrames = 75;
constexpr int kIconSize = 128;

// A named picture colour, shared by channels, films, adverts and the clip. For streams and icons
// the name becomes the folder or file name, so it must be unique within its list and valid in a
// path.
struct Channel {
    const char* name;
    std::uint8_t red, green, blue;
};

constexpr Channel kChannels[] = {
    {"bloody", 150, 20, 30}, {"bloody2", 110, 40, 90}, {"contv", 30, 90, 160}, {"realmadrid", 200, 170, 40}};

// The catalogue's films (media/films.json names them).
constexpr Channel kFilms[] = {{"harbour", 40, 120, 150}, {"comet", 90, 60, 170}, {"cellar", 120, 30, 20}};

// The advert exchange's clips (adverts/<name>/index.m3u8).
constexpr Channel kAdverts[] = {{"spring", 200, 120, 30}, {"bolt", 40, 170, 90}};

// What a stream is made of, and where it goes.
struct StreamShape {
    // Subfolder of the media folder; each entry of the list gets its own folder below it.
    const char* folder;
    // At least two frames are needed, because Draw divides by frames - 1.
    int width, height, frames;
};
constexpr StreamShape kLiveShape{"live", kWidth, kHeight, kFrames};
// 40 * 25 = 1000 frames, so 40 seconds; the adverts' 12 * 25 = 300 frames last 12 seconds.
constexpr StreamShape kFilmShape{"films", 640, 360, 40 * kFramesPerSecond};
constexpr StreamShape kAdvertShape{"adverts", 640, 360, 12 * kFramesPerSecond};

// Fills the whole buffer, alpha included, so callers can reuse one buffer for successive frames.
// It must already hold width * height * 4 bytes.
void Draw(std::vector<std::uint8_t>& rgba, int frame, const Channel& channel, const StreamShape& shape) {
    const int width = shape.width, height = shape.height, bar = width / 8;
    // The bar goes from the left edge in the first frame to the right edge in the last. At 1280
    // pixels and 75 frames the bar is 160 wide: frame 0 gives 0, frame 37 gives 560 and frame 74
    // gives 1120, where its right side meets the edge.
    const int barX = frame * (width - bar) / (shape.frames - 1);
    for (int y = 0; y < height; ++y) {
        // Brightness rises from 0.55 in the top row to just under 1 at the bottom, so a scaled
        // colour still fits its byte.
        const float shade = 0.55f + 0.45f * static_cast<float>(y) / height;
        std::uint8_t* row = &rgba[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 4;
            const bool inBar = x >= barX && x < barX + bar && y > height / 4 && y < height * 3 / 4;
            pixel[0] = inBar ? 240 : static_cast<std::uint8_t>(channel.red * shade);
            pixel[1] = inBar ? 240 : static_cast<std::uint8_t>(channel.green * shade);
            pixel[2] = inBar ? 240 : static_cast<std::uint8_t>(channel.blue * shade);
            pixel[3] = 255;
        }
    }
}

// Returns false so that a caller can report and give up in one statement, as in "return ok ||
// Fail(...)".
bool Fail(const std::string& what) {
    std::fprintf(stderr, "dirudu-media-generate: %s\n", what.c_str());
    return false;
}

// Copies the MP4's packets into HLS segments of about two seconds each, as a finished playlist.
bool Remux(const fs::path& mp4, const fs::path& folder) {
    // The stream is copied, not encoded again. After the input is open, failures only clear ok and
    // skip the remaining work, so that the releases at the end are reached on each path.
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, mp4.c_str(), nullptr, nullptr) < 0) return Fail("cannot open " + mp4.string());
    // Exactly one stream is required, because everything below reads stream 0 and labels each
    // packet with index 0.
    bool ok = avformat_find_stream_info(input, nullptr) >= 0 && input->nb_streams == 1;
    AVFormatContext* output = nullptr;
    const fs::path playlist = folder / "index.m3u8";
    if (ok) ok = avformat_alloc_output_context2(&output, nullptr, "hls", playlist.c_str()) >= 0 && output;
    AVStream* stream = ok ? avformat_new_stream(output, nullptr) : nullptr;
    if (stream) ok = avcodec_parameters_copy(stream->codecpar, input->streams[0]->codecpar) >= 0;
    AVDictionary* options = nullptr;
    const std::string segments = (folder / "seg%03d.ts").string();
    // Cuts fall on key frames, so two seconds is a target, not an exact length. List size 0 keeps
    // each segment in the playlist instead of just the latest ones, and "vod" marks it as
    // complete, so players can loop it.
    av_dict_set(&options, "hls_time", "2", 0);
    av_dict_set(&options, "hls_list_size", "0", 0);
    av_dict_set(&options, "hls_playlist_type", "vod", 0);
    av_dict_set(&options, "hls_segment_filename", segments.c_str(), 0);
    if (ok && stream) {
        // The tag copied from the MP4 belongs to that container; zero lets the muxer choose one
        // that suits its own.
        stream->codecpar->codec_tag = 0;
        // Only a proposal: writing the header may replace the output's time base. The packets are
        // therefore rescaled with the value read afterwards. The hls muxer opens the playlist and
        // segments itself, so no avio_open is needed.
        stream->time_base = input->streams[0]->time_base;
        ok = avformat_write_header(output, &options) >= 0;
    } else {
        // Catches the case where the output exists but the new stream could not be made, which
        // leaves ok true until here.
        ok = false;
    }
    // Writing the header leaves unused options in the dictionary, so it is freed whether or not
    // the header was written.
    av_dict_free(&options);
    AVPacket* packet = av_packet_alloc();
    while (ok && av_read_frame(input, packet) >= 0) {
        av_packet_rescale_ts(packet, input->streams[0]->time_base, stream->time_base);
        packet->stream_index = 0;
        // The call takes over the packet's data even when it fails, so the unref below finds an
        // empty packet and does no harm.
        ok = av_interleaved_write_frame(output, packet) >= 0;
        av_packet_unref(packet);
    }
    if (ok) ok = av_write_trailer(output) >= 0;
    av_packet_free(&packet);
    if (output) avformat_free_context(output);
    avformat_close_input(&input);
    return ok || Fail("cannot write the stream of " + folder.string());
}

bool WriteStream(const fs::path& mediaFolder, const Channel& channel, const StreamShape& shape) {
    // The stream is built in a sibling folder and takes its final name only when complete, so a
    // failed encode or remux leaves an earlier stream in place.
    const fs::path final = mediaFolder / shape.folder / channel.name;
    const fs::path building = mediaFolder / shape.folder / (std::string(channel.name) + ".building");
    std::error_code ec;
    // Clears what an interrupted run left behind. Its error is overwritten by the next call, which
    // is the one that decides.
    fs::remove_all(building, ec);
    fs::create_directories(building, ec);
    if (ec) return Fail("cannot create " + building.string());
    const fs::path mp4 = building / "source.mp4";
    vendor::Mp4Recorder recorder;
    std::string error;
    if (!recorder.Open(mp4, shape.width, shape.height, kFramesPerSecond, &error)) return Fail(error);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(shape.width) * shape.height * 4);
    for (int frame = 0; frame < shape.frames; ++frame) {
        Draw(rgba, frame, channel, shape);
        if (!recorder.Write(rgba.data(), shape.width, shape.height, &error)) return Fail(error);
    }
    // The recorder must be closed before Remux opens the same file, as an MP4 is complete only
    // once it has been finished.
    if (!recorder.Close(&error)) return Fail(error);
    if (!Remux(mp4, building)) return false;
    // The intermediate MP4 goes before the rename, so the published folder holds just the playlist
    // and its segments.
    fs::remove(mp4, ec);
    // A folder cannot be renamed onto one that has content, so the old stream is removed first.
    // The result rests on the rename alone, which sets ec anew.
    fs::remove_all(final, ec);
    fs::rename(building, final, ec);
    return !ec || Fail("cannot rename " + building.string());
}

bool WriteIcon(const fs::path& mediaFolder, const Channel& channel, const char* folderName) {
    imaging::Image icon;
    icon.width = kIconSize;
    icon.height = kIconSize;
    icon.channels = 4;
    icon.pixels.resize(static_cast<std::size_t>(kIconSize) * kIconSize * 4);
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            std::uint8_t* pixel = &icon.pixels[(static_cast<std::size_t>(y) * kIconSize + x) * 4];
            // A filled white disc of radius 40 around (64, 64), the centre of a 128-pixel icon:
            // (103, 64) gives 1521 and is inside, (104, 64) gives 1600 and is outside. The centre
            // is written out, so it must follow any change of kIconSize.
            const bool ring = (x - 64) * (x - 64) + (y - 64) * (y - 64) < 40 * 40;
            pixel[0] = ring ? 255 : channel.red;
            pixel[1] = ring ? 255 : channel.green;
            pixel[2] = ring ? 255 : channel.blue;
            pixel[3] = 255;
        }
    std::string error;
    const auto png = imaging::ImageCodec::EncodePng(icon, &error);
    if (!png) return Fail(error);
    const fs::path folder = mediaFolder / folderName;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / (std::string(channel.name) + ".png");
    const fs::path partial = folder / (std::string(channel.name) + ".png.part");
    {
        // The inner block closes the stream, which writes out its buffer, before the file is
        // renamed.
        std::ofstream out(partial, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        if (!out) return Fail("cannot write " + partial.string());
    }
    fs::rename(partial, file, ec);
    return !ec || Fail("cannot rename " + partial.string());
}

// A route: a road running towards the horizon under the route's own sky.
struct Route {
    const char* name;
    // The sky's colour; road and grass look the same on each route.
    std::uint8_t red, green, blue;
    // Two seconds, or eight for the river route, which lasts while a ride is shared and followed
    // and comes in 480p alone, light enough to decode for two riders at once.
    int frames;
    bool fullHd;
};

constexpr Route kRoutes[] = {{"alps", 90, 150, 220, 50, true}, {"fuji", 230, 150, 110, 50, true}, {"rhine", 70, 130, 200, 200, false}};
constexpr int kCoverWidth = 320;
constexpr int kCoverHeight = 180;

// Draws a frame from its number alone, with sizes relative to the picture, so videos of either
// resolution and the cover share it. Each byte is written, so the buffer may be reused.
void DrawRoad(std::vector<std::uint8_t>& rgba, int width, int height, int frame, const Route& route) {
    // Two fifths of the picture are sky: 192 of 480 rows.
    const int horizon = height * 2 / 5;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &rgba[static_cast<std::size_t>(y) * width * 4];
        // Distance along the road grows towards the horizon; the stripes move towards the rider.
        const float depth = y > horizon ? static_cast<float>(height - horizon) / static_cast<float>(y - horizon + 1) : 0.0f;
        // Rows with an even whole part are stripes. In the bottom row depth is 1: frame 0 gives 4,
        // a stripe; frame 3 gives 5.2, none; frame 5 gives 6, a stripe again. The pattern thus
        // repeats every five frames, a fifth of a second. As the frame number grows, the same sum
        // is reached at a smaller depth, so further down.
        const bool stripe = y > horizon && static_cast<int>(depth * 4.0f + static_cast<float>(frame) * 0.4f) % 2 == 0;
        // Half the road's width as a share of the picture: close to 0.45 at the bottom, shrinking
        // towards 0 at the horizon.
        const float halfRoad = y > horizon ? 0.45f * static_cast<float>(y - horizon) / static_cast<float>(height - horizon) : 0.0f;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 4;
            const float u = static_cast<float>(x) / static_cast<float>(width) - 0.5f;
            if (y <= horizon) {
                const float shade = 0.6f + 0.4f * static_cast<float>(y) / static_cast<float>(horizon + 1);
                pixel[0] = static_cast<std::uint8_t>(route.red * shade);
                pixel[1] = static_cast<std::uint8_t>(route.green * shade);
                pixel[2] = static_cast<std::uint8_t>(route.blue * shade);
            } else if (u > -halfRoad && u < halfRoad) {
                // The centre line takes 4% of the road's width, so it narrows with the road, and
                // appears only in stripe rows, which breaks it into dashes.
                const bool line = u > -halfRoad * 0.04f && u < halfRoad * 0.04f && stripe;
                pixel[0] = pixel[1] = pixel[2] = line ? 235 : 70;
            } else {
                pixel[0] = stripe ? 60 : 50;
                pixel[1] = stripe ? 140 : 120;
                pixel[2] = 50;
            }
            pixel[3] = 255;
        }
    }
}

bool WriteRouteVideo(const fs::path& folder, const Route& route, const char* resolution, int width, int height) {
    std::error_code ec;
    fs::create_directories(folder / "videos", ec);
    // For example "alps_480p.mp4".
    const std::string name = std::string(route.name) + "_" + resolution + ".mp4";
    const fs::path file = folder / "videos" / name;
    const fs::path partial = folder / "videos" / (name + ".part.mp4");
    vendor::Mp4Recorder recorder;
    std::string error;
    if (!recorder.Open(partial, width, height, kFramesPerSecond, &error)) return Fail(error);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int frame = 0; frame < route.frames; ++frame) {
        DrawRoad(rgba, width, height, frame, route);
        if (!recorder.Write(rgba.data(), width, height, &error)) return Fail(error);
    }
    // The file gets its final name only after the recorder has finished it; a failure before that
    // leaves an earlier video untouched.
    if (!recorder.Close(&error)) return Fail(error);
    fs::rename(partial, file, ec);
    return !ec || Fail("cannot rename " + partial.string());
}

bool WriteCover(const fs::path& folder, const Route& route) {
    imaging::Image cover;
    cover.width = kCoverWidth;
    cover.height = kCoverHeight;
    cover.channels = 4;
    cover.pixels.resize(static_cast<std::size_t>(kCoverWidth) * kCoverHeight * 4);
    // Frame 0 makes the cover show the same scene as the ride's first picture.
    DrawRoad(cover.pixels, kCoverWidth, kCoverHeight, 0, route);
    std::string error;
    const auto png = imaging::ImageCodec::EncodePng(cover, &error);
    if (!png) return Fail(error);
    std::error_code ec;
    fs::create_directories(folder / "covers", ec);
    const fs::path file = folder / "covers" / (std::string(route.name) + ".png");
    const fs::path partial = folder / "covers" / (std::string(route.name) + ".png.part");
    {
        std::ofstream out(partial, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        if (!out) return Fail("cannot write " + partial.string());
    }
    fs::rename(partial, file, ec);
    return !ec || Fail("cannot rename " + partial.string());
}

// The online-video player page's clip: two seconds of a bar crossing its colour, VP9 in WebM.
constexpr Channel kClip{"clip", 200, 30, 30};
// Both sides are even, as WriteClip stores colour at half the width and height.
constexpr StreamShape kClipShape{"youtube", 320, 180, 2 * kFramesPerSecond};

bool WriteClip(const fs::path& mediaFolder) {
    const fs::path folder = mediaFolder / kClipShape.folder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path target = folder / "clip.webm";
    const fs::path temporary = folder / "clip.webm.part";
    // Looked up before anything is allocated, so this return has nothing to release. An FFmpeg
    // build may lack this encoder.
    const AVCodec* codec = avcodec_find_encoder_by_name("libvpx-vp9");
    if (!codec) return Fail("no VP9 encoder (libvpx-vp9) in this FFmpeg");
    AVFormatContext* output = nullptr;
    // The format is named outright because the ".part" ending does not reveal it.
    if (avformat_alloc_output_context2(&output, nullptr, "webm", temporary.c_str()) < 0 || !output)
        return Fail("cannot make a WebM muxer");
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    AVStream* stream = avformat_new_stream(output, nullptr);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    const int width = kClipShape.width, height = kClipShape.height;
    bool ok = encoder && stream && frame && packet;
    if (ok) {
        encoder->width = width;
        encoder->height = height;
        encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick is one frame, so the loop below can use the frame number as timestamp.
        encoder->time_base = AVRational{1, kFramesPerSecond};
        encoder->framerate = AVRational{kFramesPerSecond, 1};
        encoder->bit_rate = 200000;
        encoder->gop_size = kFramesPerSecond;
        // Some containers keep the codec's header in their own. The encoder must know this before
        // it is opened, as with the speed options below.
        if (output->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(encoder->priv_data, "deadline", "realtime", 0);
        av_opt_set_int(encoder->priv_data, "cpu-used", 8, 0);
        // The parameters are copied after opening, since the encoder may fill in header data at
        // that point.
        ok = avcodec_open2(encoder, codec, nullptr) >= 0 && avcodec_parameters_from_context(stream->codecpar, encoder) >= 0;
    }
    if (ok) {
        stream->time_base = encoder->time_base;
        // Unlike the hls muxer, this one writes to a file the caller opens and closes. The header
        // may change the stream's time base: with WebM's milliseconds, frame 1 moves from tick 1
        // to 40 in drain.
        ok = avio_open(&output->pb, temporary.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(output, nullptr) >= 0;
    }
    if (ok) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        // The buffer's size follows from the format, width and height, so they are set first.
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    // Writes out the packets the encoder has ready. EAGAIN means it wants another frame and EOF
    // that it has been flushed; both end the call with ok unchanged, while other errors clear it
    // and so stop the encoding loop.
    auto drain = [&]() {
        while (ok) {
            const int got = avcodec_receive_packet(encoder, packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
            if (got < 0) {
                ok = false;
                return;
            }
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            ok = av_interleaved_write_frame(output, packet) >= 0;
        }
    };
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int i = 0; ok && i < kClipShape.frames; ++i) {
        Draw(rgba, i, kClip, kClipShape);
        // The encoder may still hold the previous picture's buffer; this gives the frame its own
        // copy in that case, so drawing does not alter a picture awaiting encoding.
        ok = av_frame_make_writable(frame) >= 0;
        for (int y = 0; ok && y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                const int r = pixel[0], g = pixel[1], b = pixel[2];
                // Integer conversion to limited-range luma, 16 to 235: the bar's 240, 240, 240
                // gives (52800 + 128) / 256 + 16 = 222. Rows are addressed by linesize, which may
                // exceed the width through padding.
                frame->data[0][y * frame->linesize[0] + x] = static_cast<std::uint8_t>((66 * r + 129 * g + 25 * b + 128) / 256 + 16);
                // Colour is kept once per 2 x 2 block, taken from its top left pixel. For grey the
                // weights cancel out and both values are 128.
                if (x % 2 == 0 && y % 2 == 0) {
                    frame->data[1][y / 2 * frame->linesize[1] + x / 2] = static_cast<std::uint8_t>((-38 * r - 74 * g + 112 * b + 128) / 256 + 128);
                    frame->data[2][y / 2 * frame->linesize[2] + x / 2] = static_cast<std::uint8_t>((112 * r - 94 * g - 18 * b + 128) / 256 + 128);
                }
            }
        frame->pts = i;
        if (ok) ok = avcodec_send_frame(encoder, frame) >= 0;
        drain();
    }
    // A null frame tells the encoder that no more will come; the drain after it collects the
    // packets still held back, which must be written before the trailer.
    if (ok) ok = avcodec_send_frame(encoder, nullptr) >= 0;
    drain();
    if (ok) ok = av_write_trailer(output) >= 0;
    // The file belongs to this function, not to the context, so it is closed before the context is
    // freed, also after a failure.
    if (output && output->pb) avio_closep(&output->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    avformat_free_context(output);
    if (!ok) return Fail("cannot write " + target.string());
    fs::rename(temporary, target, ec);
    return ec ? Fail("cannot rename " + temporary.string()) : true;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 a step that failed; the first failure ends the run.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: dirudu-media-generate <media fixture folder> <stamp file> [<riding fixture folder>]\n");
        return 2;
    }
    av_log_set_level(AV_LOG_ERROR);
    const fs::path folder = argv[1];
    for (const Channel& channel : kChannels)
        if (!WriteStream(folder, channel, kLiveShape) || !WriteIcon(folder, channel, "icons")) return 1;
    for (const Channel& film : kFilms)
        if (!WriteStream(folder, film, kFilmShape)) return 1;
    for (const Channel& advert : kAdverts)
        if (!WriteStream(folder, advert, kAdvertShape)) return 1;
    if (!WriteClip(folder)) return 1;
    if (argc == 4) {
        const fs::path riding = argv[3];
        // A width of 854 is 480 * 16 / 9 = 853.3 brought to an even number. Routes without fullHd
        // skip the second video but still get their cover.
        for (const Route& route : kRoutes)
            if (!WriteRouteVideo(riding, route, "480p", 854, 480) ||
                (route.fullHd && !WriteRouteVideo(riding, route, "1080p", 1920, 1080)) ||
                !WriteCover(riding, route))
                return 1;
    }
    // Written last, so a failed run does not renew the stamp.
    std::ofstream(argv[2]) << "media fixtures written\n";
    return 0;
}
