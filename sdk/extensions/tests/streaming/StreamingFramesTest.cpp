/*
 * Checks the byte and text formats without a connection: NetworkSession::Pack puts a header of
 * length and type before a payload, MessagePacker joins the parts of such a payload, and the
 * serializer turns the JSON in it into records and back. The expected bytes are written out by
 * hand, so a change on the packing side cannot hide behind a matching change on the reading side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/extensions/streaming/JsonSerializer.h"
#include "sdk/extensions/streaming/MessagePacker.h"
#include "sdk/extensions/streaming/NetworkSession.h"
#include "sdk/extensions/streaming/SessionRecords.h"

namespace dirudu {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(StreamingFramesTest, AFrameIsItsTotalLengthAndTypeLittleEndianThenThePayload) {
    const Bytes tenJsonBytes = {'{', '"', 'a', '"', ':', '1', '2', '3', '4', '}'};
    Bytes request;
    MessagePacker idPacker;
    // The packed request is 8 bytes of id and 10 of JSON, which with the 4 header bytes makes 22,
    // or 0x16. The id goes out lowest byte first, from 0x08 to 0x01.
    idPacker.Add(std::uint64_t{0x0102030405060708}).Add(tenJsonBytes);
    request = idPacker.Package();
    const struct {
        MessageType Type;
        const Bytes* Payload;
        // The expected start of the frame, not all of it: in the last case it covers 12 of 22
        // bytes, the header and the id, and Length accounts for the JSON.
        Bytes Head;
        std::size_t Length;
    } cases[] = {
        {MessageType::EnterRoom, nullptr, {0x04, 0x00, 0x04, 0x00}, 4},
        {MessageType::HeartBeat, nullptr, {0x04, 0x00, 0x03, 0x00}, 4},
        {MessageType::ExitRoom, nullptr, {0x04, 0x00, 0x05, 0x00}, 4},
        {MessageType::MessageSynchronization, &request, {0x16, 0x00, 0x07, 0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}, 22},
    };
    for (const auto& c : cases) {
        const Bytes frame = NetworkSession::Pack(c.Type, c.Payload);
        ASSERT_EQ(frame.size(), c.Length) << ToString(c.Type);
        EXPECT_EQ(Bytes(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(c.Head.size())), c.Head) << ToString(c.Type);
    }
}

TEST(StreamingFramesTest, APayloadTheLengthFieldCannotHoldGivesNoFrame) {
    // The length is 16 bits wide and includes the 4 header bytes, so the largest payload is 65535
    // - 4 = 65531 bytes. One byte more makes 65536, which would be stored as 0, so Pack returns an
    // empty frame.
    const Bytes largest(NetworkSession::MaxPayloadBytes, 0x55);
    const Bytes frame = NetworkSession::Pack(MessageType::MessageSynchronization, &largest);
    ASSERT_EQ(frame.size(), 65535u);
    EXPECT_EQ(MessagePacker::ReadUInt16(frame.data()), 65535);
    const Bytes tooLong(NetworkSession::MaxPayloadBytes + 1, 0x55);
    EXPECT_TRUE(NetworkSession::Pack(MessageType::MessageSynchronization, &tooLong).empty())
        << "its length would wrap round to a short frame";
}

TEST(StreamingFramesTest, TheRecordsReadTheirWireKeysAndAMissingKeyIsFalse) {
    const JsonSerializer& serializer = SerializerFactory::Create();
    auto bytes = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
    EXPECT_TRUE(serializer.Deserialize<EnterRoomData>(bytes(R"({"result":true})")).result);
    EXPECT_FALSE(serializer.Deserialize<EnterRoomData>(bytes(R"({})")).result);
    // This record's key is Suc with a capital, unlike the result of the one above.
    EXPECT_TRUE(serializer.Deserialize<ExitRoomData>(bytes(R"({"Suc":true})")).Suc);
    const CameraParam param =
        serializer.Deserialize<CameraParam>(bytes(R"({"fov":{"left":0.5,"right":0.75,"top":0.25,"bottom":0.125}})"));
    // These fractions are exact in binary, so both the text and the equality after the round trip
    // can be compared without a tolerance.
    EXPECT_EQ(param.fov.ToString(), "0.5 0.75 0.25 0.125");
    EXPECT_EQ(serializer.Deserialize<CameraParam>(serializer.Serialize(param)).fov.right, 0.75);
}

}  // namespace
}  // namespace dirudu
