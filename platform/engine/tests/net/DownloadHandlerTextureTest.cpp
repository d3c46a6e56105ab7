/*
 * Serves a real PNG, an HTML page and an unknown path from a local server, and checks how the
 * texture handler ends each request. A small texture is encoded, downloaded and decoded again, so
 * the pixels can be compared with the source.
 */
#include "engine/net/DownloadHandlerTexture.h"

#include <gtest/gtest.h>

#include "NetTestServer.h"
#include "engine/core/Object.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(DownloadHandlerTextureTest, DecodesImagesAndFailsOnAnythingElse) {
    Host host;
    nettest::TestServer server;
    // Unequal sides would reveal swapped dimensions, and the marked pixel in row 1 would move to
    // row 0 in a vertically flipped decode.
    Ref<Texture2D> source = Object::New<Texture2D>(3, 2, TextureFormat::RGBA32, false);
    source->SetPixel(1, 1, Color(1, 0, 0, 1));
    const auto png = source->EncodeToPNG();
    const std::string pngBody(png.begin(), png.end());
    server.server().Get("/icon.png", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(pngBody, "image/png");
    });
    server.server().Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>not an image</html>", "text/html");
    });
    server.Start();

    auto Fetch = [&](const std::string& path) {
        auto request = WebRequest::Get(server.Url(path));
        request->SetDownloadHandler(std::make_unique<DownloadHandlerTexture>());
        request->SendWebRequest();
        EXPECT_TRUE(nettest::RunFramesUntil(host, [&] { return request->isDone(); }));
        return request;
    };

    auto icon = Fetch("/icon.png");
    EXPECT_EQ(icon->result(), WebRequest::Result::Success);
    Ref<Texture2D> texture = DownloadHandlerTexture::GetContent(*icon);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixel(1, 1), Color(1, 0, 0, 1));

    // The transfer itself succeeds here; the failure comes from decoding the body, so it is
    // reported as a processing error.
    auto page = Fetch("/page");
    EXPECT_EQ(page->result(), WebRequest::Result::DataProcessingError);
    EXPECT_FALSE(DownloadHandlerTexture::GetContent(*page));

    // No route matches this path, so the server answers 404 and the status decides the result.
    auto missing = Fetch("/none.png");
    EXPECT_EQ(missing->result(), WebRequest::Result::ProtocolError);
    EXPECT_FALSE(DownloadHandlerTexture::GetContent(*missing));
}

}  // namespace
}  // namespace engine
