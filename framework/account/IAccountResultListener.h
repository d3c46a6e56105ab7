#pragma once

#include <string>

namespace dirudu {

// Receives the Android side's token answers (on the main thread).
class IAccountResultListener {
public:
    virtual ~IAccountResultListener() = default;
    virtual void onSuccess(const std::string& token) = 0;
    virtual void onFailure(const std::string& msg, int errorCode) = 0;
};

// Receives the close of the Android side's sign-in screen (on the main thread).
class IAccountLoginCallback {
public:
    virtual ~IAccountLoginCallback() = default;
    virtual void onLoginCallback() = 0;
};

}  // namespace dirudu
