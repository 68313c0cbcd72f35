#include "host/headless/HeadlessJavaSide.h"

#include "host/JavaMethods.h"

namespace host {

bool HeadlessJavaSide::callStaticVoidMethod(const std::string& className, const std::string& methodName) {
    bool found = isJavaVoidMethod(className, methodName);
    record("java " + methodName + (found ? "" : " missing"));
    return found;
}

std::string HeadlessJavaSide::callStaticStringMethod(const std::string& className,
                                                     const std::string& methodName) {
    if (!isJavaStringMethod(className, methodName)) {
        record("java " + methodName + " missing");
        return {};
    }
    std::string path = photos_.nextPath();
    picturePaths_.push_back(path);
    record("java " + methodName + " -> " + path);
    return path;
}

void HeadlessJavaSide::record(const std::string& line) {
    lines_.push_back(line);
    if (listener_) listener_(line);
}

}  // namespace host
