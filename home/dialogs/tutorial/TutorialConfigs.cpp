/*
 * Turns parsed XML documents into the tutorial's lists of records. Each ReadXml checks the root
 * element, walks its children of one name and appends a record for each, so other elements are
 * ignored and entries already in the list stay. A wrong root or an unknown enumeration name
 * throws.
 */
#include "home/dialogs/tutorial/TutorialConfigs.h"

#include <array>
#include <stdexcept>
#include <utility>


namespace dirudu {
namespace {

pugi::xml_node Root(const pugi::xml_document& document, const char* name) {
    pugi::xml_node root = document.child(name);
    // pugixml returns a null node for a missing child, and walking it yields nothing; without this
    // test a wrong document would read as an empty configuration.
    if (!root) throw std::runtime_error(std::string("There is an error in XML document: <") + name + "> was expected.");
    return root;
}

std::string Attribute(const pugi::xml_node& element, const char* name) {
    // For a missing attribute pugixml's as_string gives an empty string, not a null pointer.
    return element.attribute(name).as_string();
}

// Enumerations are written by member name; an empty or missing attribute is the first member.
template <class E, std::size_t N>
E EnumAttribute(const pugi::xml_node& element, const char* name, const std::array<const char*, N>& members) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return static_cast<E>(0);
    const std::string value = attribute.as_string();
    // The match is exact and case-sensitive, and the position found becomes the enumeration value:
    // "Words_NoTitle" is at index 2, which is TipsType::Words_NoTitle.
    for (std::size_t index = 0; index < N; ++index)
        if (value == members[index]) return static_cast<E>(index);
    throw std::runtime_error("Instance validation error: '" + value + "' is not a valid value for " + name + ".");
}

// The names must stand in the order of the enumeration's values; a swapped pair would compile and
// give the wrong type.
constexpr std::array<const char*, 4> k_TipsTypes{"Voice", "Words", "Words_NoTitle", "VoiceAndWords"};
constexpr std::array<const char*, 3> k_FollowModes{"SixDof", "ThreeDof", "ZeroDof"};

}  // namespace

std::string TutorialItem::ToString() const {
    return "id:" + id + " TutorialList:" + TutorialList + " param:" + param;
}

std::string TutorialNodeInfo::ToString() const {
    return "id:" + id + " Tutorialype:" + tutorialType + " tipID:" + tipID;
}

std::string TutorialTips::ToString() const {
    return "id:" + id + " message:" + message + " voice:" + voice + " position:" + position;
}

void ReadXml(const pugi::xml_document& document, TutorialConfig& config) {
    for (pugi::xml_node element : Root(document, "TutorialConfig").children("TutorialItem")) {
        config.itemList.push_back(
            {Attribute(element, "ID"), Attribute(element, "TutorialList"), Attribute(element, "Param")});
    }
}

void ReadXml(const pugi::xml_document& document, TutorialNodeConfig& config) {
    for (pugi::xml_node element : Root(document, "TutorialNodeConfig").children("TutorialNodeInfo")) {
        // The values fill TutorialNodeInfo by position, and all are strings, so a changed field
        // order would go unnoticed by the compiler.
        config.infoList.push_back({Attribute(element, "ID"), Attribute(element, "TutorialType"),
                                   Attribute(element, "TipID"), Attribute(element, "Param"),
                                   Attribute(element, "Trigger"), Attribute(element, "Events")});
    }
}

void ReadXml(const pugi::xml_document& document, TutorialTipsConfig& config) {
    for (pugi::xml_node element : Root(document, "TutorialTipsConfig").children("TutorialTips")) {
        // The tip is added only once complete. If an enumeration throws, that tip is left out, but
        // those read before it remain in the list.
        TutorialTips tip;
        tip.id = Attribute(element, "ID");
        tip.tipsType = EnumAttribute<TipsType>(element, "Type", k_TipsTypes);
        tip.title = Attribute(element, "Title");
        tip.message = Attribute(element, "Message");
        tip.voice = Attribute(element, "Voice");
        tip.position = Attribute(element, "Position");
        tip.followMode = EnumAttribute<FollowMode>(element, "FollowMode", k_FollowModes);
        tip.image = Attribute(element, "Image");
        config.tipsList.push_back(std::move(tip));
    }
}

}  // namespace dirudu
