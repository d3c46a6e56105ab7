/*
 * Takes a finished request's body text, guarding against a failed request and one without a
 * download handler.
 */
#include "framework/http/HttpHelperBase.h"

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"

namespace dirudu {

std::string AnswerText(engine::WebRequest& request, bool ok) {
    return ok && request.downloadHandler() ? request.downloadHandler()->text() : std::string();
}

}  // namespace dirudu
