#pragma once

namespace dirudu {

// Numbers the displays the home makes up itself, from 1. Main thread.
class DisplayIDGenerator {
public:
    static int NewDisplayId() { return ++m_Seq; }

private:
    static inline int m_Seq = 0;
};

}  // namespace dirudu
