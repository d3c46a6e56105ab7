#pragma once

#include <string>

#include "apps/share/report/ReportRequestArgs.h"
#include "mvc/SimpleCommand.h"

namespace dirudu {

// Sends a content report to the maker's service: "RISKCONTROL_COMMIT" with a JSON array of the
// reasons, the stored screenshots' paths and the free text, plus whether every screenshot was
// stored. The wearer is told "share_report_submitted" for a 2xx reply with every screenshot stored,
// "share_report_failed" otherwise.
class ReportCommitCommand : public mvc::SimpleCommand {
public:
    // The notification's type when a screenshot could not be stored.
    static constexpr const char* kPicturesMissing = "PicturesMissing";

    void Execute(const mvc::Notification& notification) override;

    static ReportRequestArgs PackageRequest(const std::string& options, const std::string& photoLinks, const std::string& text);
    static void SendWebRequest(const ReportRequestArgs& args, bool picturesStored);
};

}  // namespace dirudu
