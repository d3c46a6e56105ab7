/*
 * Polls a fetch and runs FinishDownload once, answering false from then on.
 */
#include "ui/bundles/AssetBundleDownloadOperation.h"

namespace dirudu {

bool AssetBundleDownloadOperation::Update() {
    if (!m_Done && downloadIsDone()) {
        FinishDownload();
        m_Done = true;
    }
    return !m_Done;
}

}  // namespace dirudu
