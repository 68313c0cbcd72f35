/*
 * Answers the game's calls into Java by checking each name against the known methods, writing one
 * line per call and acting on the few that matter to a run. Paths handed out by the string call
 * are remembered, and a later save or mail is checked against them.
 */
#include "host/headless/HeadlessJavaSide.h"

#include "host/JavaMethods.h"

namespace host {

bool HeadlessJavaSide::callStaticVoidMethod(const std::string& className, const std::string& methodName) {
    bool found = isJavaVoidMethod(className, methodName);
    std::string outcome = found ? "" : " missing";
    if (found && (methodName == java::kSavePicture || methodName == java::kMailPicture)) {
        // Only the newest path is looked at, so a photo written under an earlier one does not
        // count.
        const std::string photo = picturePaths_.empty() ? "" : picturePaths_.back();
        if (!PhotoFolder::isWritten(photo))
            outcome = " failed: no photo at " + (photo.empty() ? "(none asked for)" : photo);
    }
    record("java " + methodName + outcome);
    if (found && methodName == java::kShowExitAlert) screens_.askToLeave();
    if (found && methodName == java::kShowRewardedVideo) screens_.showPresent();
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
