#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

// Where a click on a recommended link leads: the server's app type code and its package name,
// widget code or address.
struct RecommendJumpMessage {
    enum class Source : int { RecommendLinkView = 0, MessageBox = 1 };

    Source fromSource = Source::RecommendLinkView;
    std::string groupCode;
    std::string type;
    std::string unionLink;
    // Logged only.
    std::string jumpLink;
    std::optional<nlohmann::json> options;
};

struct RecommendLinkInfo;

// A secondary link of a link page.
struct RecommendChildLinkInfo {
    std::weak_ptr<RecommendLinkInfo> parentInfo;
    std::string title;
    RecommendJumpMessage jumpMessage;
};

// One page of the recommended links.
struct RecommendLinkInfo {
    std::string title;
    std::string linkTextureUrl;
    std::string sourceName;
    std::string sourceIconUrl;
    RecommendJumpMessage jumpMessage;
    // None when the page has no secondary links.
    std::optional<std::vector<std::shared_ptr<RecommendChildLinkInfo>>> childLinkList;
};

}  // namespace dirudu
