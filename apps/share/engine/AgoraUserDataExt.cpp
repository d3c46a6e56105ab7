/*
 * Formats one user's call statistics as multi-line text, with a heading for each group and one
 * indented name=value line per figure. A small builder collects everything in a single string
 * stream, so the output follows the order of the calls. The local sending figures are added only
 * for the user's own entry.
 */
#include "apps/share/engine/AgoraUserDataExt.h"

#include <sstream>

namespace dirudu {
namespace {

class Lines {
public:
    // Starts with the line break instead of ending with it, so headings have to bring their own.
    // Add("width", 640) appends a new line, a tab and width=640. Returning the builder is what
    // allows the chained calls.
    template <class T>
    Lines& Add(const char* name, const T& value) {
        m_Out << "\n\t" << name << "=" << value;
        return *this;
    }
    // Goes through RtcEnumName so that the text shows a name where Add would need a stream
    // operator for the enum type.
    template <class E>
    Lines& AddEnum(const char* name, E value) {
        m_Out << "\n\t" << name << "=" << vendor::RtcEnumName(value);
        return *this;
    }
    // Gives direct access for the headings, which take no tab or equals sign, and for fetching the
    // finished text.
    std::ostringstream& Out() { return m_Out; }

private:
    std::ostringstream m_Out;
};

}  // namespace

std::string AgoraUserDataExt::ToString() const {
    Lines text;
    text.Out() << "[share] UserDataExt: uid=" << uid;
    text.Add("txQuality", txQuality).Add("rxQuality", rxQuality);
    text.Out() << "\naudioStats:";
    const auto& a = audioStats;
    text.Add("quality", a.quality)
        .Add("networkTransportDelay", a.networkTransportDelay)
        .Add("jitterBufferDelay", a.jitterBufferDelay)
        .Add("audioLossRate", a.audioLossRate)
        .Add("numChannels", a.numChannels)
        .Add("receivedSampleRate", a.receivedSampleRate)
        .Add("receivedBitrate", a.receivedBitrate)
        .Add("totalFrozenTime", a.totalFrozenTime)
        .Add("frozenRate", a.frozenRate)
        .Add("totalActiveTime", a.totalActiveTime)
        .Add("publishDuration", a.publishDuration)
        .Add("qoeQuality", a.qoeQuality)
        .Add("qualityChangedReason", a.qualityChangedReason)
        .Add("mosValue", a.mosValue);
    text.Out() << "\nvideoStats:";
    const auto& v = videoStats;
    text.Add("delay", v.delay)
        .Add("width", v.width)
        .Add("height", v.height)
        .Add("receivedBitrate", v.receivedBitrate)
        .Add("decoderOutputFrameRate", v.decoderOutputFrameRate)
        .Add("rendererOutputFrameRate", v.rendererOutputFrameRate)
        .Add("packetLossRate", v.packetLossRate)
        .AddEnum("rxStreamType", v.rxStreamType)
        .Add("totalFrozenTime", v.totalFrozenTime)
        .Add("frozenRate", v.frozenRate)
        .Add("totalActiveTime", v.totalActiveTime)
        .Add("publishDuration", v.publishDuration);
    // Ends the last video line. For the own user the next heading starts with another line break,
    // which leaves a blank line between the received and the local figures.
    text.Out() << "\n";
    // For other users the text stops here, so the local statistics are left out instead of being
    // printed with whatever values they hold.
    if (isSelf) {
        text.Out() << "\nlocalAudioStats:";
        const auto& la = localAudioStats;
        text.Add("numChannels", la.numChannels)
            .Add("sentSampleRate", la.sentSampleRate)
            .Add("sentBitrate", la.sentBitrate)
            .Add("txPacketLossRate", la.txPacketLossRate);
        text.Out() << "\nlocalVideoStats:";
        const auto& lv = localVideoStats;
        text.Add("sentBitrate", lv.sentBitrate)
            .Add("sentFrameRate", lv.sentFrameRate)
            .Add("encoderOutputFrameRate", lv.encoderOutputFrameRate)
            .Add("rendererOutputFrameRate", lv.rendererOutputFrameRate)
            .Add("targetBitrate", lv.targetBitrate)
            .Add("targetFrameRate", lv.targetFrameRate)
            .AddEnum("qualityAdaptIndication", lv.qualityAdaptIndication)
            .Add("encodedBitrate", lv.encodedBitrate)
            .Add("encodedFrameWidth", lv.encodedFrameWidth)
            .Add("encodedFrameHeight", lv.encodedFrameHeight)
            .Add("encodedFrameCount", lv.encodedFrameCount)
            .AddEnum("codecType", lv.codecType)
            .Add("txPacketLossRate", lv.txPacketLossRate)
            .Add("captureFrameRate", lv.captureFrameRate)
            .AddEnum("captureBrightnessLevel", lv.captureBrightnessLevel);
        text.Out() << "\n";
    }
    // str() returns a copy, so the result stays valid after the local builder is destroyed.
    return text.Out().str();
}

}  // namespace dirudu
