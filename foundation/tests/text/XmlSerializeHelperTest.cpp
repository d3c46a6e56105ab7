/*
 * Round-trips a small structure through the XML helper and checks its exact output, its handling
 * of bad input and the asset path of ZelvoTool. WriteXml and ReadXml describe how StepConfig maps
 * to elements, and the helper adds the declaration, the encoding name and the error handling
 * around them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "foundation/text/XmlSerializeHelper.h"
#include "foundation/text/ZelvoTool.h"

namespace dirudu::xml_test {

struct StepConfig {
    std::string Name;
    std::vector<int> Delays;
};

// The element names here must match those in ReadXml, or a round trip would silently lose values.
void WriteXml(pugi::xml_node parent, const StepConfig& config) {
    pugi::xml_node root = parent.append_child("StepConfig");
    root.append_child("Name").text() = config.Name.c_str();
    pugi::xml_node delays = root.append_child("Delays");
    for (int delay : config.Delays) delays.append_child("int").text() = delay;
}

void ReadXml(const pugi::xml_document& document, StepConfig& config) {
    pugi::xml_node root = document.child("StepConfig");
    // A foreign root is reported by throwing; the helper turns this into an empty result and a log
    // entry.
    if (!root) throw std::runtime_error("<StepConfig> was not expected.");
    config.Name = root.child("Name").text().as_string();
    // Appends without clearing, so config should arrive with no delays. A missing list simply adds
    // none, and a missing Name reads as empty text.
    for (pugi::xml_node delay : root.child("Delays").children("int")) config.Delays.push_back(delay.text().as_int());
}

TEST(XmlSerializeHelper, RoundTripsAnIndentedDocument) {
    // The name holds characters that XML must escape, so the test covers both escaping and
    // unescaping.
    const StepConfig config{"intro & <welcome>", {1, 2}};
    const std::string xml = XmlSerializeHelper::Serialize(config);
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<StepConfig>\n"
              "  <Name>intro &amp; &lt;welcome&gt;</Name>\n"
              "  <Delays>\n"
              "    <int>1</int>\n"
              "    <int>2</int>\n"
              "  </Delays>\n"
              "</StepConfig>");
    std::optional<StepConfig> back = XmlSerializeHelper::DeSerialize<StepConfig>(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, config.Name);
    EXPECT_EQ(back->Delays, config.Delays);
    EXPECT_NE(XmlSerializeHelper::Serialize(config, TextEncoding::Unicode).find("encoding=\"utf-16\""), std::string::npos);
    EXPECT_THROW(XmlSerializeHelper::Serialize(static_cast<const StepConfig*>(nullptr)), std::invalid_argument);
}

TEST(XmlSerializeHelper, SchemaNamespaceDeclarationsAreRemoved) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Root");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    // The removed declarations leave their separating spaces behind: one for each of the two, plus
    // the one before the slash, makes three.
    EXPECT_EQ(XmlSerializeHelper::SaveDocument(document, TextEncoding::UTF8),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root   />");
}

TEST(XmlSerializeHelper, MalformedOrUnfittingXmlGivesNothingAndLogs) {
    engine::Host host;
    dirudu::testing::LogCapture log;
    EXPECT_FALSE(XmlSerializeHelper::DeSerialize<StepConfig>("<StepConfig><Name>x</StepConfig>"));
    EXPECT_FALSE(XmlSerializeHelper::DeSerialize<StepConfig>("<Other/>"));
    EXPECT_FALSE(XmlSerializeHelper::DeSerialize<StepConfig>(""));
    // A mismatched closing tag, a wrong root and empty text each log one error, so a failure is
    // neither silent nor reported twice.
    EXPECT_EQ(log.CountStartingWith(engine::LogType::Error, "Exception:"), 3);
}

TEST(ZelvoTool, StreamingAssetsAreInsideThePackage) {
    engine::Host host;
    EXPECT_EQ(ZelvoTool::GetStreamingAssetsPath(), "jar:file://" + engine::Application::dataPath() + "!/assets");
}

}  // namespace dirudu::xml_test
