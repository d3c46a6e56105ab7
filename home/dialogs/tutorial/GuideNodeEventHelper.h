#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dirudu {

// The events a node runs at its event points: names mapped to their handlers (each takes an
// array of strings, passed empty).
class GuideNodeEventHelper {
public:
    using Handler = std::function<void(const std::vector<std::string>&)>;

    static GuideNodeEventHelper& Instance();

    // Runs the comma-separated names in order; an unknown name is a warning, the others still run.
    void Trigger(const std::string& param) const;

    std::map<std::string, Handler> EventDict;

private:
    GuideNodeEventHelper();
};

}  // namespace dirudu
