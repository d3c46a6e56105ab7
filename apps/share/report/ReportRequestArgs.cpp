/*
 * Moves the eight strings of a report into place and writes them out as one JSON object.
 */
#include "apps/share/report/ReportRequestArgs.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace dirudu {

ReportRequestArgs::ReportRequestArgs(std::string cname_, std::string reportNums_, std::string reportDes_, std::string images_,
                                     std::string shareUserId_, std::string shareUrl_, std::string reportUserId_, std::string users_)
    : cname(std::move(cname_)),
      reportNums(std::move(reportNums_)),
      reportDes(std::move(reportDes_)),
      images(std::move(images_)),
      shareUserId(std::move(shareUserId_)),
      shareUrl(std::move(shareUrl_)),
      reportUserId(std::move(reportUserId_)),
      users(std::move(users_)) {}

std::string ReportRequestArgs::ToJson() const {
    // ordered_json keeps the members as listed, where plain json would sort them by key. The
    // indent of -1 gives a single line, and the replace handler turns invalid UTF-8 into U+FFFD
    // instead of throwing.
    return nlohmann::ordered_json{{"cname", cname},         {"reportNums", reportNums}, {"reportDes", reportDes},
                                  {"images", images},       {"shareUserId", shareUserId}, {"shareUrl", shareUrl},
                                  {"reportUserId", reportUserId}, {"users", users}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace dirudu
