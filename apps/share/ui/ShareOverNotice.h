#pragma once

namespace dirudu {

// The notice a guest sees when the owner has ended the share: "share_channel_over" with a confirm
// button, closed by it or after the given seconds, whichever comes first.
class ShareOverNotice {
public:
    // The dialog's id, or 0 when no dialog could be made.
    static int Show(float seconds);
};

}  // namespace dirudu
