#pragma once
// A Java side that only writes down which static methods the game called.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/java/JavaBridge.h"

namespace gametest {

class JavaCallRecorder : public platform::JavaBridge {
public:
    bool callStaticVoidMethod(const std::string&, const std::string& method) override {
        calls.push_back(method);
        return true;
    }
    std::string callStaticStringMethod(const std::string&, const std::string&) override { return {}; }
    long count(const std::string& method) const { return std::count(calls.begin(), calls.end(), method); }

    std::vector<std::string> calls;
};

}  // namespace gametest
