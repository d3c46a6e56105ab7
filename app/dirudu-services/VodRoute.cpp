#include "app/dirudu-services/VodRoute.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/MediaRoute.h"
#include "app/dirudu-services/ServicesServer.h"
#include "intake/AsciiCase.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace dirudu {

namespace {

using nlohmann::json;

// A whole number of the query, or the fallback when it is missing or not one.
int Number(const ServiceRequest& request, const char* name, int fallback) {
    const std::string text = request.GetParam(name);
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return fallback;
    return std::stoi(text);
}

json Answer(const json& data) { return {{"code", 200}, {"success", true}, {"msg", "success"}, {"data", data}}; }

void Refuse(ServiceResponse& response, const std::string& message) {
    response.Status = 400;
    response.Body = json{{"code", 400}, {"success", false}, {"msg", message}, {"data", nullptr}}.dump();
}

bool InClassification(const json& film, const std::string& classification) {
    if (classification == "Trends") return true;
    for (const json& name : film.value("classifications", json::array()))
        if (name == classification) return true;
    return false;
}

}  // namespace

json VodRoute::Record(const json& film, const std::string& baseUrl) {
    json record = film;
    record.erase("classifications");
    record.erase("film");
    const std::string name = film.value("film", "");
    record["videoHls"] = name.empty() ? "" : baseUrl + MediaRoute::kFilmPath + name + "/index.m3u8";
    record["image"] = name.empty() ? "" : baseUrl + MediaRoute::kPosterPath + name + ".png";
    record["recommendedPositionPic1080"] = {{"url", record["image"]}, {"width", 1080}, {"height", 608}, {"update", false}};
    record["type"] = "movie";
    return record;
}

bool VodRoute::Add(ServicesServer& server, const std::string& filmsFile, std::string& error) {
    const intake::FileText read = intake::ReadRegularFile(filmsFile);
    if (!read) {
        error = "cannot read " + filmsFile;
        return false;
    }
    const json document = intake::TryParseJson(read.text);
    if (!document.is_object() || !document.contains("films") || !document["films"].is_array()) {
        error = filmsFile + " has no list of films";
        return false;
    }
    const json films = document["films"];
    // The films of a channel type that pass the test, as records.
    auto select = [&server, films](const std::string& type, const auto& test) {
        json out = json::array();
        for (const json& film : films)
            if (film.value("channelType", "") == type && test(film)) out.push_back(Record(film, server.GetBaseUrl()));
        return out;
    };
    server.AddRoute("GET", kCategoryPath, [select](const ServiceRequest& request, ServiceResponse& response) {
        const std::string type = request.GetParam("channelType");
        const std::string classification = request.GetParam("classification");
        const int pageNum = Number(request, "pageNum", 0), pageSize = Number(request, "pageSize", 0);
        if (type.empty() || pageNum < 1 || pageSize < 1 || pageSize > kMaxPageSize)
            return Refuse(response, "channelType, pageNum and pageSize (1-100) are required");
        // The watch-now list asks without a classification: every film of the channel.
        const json all = select(type, [&](const json& film) { return classification.empty() || InClassification(film, classification); });
        json page = json::array();
        const std::size_t from = static_cast<std::size_t>(pageNum - 1) * static_cast<std::size_t>(pageSize);
        for (std::size_t i = from; i < all.size() && i < from + static_cast<std::size_t>(pageSize); ++i) page.push_back(all[i]);
        response.Body = Answer({{"total", all.size()}, {"data", page}}).dump();
    });
    server.AddRoute("GET", kRecommendPath, [select](const ServiceRequest& request, ServiceResponse& response) {
        const std::string type = request.GetParam("channelType");
        if (type.empty()) return Refuse(response, "channelType is required");
        const int count = Number(request, "recommendCount", 3);
        json picked = select(type, [](const json& film) { return film.value("isRecommend", false); });
        while (static_cast<int>(picked.size()) > count) picked.erase(picked.end() - 1);
        response.Body = Answer(picked).dump();
    });
    server.AddRoute("GET", kSearchPath, [select](const ServiceRequest& request, ServiceResponse& response) {
        const std::string type = request.GetParam("channelType");
        const std::string search = intake::ToLowerAscii(request.GetParam("search"));
        if (type.empty()) return Refuse(response, "channelType is required");
        response.Body = Answer(select(type, [&](const json& film) {
                            return !search.empty() && intake::ToLowerAscii(film.value("videoName", "")).find(search) != std::string::npos;
                        })).dump();
    });
    server.AddRoute("GET", kRelatedPath, [select](const ServiceRequest& request, ServiceResponse& response) {
        const std::string type = request.GetParam("channelType");
        const std::string id = request.GetParam("resourceConfigId");
        if (type.empty() || id.empty()) return Refuse(response, "channelType and resourceConfigId are required");
        response.Body = Answer(select(type, [&](const json& film) { return film.value("id", "") != id; })).dump();
    });
    RouteOptions open;
    // The history's films are asked with only the JSON headers.
    open.Public = true;
    server.AddRoute("POST", kIdsPath, [&server, films](const ServiceRequest& request, ServiceResponse& response) {
        const json body = intake::TryParseJson(request.Body);
        if (!body.is_object() || !body.contains("ids") || !body["ids"].is_array())
            return Refuse(response, "the body must be {\"ids\":[...]}");
        json out = json::array();
        for (const json& id : body["ids"])
            for (const json& film : films)
                if (id.is_string() && film.value("id", "") == id) out.push_back(Record(film, server.GetBaseUrl()));
        response.Body = Answer(out).dump();
    }, open);
    return true;
}

}  // namespace dirudu
