#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace dirudu {

// The records of the tutorial's three configuration files. Every record is one element whose
// values are attributes (case-sensitive names); a missing attribute leaves the field empty, an
// enumeration its first member.

// One page of the tutorial: its nodes' ids in running order, separated by ",".
struct TutorialItem {
    std::string id;
    std::string TutorialList;
    std::string param;

    std::string ToString() const;
};

struct TutorialConfig {
    std::vector<TutorialItem> itemList;
};

// One step: the node kind by name, its tip, its parameters and events (JSON objects of strings
// in which "'" may stand for '"'), and the trigger text that completes it.
struct TutorialNodeInfo {
    std::string id;
    std::string tutorialType;
    std::string tipID;
    std::string param;
    std::string trigger;
    std::string events;

    std::string ToString() const;
};

struct TutorialNodeConfig {
    std::vector<TutorialNodeInfo> infoList;
};

enum class TipsType { Voice = 0, Words = 1, Words_NoTitle = 2, VoiceAndWords = 3 };
enum class FollowMode { SixDof = 0, ThreeDof = 1, ZeroDof = 2 };

struct TutorialTips {
    std::string id;
    TipsType tipsType = TipsType::Voice;
    std::string title;
    std::string message;
    std::string voice;
    std::string position;
    FollowMode followMode = FollowMode::SixDof;
    std::string image;

    std::string ToString() const;
};

struct TutorialTipsConfig {
    std::vector<TutorialTips> tipsList;
};

// The readers of XmlSerializeHelper::DeSerialize: they throw when the root element is not the
// record's or an enumeration attribute names no member.
void ReadXml(const pugi::xml_document& document, TutorialConfig& config);
void ReadXml(const pugi::xml_document& document, TutorialNodeConfig& config);
void ReadXml(const pugi::xml_document& document, TutorialTipsConfig& config);

}  // namespace dirudu
